/*
 * Runs the content command line: it parses the arguments, finds the content folder and calls the
 * chosen handler through a table of function pointers, whose return value becomes the exit code.
 * Import and Check share the same loading and rule helpers, so imported records must meet the
 * record and table rules that Check applies. Import works on records in memory and saves them as
 * its last step, after reading and checking have succeeded. The sounds, rotations and icons
 * commands use just their argument as the place to write and leave the content folder alone.
 */
#include "app/ContentTool.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <system_error>

#include "app/ExecutablePath.h"
#include "backend/NativeFileStore.h"
#include "engine/Log.h"
#include "game/data/ContentFolder.h"
#include "game/data/ContentLoader.h"
#include "game/art/AppIcon.h"
#include "game/audio/SoundSynth.h"
#include "app/WavWriter.h"
#include "game/data/ContentTables.h"
#include "app/RotationChart.h"
#include "game/data/ContentTexts.h"
#include "game/data/TextTable.h"
#ifdef WHIRLWOOD_HAS_SDL
#include "backend/sdl/SdlPngWriter.h"
#endif

namespace fs = std::filesystem;

namespace {

constexpr int kExitOk = 0;
// Also returned when an output file or folder cannot be written; code 2 is kept for mistakes on
// the command line.
constexpr int kExitContentProblem = 1;
constexpr int kExitUsage = 2;

// The content folder's disk: every read and write of the records goes through it.
engine::FileStore& Disk() {
    static backend::NativeFileStore disk;
    return disk;
}


// The caller picks the stream: the normal output when help was asked for, the error stream after a
// mistake.
void PrintUsage(std::ostream& stream) {
    stream << "usage: whirlwood-content <command> [ARGUMENT] [--content DIR]\n\ncommands:\n";
    for (const ContentTool::Command& command : ContentTool::Commands()) {
        std::string head = std::string(command.name) + (command.argument ? std::string(" ") + command.argument : "");
        // Pads the command to 20 columns. The limit of 19 leaves at least one space and keeps the
        // unsigned subtraction from wrapping: "rotations FILE.svg" has 18 characters and gets 2
        // spaces.
        stream << "  " << head << std::string(20 - std::min<size_t>(19, head.size()), ' ') << command.summary << "\n";
    }
    stream << "\noptions:\n"
              "  --content DIR  the content folder (default: the installed one, found from the\n"
              "                 executable's folder, else the source tree's)\n"
              "  --help         this text\n";
}

// False means the reasons have already been written to `err`, so callers add only what follows
// from the failure. Check passes its normal output here, Import its error stream.
bool LoadRecords(const ContentTool::Options& options, ContentRecords& records, std::ostream& err) {
    std::error_code ec;
    // The error_code form reports failure as false instead of throwing, so a bad path ends in this
    // one message.
    if (!fs::is_directory(options.contentDir, ec)) {
        err << "content folder not found: " << options.contentDir << "\n";
        return false;
    }
    std::vector<std::string> errors;
    if (ContentLoader::Load(Disk(), options.contentDir, records, errors)) return true;
    // Long lists are cut at the limit, and the rest is given as a number.
    for (size_t i = 0; i < errors.size() && i < ContentCheck::kMaxReportedViolations; ++i) err << errors[i] << "\n";
    if (errors.size() > ContentCheck::kMaxReportedViolations)
        err << "... and " << errors.size() - ContentCheck::kMaxReportedViolations << " more\n";
    return false;
}

// Every way the text table is broken: a language file that is missing or malformed, and every
// key a translation lacks, adds or fills with other placeholders.
std::vector<std::string> TextProblems(const std::string& dir, const ContentRecords& records) {
    TextTable table;
    std::vector<std::string> problems;
    const bool loaded = table.Load(Disk(), dir, problems);
    // Registration comes before Check, so the keys are compared with the records' texts already
    // registered.
    ContentTexts::Register(records, table);
    // After a failed load the key check is skipped, and the load's own problems are the whole
    // answer.
    if (loaded)
        for (std::string& p : table.Check()) problems.push_back(std::move(p));
    return problems;
}

// Every rule on the records and on the records against the tables, as "check" runs them.
std::vector<ContentCheck::Violation> CheckAll(const ContentRecords& records, const std::string& dir,
                                              const ContentCheck::TableTexts& tables) {
    // Both checks use this one set of names, so they cannot disagree about which sprites exist.
    const ContentCheck::SpriteNames sprites = ContentCheck::GameSpriteNames();
    std::vector<ContentCheck::Violation> violations = ContentCheck::Check(records, &sprites, dir);
    for (ContentCheck::Violation& violation : ContentCheck::CheckTables(records, tables, sprites, dir))
        violations.push_back(std::move(violation));
    return violations;
}

// Raw text of each table; an empty optional marks one that did not load. The order matches the
// braces in LoadTables, which fill the members by position.
struct Tables {
    std::optional<std::string> level, knife, boss, stage;
};

// A failed table does not stop the others: each failure is reported, and the caller decides what a
// gap means. Braced initialisers run left to right, so messages come in the order level, knife,
// boss, stage.
Tables LoadTables(const std::string& dir, std::ostream& err) {
    auto load = [&](const char* name) {
        std::string error;
        std::optional<std::string> text = ContentFolder::LoadText(Disk(), dir, name, &error);
        if (!text) err << error << "\n";
        return text;
    };
    return {load("Level"), load("DataKnife"), load("DataBoss"), load("DataTarget")};
}

// The table readers leave records past the table's end untouched; say so, since it is rarely meant.
template <typename T>
void WarnShortTable(const char* table, const std::string& text, const std::vector<T>& records, std::ostream& err) {
    // Example: 80 rows for 100 records warn that records from index 80 on keep their values. A
    // table with as many rows as records, or more, gives no warning.
    const size_t rows = ContentTables::DataRowCount(text);
    if (rows < records.size())
        err << "warning: " << table << " has " << rows << " data rows for " << records.size()
            << " records; records from " << rows << " on keep their values\n";
}

}  // namespace

