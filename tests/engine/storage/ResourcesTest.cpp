/*
 * Looks up files by path under a temporary root and checks that the data folder hands out paths
 * within itself. The roots are shared static state, so the fixture saves them in SetUp and puts
 * them back in TearDown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"

using namespace Quorvel::Engine;

namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    root = std::filesystem::temp_directory_path() / ("tarvona-res-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Music");
    std::ofstream(root / "Music" / "song.json") << R"({"SongName":"x"})";
    std::ofstream(root / "Music" / "song.ogg") << "OggS";
    saved = Resources::Roots();
    Resources::SetRoots({root});
  }
  void TearDown() override {
    Resources::SetRoots(saved);
    std::filesystem::remove_all(root);
  }
  std::filesystem::path root;
  std::vector<std::filesystem::path> saved;
};

TEST_F(ResourcesTest, FindsFilesByPathWithoutExtension) {
  EXPECT_EQ(Resources::LoadText("Music/song").value_or(""), R"({"SongName":"x"})");
  // Two files share this path, and the extension list selects the ogg one.
  auto bytes = Resources::LoadBytes("Music/song", {".ogg"});
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), 4u);
}

TEST_F(ResourcesTest, MissingOrEscapingPathsAnswerNothing) {
  EXPECT_FALSE(Resources::LoadText("Music/none"));
  EXPECT_FALSE(Resources::LoadText("../etc/passwd"));
  // Present on Unix systems, so a lookup that left the root would return text here.
  EXPECT_FALSE(Resources::LoadText("/etc/passwd"));
  EXPECT_EQ(Resources::LoadTemplate("Prefabs/None"), nullptr);
}

TEST(DataFolder, IsCreatedOnFirstUseAndKeepsNamesInside) {
  const auto dir = std::filesystem::temp_directory_path() / ("tarvona-data-" + std::to_string(::getpid()));
  DataFolder::SetPath(dir);
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  EXPECT_EQ(DataFolder::File("user_data"), dir / "user_data");
  // An empty path is the answer to a name that climbs out of the folder.
  EXPECT_TRUE(DataFolder::File("../outside").empty());
  std::filesystem::remove_all(dir);
}

}  // namespace
