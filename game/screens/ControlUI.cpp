/*
 * Shows or hides a screen through its object; an inactive parent also makes IsShown false.
 */
#include "game/screens/ControlUI.h"

#include "engine/GameObject.h"

void ControlUI::Show(bool value) { gameObject().SetActive(value); }

bool ControlUI::IsShown() const { return gameObject().ActiveInHierarchy(); }
