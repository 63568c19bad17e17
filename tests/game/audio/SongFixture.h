/*
 * Gives song tests their files, their audio and a log of what loading announced. The constructor
 * lists a temporary folder as the first resource root and registers listeners that append to
 * events; the destructor puts the old roots back and deletes the song files. A test first calls
 * BuiltInSong or StoredSong, which write the files and return the matching model, and then passes
 * that model to the loader. Audio time moves on as the runtime is stepped.
 */
#pragma once
// A loopback audio system and a runtime, with a one-second test song that can be made a
// built-in resource or a file in the data folder, and a recorder of the bus events of loading.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioFrameSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "game/core/EventDispatcher.h"
#include "game/profile/SongDataModel.h"
#include "tools/songsynth/OggEncoder.h"

namespace SongFixture {

// A 440 Hz sine at 0.4 of full scale, the same in both channels. The length is seconds x 44100
// frames, cut to a whole number, so one second gives 44100 frames.
inline std::vector<std::byte> ToneOgg(double seconds) {
  Quorvel::SongSynth::StereoBuffer sound(44100, static_cast<std::size_t>(seconds * 44100));
  for (std::size_t i = 0; i < sound.frames(); ++i) {
    sound.left[i] = sound.right[i] =
        0.4f *
        static_cast<float>(std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / 44100));
  }
  return Quorvel::SongSynth::EncodeOgg(sound, {});
}

inline void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary, closed at the end of the statement, so the file is complete on disk
  // when Write returns. Binary mode keeps line ends as they are.
  std::ofstream(file, std::ios::binary) << text;
}

inline void Write(const std::filesystem::path& file, const std::vector<std::byte>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

class SongTest : public ::testing::Test {
 protected:
  // Tests compare the loaded chart text with this string character by character. The event list is
  // empty, so it suits checks on loading and not on playing notes.
  static constexpr const char* kChart = R"({"SongName":"Test","DurationNote":1,"eventList":[]})";

  SongTest() {
    m_roots = Quorvel::Engine::Resources::Roots();
    // The test's folder goes first and the earlier roots stay behind it in the list; m_roots keeps
    // them for the destructor.
    std::vector<std::filesystem::path> roots{m_builtIn};
    roots.insert(roots.end(), m_roots.begin(), m_roots.end());
    Quorvel::Engine::Resources::SetRoots(roots);
    runtime.AddSystem(Quorvel::Engine::FrameStage::Dispatch,
                      std::make_unique<Quorvel::Engine::AudioFrameSystem>(audio));
    // Just these four events are recorded, so tests can compare the whole list without others
    // getting in between.
    for (auto id :
         {Quorvel::QVEventID::LoadSongDownloadStart, Quorvel::QVEventID::LoadSongMP3Success,
          Quorvel::QVEventID::LoadSongSuccess, Quorvel::QVEventID::LoadSongFailed}) {
      // The id is captured by value because the loop variable changes with each pass; each
      // callback has to record its own event.
      Quorvel::EventDispatcher::Instance()->RegisterListener(
          id, Quorvel::EventCallback{Quorvel::Engine::CallbackKey::Tagged(this, nullptr),
                                     [this, id](const std::any&) { events.push_back(id); }});
    }
  }
  ~SongTest() override {
    Quorvel::Engine::Resources::SetRoots(m_roots);
    // With an error code, remove_all reports a failure instead of throwing, and an exception
    // leaving a destructor would end the test program.
    std::error_code ec;
    std::filesystem::remove_all(m_builtIn, ec);
    std::filesystem::remove_all(Quorvel::Engine::DataFolder::Path() / "Music", ec);
  }

  // A song whose files are resources under "Music/".
  Quorvel::SongDataModel BuiltInSong(int id, const std::string& stem) {
    // Audio and chart share the stem: "tone" becomes Music/tone.ogg and Music/tone.json. The model
    // carries the same stem in SongNameDownload.
    Write(m_builtIn / "Music" / (stem + ".ogg"), ToneOgg(1));
    Write(m_builtIn / "Music" / (stem + ".json"), std::string(kChart));
    return {.ID = id, .Name = stem, .SongNameDownload = stem, .IsLocal = true};
  }
  // A song whose files were downloaded into the data folder.
  Quorvel::SongDataModel StoredSong(int id, const std::string& stem) {
    const auto music = Quorvel::Engine::DataFolder::Path() / "Music";
    Write(music / (stem + ".ogg"), ToneOgg(1));
    Write(music / (stem + ".json"), std::string(kChart));
    return {.ID = id, .Name = stem, .SongNameDownload = stem};
  }

  // Declared before the runtime, which holds a frame system that refers to it. Members are
  // destroyed in reverse order, so the runtime goes first.
  Quorvel::Engine::AudioSystem audio{Quorvel::Engine::AudioOutput::Null};
  Quorvel::Engine::Runtime runtime;
  std::vector<Quorvel::QVEventID> events;

 private:
  // The process id keeps test programs that run side by side out of each other's folder. Although
  // declared last, it is set before the constructor's body uses it.
  std::filesystem::path m_builtIn =
      std::filesystem::temp_directory_path() / ("tarvona-songs-" + std::to_string(::getpid()));
  std::vector<std::filesystem::path> m_roots;
};

}  // namespace SongFixture
