// EXPORT never writes over a file of the player's that only shares the run's name.
#include <gtest/gtest.h>

#include "app/RunExport.h"
#include "backend/NativeFileStore.h"
#include "support/TempDir.h"

namespace {

TEST(RunExport, ANameTakenBySomethingElseGetsTheNextFreeOne) {
    testsupport::TempDir dir;
    backend::NativeFileStore files;
    const std::string name = "whirlwood-run-7-20261224-093000.wwrun";
    // The content differs from the "run" exported below, so this name counts as taken and the
    // export has to move on to "-2", placed before the extension.
    ASSERT_TRUE(files.WriteAtomic(dir.File(name), "the player's own", nullptr));
    std::string error;
    EXPECT_EQ(RunExport::WriteInto(dir.path(), name, "run", error), dir.File("whirlwood-run-7-20261224-093000-2.wwrun"));
    EXPECT_EQ(*files.Read(dir.File(name), nullptr), "the player's own");
    // The first name is still taken, but "-2" already holds these same bytes, so it is returned
    // again instead of a "-3" being made.
    EXPECT_EQ(RunExport::WriteInto(dir.path(), name, "run", error), dir.File("whirlwood-run-7-20261224-093000-2.wwrun"))
        << "the same run again: the same file";
    EXPECT_EQ(RunExport::WriteInto(dir.path() + "/missing", name, "run", error), "");
    EXPECT_FALSE(error.empty());
}

}  // namespace
