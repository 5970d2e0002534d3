/*
 * Writes a sheet of three named pictures to the temp folder, checks its signature and size, then
 * checks that a failed write is reported.
 */
#include "app/ContactSheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/art/ArtLibrary.h"

namespace {

// Built on first use and shared by later calls.
const art::ArtLibrary& Library() {
    static const art::ArtLibrary library;
    return library;
}

TEST(ContactSheet, IsAReadableBitmap) {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "whirlwood_art_sheet_test.bmp";
    std::string error;
    ASSERT_TRUE(ContactSheet::Write(Library(), path.string(), {"apple", "coin", "knife_3"}, 64, error)) << error;
    {
        // NOTE: closed before the file is removed; Windows cannot remove an open file.
        std::ifstream in(path, std::ios::binary);
        char magic[2] = {};
        in.read(magic, 2);
        EXPECT_EQ(std::string(magic, 2), "BM");
    }
    // One 64 x 64 picture at three bytes a pixel plus 54 header bytes makes 12342 bytes; three
    // pictures must exceed that.
    EXPECT_GT(std::filesystem::file_size(path), 54u + 64u * 64u * 3u);
    std::filesystem::remove(path);

    // The parent folder does not exist, so the write fails.
    std::string missing = (std::filesystem::temp_directory_path() / "no_such_dir_whirlwood" / "sheet.bmp").string();
    EXPECT_FALSE(ContactSheet::Write(Library(), missing, {"apple"}, 64, error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;
}

}  // namespace
