// Settings reads and writes, and save-file round trips of a profile-sized record.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveSerializer.h"

using namespace Quorvel::Engine;

namespace {

// Every benchmark here calls this before it touches settings or saves, because the first call is
// what points DataFolder at the scratch path. Later calls return the same path without setting it
// again.
const std::filesystem::path& BenchFolder() {
  static const auto folder = [] {
    // The process id keeps two runs at the same time out of each other's files.
    auto path =
        std::filesystem::temp_directory_path() / ("tarvona-bench-" + std::to_string(::getpid()));
    DataFolder::SetPath(path);
    return path;
  }();
  return folder;
}

// The 4096-character payload shared by the save and load benchmarks.
const std::string kRecord(4096, 'r');

void BM_PlayerPrefsGetInt(benchmark::State& state) {
  BenchFolder();
  PlayerPrefs::SetInt("sound_status", 1);
  for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetInt("sound_status", 0));
}
BENCHMARK(BM_PlayerPrefsGetInt);

void BM_PlayerPrefsSetInt(benchmark::State& state) {
  BenchFolder();
  int value = 0;
  // The value changes on each pass, so no write repeats the number already stored.
  for (auto _ : state) PlayerPrefs::SetInt("max_index_of_song", ++value);
}
BENCHMARK(BM_PlayerPrefsSetInt);

void BM_SaveEncryptedRecord(benchmark::State& state) {
  BenchFolder();
  // The untimed save before the loop takes the one-time cost of the first use of this password and
  // leaves a file behind, so the loop measures repeated saves over an existing record.
  const auto settings = SaveSettings::Encrypted();
  (void)SaveSerializer::Save("bench_user_data", kRecord, settings);
  for (auto _ : state) {
    if (SaveSerializer::Save("bench_user_data", kRecord, settings) != SaveStatus::Ok) {
      state.SkipWithError("save failed");
    }
  }
}
BENCHMARK(BM_SaveEncryptedRecord)->Unit(benchmark::kMicrosecond);

void BM_LoadEncryptedRecord(benchmark::State& state) {
  BenchFolder();
  // The record has to be saved first, or the loop would time loading a file that may not exist.
  const auto settings = SaveSettings::Encrypted();
  (void)SaveSerializer::Save("bench_user_data", kRecord, settings);
  for (auto _ : state) benchmark::DoNotOptimize(SaveSerializer::Load("bench_user_data", settings));
}
BENCHMARK(BM_LoadEncryptedRecord)->Unit(benchmark::kMicrosecond);

// The first save of a run with a new password pays for the key derivation.
void BM_FirstEncryptedSave(benchmark::State& state) {
  BenchFolder();
  int run = 0;
  for (auto _ : state) {
    // The counter gives the ten iterations the passwords "password 1" to "password 10", so a key
    // derived in one pass cannot serve the next. The delete is inside the timed part too.
    const SaveSettings settings{SaveSettings::Encryption::Aes, "password " + std::to_string(++run)};
    (void)SaveSerializer::Delete("bench_first");
    (void)SaveSerializer::Save("bench_first", kRecord, settings);
  }
}
BENCHMARK(BM_FirstEncryptedSave)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