// One table drives both the help text and the dispatch, so a new command needs just an entry here
// and its handler. A null argument means the command takes none. The list is built once and never
// changes, which lets Run hold a pointer to an entry.
const std::vector<ContentTool::Command>& ContentTool::Commands() {
    static const std::vector<Command> commands = {
        {"import", "read the Level, DataKnife, DataBoss and DataTarget tables into the records and write them",
         nullptr, &ContentTool::Import},
        {"check", "check the records and tables against every content rule", nullptr, &ContentTool::Check},
        {"sounds", "write every sound of the game as DIR/<Name>.wav", "DIR", &ContentTool::Sounds},
        {"rotations", "draw the target's angle over 10 s for each rotation id into FILE.svg", "FILE.svg",
         &ContentTool::Rotations},
        {"icons", "write the game's icon as DIR/whirlwood-<N>.png, N = 16 to 512", "DIR", &ContentTool::Icons},
    };
    return commands;
}

ContentCheck::SpriteNames ContentTool::SpriteNameLists() { return ContentCheck::GameSpriteNames(); }

// Only this overload touches the log sink; the one with streams leaves logging as its caller set
// it.
int ContentTool::Run(int argc, char** argv) {
    // The tool reports every problem itself; the game's log would only repeat them.
    engine::Log::SetSink({});
    return Run(argc, argv, std::cout, std::cerr);
}

int ContentTool::Run(int argc, char** argv, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const Command* command = nullptr;
    std::string contentOverride;
    std::string argument;
    // A single pass in which options may stand before or after the command. The first plain word
    // is the command and the second its argument.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help ends the run at once, even after a command, so "import --help" imports nothing. A
        // mistake earlier on the line is still reported first.
        if (arg == "--help" || arg == "-h") {
            PrintUsage(out);
            return kExitOk;
        }
        // rfind with position 0 tests whether the word starts with "--content=".
        if (arg == "--content" || arg.rfind("--content=", 0) == 0) {
            if (arg == "--content" && i + 1 >= args.size()) {
                err << "whirlwood-content: --content needs a folder\n";
                return kExitUsage;
            }
            // The separate form takes the next word whatever it looks like, and ++i keeps the loop
            // from reading it again. The joined form drops the 10 characters of "--content=". If
            // the option is repeated, the last one counts.
            contentOverride = arg == "--content" ? args[++i] : arg.substr(10);
            continue;
        }
        // This also applies to a command's argument, so an output name with a leading dash has to
        // be written as "./-name".
        if (!arg.empty() && arg[0] == '-') {
            err << "whirlwood-content: unknown option " << arg << "\n";
            PrintUsage(err);
            return kExitUsage;
        }
        if (command) {
            // An empty word counts as no argument, which the test after the loop relies on.
            if (command->argument && argument.empty()) {
                argument = arg;
                continue;
            }
            err << "whirlwood-content: unexpected argument " << arg << "\n";
            return kExitUsage;
        }
        for (const Command& candidate : Commands()) {
            if (arg == candidate.name) command = &candidate;
        }
        if (!command) {
            err << "whirlwood-content: unknown command " << arg << "\n";
            PrintUsage(err);
            return kExitUsage;
        }
    }
    if (!command) {
        PrintUsage(err);
        return kExitUsage;
    }
    // Tested before the folder search, so a missing argument is reported as a usage error whatever
    // the state of the content.
    if (command->argument && argument.empty()) {
        err << "whirlwood-content: " << command->name << " needs " << command->argument << "\n";
        return kExitUsage;
    }
    Options options;
    options.argument = argument;
    options.executablePath = ExecutablePath::Of(argc > 0 ? argv[0] : nullptr);
    // Located for every command, though only import and check read the folder. The executable's
    // path is passed along for when no folder was given.
    options.contentDir = ContentFolder::Locate(Disk(), contentOverride, options.executablePath);
    return command->run(options, out, err);
}

