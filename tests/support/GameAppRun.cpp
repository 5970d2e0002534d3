/*
 * Runs the game's entry point inside the test process with its console output caught in strings,
 * and splits files into lines.
 */
#include "support/GameAppRun.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/GameApp.h"

namespace testsupport {

GameAppRun GameAppRun::With(std::vector<std::string> args) {
    args.insert(args.begin(), "whirlwood");
    std::vector<char*> argv;
    // These pointers reach into the strings of `args`, which must stay unchanged until Run
    // returns.
    for (auto& a : args) argv.push_back(a.data());
    std::ostringstream out, err;
    auto* oldOut = std::cout.rdbuf(out.rdbuf());
    auto* oldErr = std::cerr.rdbuf(err.rdbuf());
    const int code = GameApp::Run(int(argv.size()), argv.data());
    // Restored before `out` and `err` die, or std::cout would keep a dangling buffer.
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    return {code, out.str(), err.str()};
}

std::vector<std::string> GameAppRun::Lines(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace testsupport
