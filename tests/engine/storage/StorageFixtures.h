#pragma once
// Shared by the storage tests: a fresh data folder per test, and a writer process to kill.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/storage/DataFolder.h"

namespace StorageTest {

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int count = 0;
    folder = std::filesystem::temp_directory_path() /
             ("tarvona-storage-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    std::filesystem::remove_all(folder);
    Quorvel::Engine::DataFolder::SetPath(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
};

// Runs `writeForever` in a child process and kills it with SIGKILL after `delay`, as a crash or
// power cut would stop a writer: mid-write, with no chance to clean up.
template <class Work>
void KillWriterAfter(std::chrono::milliseconds delay, Work writeForever) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    writeForever();
    ::_exit(0);
  }
  std::this_thread::sleep_for(delay);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed";
}

// A record whose every byte follows from its number, so a torn or mixed record shows.
inline std::string NumberedRecord(long n) {
  return "n=" + std::to_string(n) + ";" +
         std::string(200 + n % 997, static_cast<char>('a' + n % 26));
}

inline long RecordNumber(const std::string& record) {
  const long n = std::atol(record.c_str() + 2);
  return record == NumberedRecord(n) ? n : -1;
}

}  // namespace StorageTest