// Lays the tables over the existing records, which is why those have to load first: whatever the
// tables do not cover keeps its value. Each stage returns on failure, before anything is saved.
int ContentTool::Import(const Options& options, std::ostream& out, std::ostream& err) {
    ContentRecords records;
    if (!LoadRecords(options, records, err)) {
        err << "nothing was imported: fix the records first\n";
        return kExitContentProblem;
    }
    const Tables tables = LoadTables(options.contentDir, err);
    // LoadTables has already named the tables that failed, so only the outcome is added.
    if (!tables.level || !tables.knife || !tables.boss || !tables.stage) {
        err << "nothing was imported\n";
        return kExitContentProblem;
    }
    const ContentCheck::SpriteNames sprites = SpriteNameLists();
    std::string error;
    std::vector<std::string> badCells;
    // The && chain stops at the first table that cannot be read, leaving that reader's message in
    // `error`. Cells that do not parse are collected apart in badCells and tested once all four
    // tables are read.
    const bool read =
        ContentTables::ReadLevel(*tables.level, records.dataLevel, &error, &badCells) &&
        ContentTables::ReadKnife(*tables.knife, records.dataKnife, sprites.knives, sprites.knifeShadows, &error,
                                 &badCells) &&
        ContentTables::ReadBoss(*tables.boss, records.dataBosses, &error, &badCells) &&
        ContentTables::ReadStage(*tables.stage, records.dataTarget, &error, &badCells);
    if (!read) {
        // Writing a half-read table would spread the fault into the records.
        err << error << "\nnothing was imported\n";
        return kExitContentProblem;
    }
    // A cell that does not parse would be written as 0: a value nobody wrote.
    if (!badCells.empty()) {
        for (size_t i = 0; i < badCells.size() && i < ContentCheck::kMaxReportedViolations; ++i)
            err << options.contentDir << "/" << badCells[i] << "\n";
        if (badCells.size() > ContentCheck::kMaxReportedViolations)
            err << "... and " << badCells.size() - ContentCheck::kMaxReportedViolations << " more\n";
        err << "nothing was imported\n";
        return kExitContentProblem;
    }
    // Must follow ReadBoss, whose records it works on, and come before CheckAll, so that the check
    // sees the records just as Save will write them.
    ContentTables::GetSpriteShadow(records.dataBosses, sprites.bossShadows);
    // What would be written must pass the check the game runs: the records as imported, and
    // the tables against them.
    const std::vector<ContentCheck::Violation> violations =
        CheckAll(records, options.contentDir, {tables.level, tables.knife, tables.boss, tables.stage});
    // One violation blocks the whole import, even if it lies in records that no table fills, such
    // as the shop pages.
    if (!violations.empty()) {
        for (const std::string& line : ContentCheck::Report(violations)) err << line << "\n";
        err << "nothing was imported\n";
        return kExitContentProblem;
    }
    // Short tables only warn: the import goes on and can still return 0.
    WarnShortTable("Level", *tables.level, records.dataLevel, err);
    WarnShortTable("DataKnife", *tables.knife, records.dataKnife, err);
    WarnShortTable("DataBoss", *tables.boss, records.dataBosses, err);
    WarnShortTable("DataTarget", *tables.stage, records.dataTarget, err);

    std::vector<std::string> errors;
    // The one step that writes the records; every return above leaves them unsaved.
    if (!ContentLoader::Save(Disk(), options.contentDir, records, errors)) {
        for (const std::string& message : errors) err << message << "\n";
        return kExitContentProblem;
    }
    out << "imported Level, DataKnife, DataBoss and DataTarget into the records in " << options.contentDir << "\n";
    return kExitOk;
}

