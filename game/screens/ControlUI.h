#pragma once
#include "engine/Component.h"

// Base of every screen and popup: Show switches the object on or off; screens refresh
// themselves when shown.
class ControlUI : public engine::Component {
public:
    virtual void Show(bool value);
    virtual bool IsShown() const;
};
