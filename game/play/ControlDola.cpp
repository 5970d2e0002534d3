/*
 * Moves the coin's shadow along and, when a knife touches the coin during play, returns it to its
 * pool and counts it.
 */
#include "game/play/ControlDola.h"

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "game/data/GameManager.h"
#include "game/play/ControlGame.h"
#include "game/play/PoolDola.h"
#include "game/data/Tags.h"

void ControlDola::Update() {
    if (!shadow) return;
    shadow->Follow(transform(), shadowOffset);
}

void ControlDola::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != Tags::knife) return;
    if (!ControlGame::ins || ControlGame::ins->gameStatus != GameStatus::Play) return;
    if (PoolDola::pool) PoolDola::pool->Despawn(&gameObject());
    ControlGame::ins->_dola = nullptr;
    GameManager* gm = GameManager::ins;
    if (gm && gm->countDola <= 2) {
        // The old count is the index: at 1, imageDola[1] lights up and the count becomes 2. It
        // stops at 3, which FinishRun tests as above 2.
        if (gm->countDola < int(gm->imageDola.size()) && gm->imageDola[gm->countDola])
            gm->imageDola[gm->countDola]->SetActive(true);
        gm->countDola += 1;
    }
}