// Findings go to the normal output and the final verdict on failure to the error stream, so a
// redirected output holds the full list. Unlike Import, this also checks the language texts.
int ContentTool::Check(const Options& options, std::ostream& out, std::ostream& err) {
    ContentRecords records;
    if (!LoadRecords(options, records, out)) {
        err << "the records did not load; fix the errors above first\n";
        return kExitContentProblem;
    }
    std::ostringstream tableErrors;
    // Load messages go into a local stream that is not printed; a table that failed reaches
    // CheckAll as an empty optional.
    const Tables texts = LoadTables(options.contentDir, tableErrors);
    const std::vector<ContentCheck::Violation> violations =
        CheckAll(records, options.contentDir, {texts.level, texts.knife, texts.boss, texts.stage});
    for (const std::string& line : ContentCheck::Report(violations)) out << line << "\n";
    const std::vector<std::string> textProblems = TextProblems(options.contentDir, records);
    for (const std::string& line : textProblems) out << line << "\n";
    // Counted from the problems themselves, not from the lines printed.
    const size_t count = violations.size() + textProblems.size();
    if (count != 0) {
        err << count << (count == 1 ? " violation" : " violations") << " in " << options.contentDir << "\n";
        return kExitContentProblem;
    }
    // The numbers come from the loaded records, except the languages, which come from the text
    // table's own list of codes.
    out << "content OK: " << records.dataKnife.size() << " knives, " << records.pageScrolls.size() << " shop pages, "
        << records.dataBosses.size() << " skins, " << records.dataTarget.size() << " stage rows, "
        << records.dataItem.size() << " power-ups, " << records.dataLevel.size() << " levels, "
        << records.dataChallenges.size() << " challenges, " << TextTable::Codes().size() << " languages ("
        << options.contentDir << ")\n";
    return kExitOk;
}

// Every clip is synthesised in memory before the first file is written; the argument is the target
// folder.
int ContentTool::Sounds(const Options& options, std::ostream& out, std::ostream& err) {
    std::vector<engine::AudioClipRef> clips = SoundSynth::SynthesizeAll();
    std::string error;
    if (!WavWriter::WriteAll(options.argument, clips, error)) {
        err << error << "\n";
        return kExitContentProblem;
    }
    out << "wrote " << clips.size() << " sounds to " << options.argument << "\n";
    return kExitOk;
}

int ContentTool::Rotations(const Options& options, std::ostream& out, std::ostream& err) {
    std::string error;
    if (!RotationChart::WriteSvg(options.argument, &error)) {
        err << error << "\n";
        return kExitContentProblem;
    }
    // The 29 is plain text here, not taken from the chart, so it has to be kept in step by hand.
    out << "wrote the rotation chart of the 29 stage ids to " << options.argument << "\n";
    return kExitOk;
}

// Size 64 gives "whirlwood-64.png", the pattern that the help text for icons spells out.
std::string ContentTool::IconFileName(int sizePx) { return "whirlwood-" + std::to_string(sizePx) + ".png"; }

int ContentTool::Icons(const Options& options, std::ostream& out, std::ostream& err) {
#ifdef WHIRLWOOD_HAS_SDL
    const fs::path dir = options.argument;
    std::error_code ec;
    fs::create_directories(dir, ec);
    // create_directories makes missing parents and accepts a folder that exists; the second test
    // catches a path that is something else. The system's reason is added only if there is one.
    if (ec || !fs::is_directory(dir, ec)) {
        err << "icon folder " << dir.string() << ": cannot create it" << (ec ? ": " + ec.message() : "") << "\n";
        return kExitContentProblem;
    }
    // Painted once and scaled for each size, so every icon shows the same picture.
    const art::Canvas master = art::AppIcon::Paint();
    for (int size : art::AppIcon::kSizesPx) {
        const std::string path = (dir / IconFileName(size)).string();
        std::string reason;
        // The first failure ends the command, and sizes written before it stay on disk.
        if (!backend::SdlPngWriter::Write(art::AppIcon::Scaled(master, size), path, reason)) {
            err << "icon " << path << ": " << reason << "\n";
            return kExitContentProblem;
        }
    }
    out << "wrote the icon in " << art::AppIcon::kSizesPx.size() << " sizes to " << dir.string() << "\n";
    return kExitOk;
#else
    (void)options;
    (void)out;
    // Without SDL the command is still listed and accepted, but it ends here with the exit code
    // for a problem, not the one for wrong usage.
    err << "whirlwood-content: this build writes no PNG files (it was built without SDL)\n";
    return kExitContentProblem;
#endif
}
