// The main of every test program: each test process gets a fresh, empty persistent data folder,
// removed when it exits, so no test reads or writes the player's own files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/DataFolder.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::string pattern = (std::filesystem::temp_directory_path() / "tarvona-test-XXXXXX").string();
  const char* dir = mkdtemp(pattern.data());
  if (dir == nullptr) return 2;
  setenv("TARVONA_DATA_DIR", dir, 1);
  Quorvel::Engine::DataFolder::SetPath(dir);
  const int result = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return result;
}
