#pragma once

// The state of the throwing game.
enum class GameStatus { None = 0, Play = 1, Win = 2, EndGame = 3 };

const char* GameStatusName(GameStatus status);
