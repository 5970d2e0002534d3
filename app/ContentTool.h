#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "game/data/ContentCheck.h"

// whirlwood-content: the content author's tool.
//   whirlwood-content import [--content DIR]   tables -> records (then writes the records)
//   whirlwood-content check  [--content DIR]   every content rule; exit 1 on any violation
//   whirlwood-content sounds DIR               every synthesised clip as a WAV file
//   whirlwood-content rotations FILE.svg       the 29 rotation patterns as a chart
//   whirlwood-content icons DIR                the game's icon as DIR/whirlwood-<N>.png
// Exit codes: 0 done, 1 content problems, 2 bad command line.
class ContentTool {
public:
    struct Options {
        std::string contentDir;      // resolved content folder
        std::string executablePath;  // for locating the folder
        std::string argument;        // the command's own argument (a folder or file), if it takes one
    };

    // One entry of the command table; add a row to Commands() to add a command.
    struct Command {
        const char* name;
        const char* summary;
        const char* argument;  // name of the argument it needs ("DIR"), or nullptr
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
    static int Sounds(const Options& options, std::ostream& out, std::ostream& err);
    static int Rotations(const Options& options, std::ostream& out, std::ostream& err);
    static int Icons(const Options& options, std::ostream& out, std::ostream& err);

    // The file `icons` writes for one size: "whirlwood-48.png". The desktop entry, the
    // browser's manifest and the installers take the icon by these names.
    static std::string IconFileName(int sizePx);
};
