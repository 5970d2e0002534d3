#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "game/data/ContentCheck.h"

// whirlwood-content: the content author's tool.
//   whirlwood-content import [--content DIR]   tables -> records (then writes the records)
//   whirlwood-content check  [--content DIR]   every content rule; exit 1 on any violation
// Exit codes: 0 done, 1 content problems, 2 bad command line.
class ContentTool {
public:
    struct Options {
        std::string contentDir;      // resolved content folder
        std::string executablePath;  // for locating the folder
    };

    // One entry of the command table; add a row to Commands() to add a command.
    struct Command {
        const char* name;
        const char* summary;
        int (*run)(const Options& options, std::ostream& out, std::ostream& err);
    };

    static int Run(int argc, char** argv);
    static int Run(int argc, char** argv, std::ostream& out, std::ostream& err);

    static const std::vector<Command>& Commands();

    // The sprite names the art module provides. Generated from the fixed naming for now
    // ("knife_<id>", "knife_shadow_<id>", "<skin id>_shadow", "item_<n>", "challenge_<n>").
    static ContentCheck::SpriteNames SpriteNameLists();

    static int Import(const Options& options, std::ostream& out, std::ostream& err);
    static int Check(const Options& options, std::ostream& out, std::ostream& err);
};
