#pragma once

// The game executable: parses the command line and runs the window, a headless run
// (with trace and scripted input) or a screenshot.
class GameApp {
public:
    static int Run(int argc, char** argv);
};
