#include <gtest/gtest.h>
#include "game/art/ArtLibrary.h"
TEST(ArtLibrary, Builds) { art::ArtLibrary lib; EXPECT_GT(lib.Size(), 0u); }
