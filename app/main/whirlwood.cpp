/*
 * Calls ParentConsole::Attach first; the result of GameApp::Run becomes the exit code.
 */
#include "app/GameApp.h"
#include "app/ParentConsole.h"

int main(int argc, char** argv) {
    ParentConsole::Attach();
    return GameApp::Run(argc, argv);
}
