/*
 * Gives the fixed text for a game status; a value outside the enum yields "?".
 */
#include "game/data/GameStatus.h"

const char* GameStatusName(GameStatus status) {
    switch (status) {
        case GameStatus::None: return "None";
        case GameStatus::Play: return "Play";
        case GameStatus::Win: return "Win";
        case GameStatus::EndGame: return "EndGame";
    }
    return "?";
}
