// A test in the wrong folder: Screen lives in game/screens, so its test belongs in tests/screens.
