#pragma once
// What the profile tests share: a runtime with a fresh data folder of its own, frames stepped
// until an HTTP answer is in, and the analytics events sent.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/net/Network.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/TrackingManager.h"

namespace ProfileTest {

class GameFixture : public ::testing::Test {
 protected:
  GameFixture() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_folder = Base() / (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(m_folder);
    Quorvel::Engine::DataFolder::SetPath(m_folder);
    Quorvel::Engine::Network::ForceOffline(false);
  }
  ~GameFixture() override { Quorvel::Engine::Network::ForceOffline(false); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime->Step(1.0f / 60.0f);
  }
  // Ends the run and starts another on the same data folder, as a new start of the game would.
  void Restart() {
    runtime.reset();
    runtime = std::make_unique<Quorvel::Engine::Runtime>();
  }
  // Steps frames until `done` holds or ten seconds have passed; answers from other threads
  // arrive in the frames' dispatch stage.
  bool StepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // The values of the events named `name`, in order (the "index" parameter, or "" when none).
  static std::vector<std::string> Sent(const std::string& name) {
    std::vector<std::string> values;
    for (const auto& event : Quorvel::TrackingManager::Instance()->SentEvents()) {
      if (event.name != name) continue;
      values.push_back(event.parameters.empty() ? "" : event.parameters.front().second);
    }
    return values;
  }

  // Moves the run to an empty data folder of its own, for one case of a table.
  void UseFreshFolder(const std::string& name) {
    const auto path = m_folder / name;
    std::filesystem::remove_all(path);
    Quorvel::Engine::DataFolder::SetPath(path);
  }

  std::unique_ptr<Quorvel::Engine::Runtime> runtime = std::make_unique<Quorvel::Engine::Runtime>();

 private:
  // The process's own data folder, set by the test main, holds one folder per test.
  static const std::filesystem::path& Base() {
    static const std::filesystem::path base = Quorvel::Engine::DataFolder::Path();
    return base;
  }

  std::filesystem::path m_folder;
};

}  // namespace ProfileTest
