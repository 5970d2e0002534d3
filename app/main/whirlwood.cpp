#include "app/GameApp.h"

int main(int argc, char** argv) { return GameApp::Run(argc, argv); }
