/*
 * Checks that two scratch folders alive together differ, start empty and vanish with their
 * objects.
 */
#include "script/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(ScratchDir, EachRunGetsAFreshFolderThatGoesWithAllItHolds) {
  // Declared outside the block so that the path outlives the folder's owner.
  std::string kept;
  {
    script::ScratchDir a, b;
    ASSERT_FALSE(a.path().empty());
    EXPECT_NE(a.path(), b.path());
    EXPECT_TRUE(fs::is_directory(a.path()));
    EXPECT_TRUE(fs::is_empty(a.path()));
    fs::create_directory(a.path() + "/inner");
    std::ofstream(a.path() + "/inner/savegame") << "saved";
    kept = a.path();
  }
  EXPECT_FALSE(fs::exists(kept));
}

}  // namespace
