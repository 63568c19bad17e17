// tarvona: the game. `--headless` runs without a window or sound device.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

#include "apps/tarvona/AppDisplay.h"
#include "apps/tarvona/UiGallery.h"
#include "apps/tarvona/WindowedGame.h"
#include "engine/core/Random.h"
#include "engine/storage/DataFolder.h"
#include "game/scenes/CatalogRun.h"
#include "game/scenes/ChartStartRun.h"
#include "game/scenes/GameRun.h"
#include "game/scenes/LayoutRun.h"

namespace {

struct Options {
  bool headless = false;
  bool uiGallery = false;
  bool layout = false;
  bool catalog = false;
  bool autoplay = false;
  int songId = 0;
  std::string songFile;
  std::string storageUrl;
  std::string chartFile;
  std::vector<std::string> screenshots;
  int width = 720;
  int height = 1280;
  std::string dataDir;
  unsigned seed = 1;
  float fixedDt = 1.0f / 60.0f;
  float quitAfter = 0;
  bool silent = false;
};

// A headless run never reads or writes the player's own data unless asked to: it gets a fresh
// folder of its own, removed when the run ends.
class RunDataFolder {
 public:
  // An explicit folder wins even in a headless run and is never marked as temporary. A windowed
  // run without one changes nothing here.
  explicit RunDataFolder(const Options& options) {
    if (!options.dataDir.empty()) {
      Quorvel::Engine::DataFolder::SetPath(options.dataDir);
    } else if (options.headless) {
      // mkdtemp replaces the X characters in the string it is given and creates the folder, so the
      // pattern has to be a writable string and not a literal.
      std::string pattern = (std::filesystem::temp_directory_path() / "tarvona-XXXXXX").string();
      if (const char* dir = mkdtemp(pattern.data())) {
        m_temporary = dir;
        Quorvel::Engine::DataFolder::SetPath(m_temporary);
      }
    }
  }
  // Only a folder made by the constructor is removed, never one named with --data-dir. The
  // error_code form keeps a failed removal from throwing out of a destructor.
  ~RunDataFolder() {
    std::error_code ec;
    if (!m_temporary.empty()) std::filesystem::remove_all(m_temporary, ec);
  }
  // A copy would remove the folder while the other object still needs it.
  RunDataFolder(const RunDataFolder&) = delete;
  RunDataFolder& operator=(const RunDataFolder&) = delete;

 private:
  std::filesystem::path m_temporary;
};

// Binary mode hands over the bytes as they are, with no line ending changes. An empty file gives
// an empty string, and only a file that cannot be opened gives nullopt.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "cannot read chart file " << path << "\n";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int RunChartLayout(const Options& options) {
  const auto text = ReadFile(options.chartFile);
  if (!text) return 2;
  const auto report = Quorvel::Tarvona::RunLayout(*text, options.fixedDt);
  if (!report.accepted) {
    std::cout << "refused: " << report.refusal << "\n";
    return 2;
  }
  for (const auto& object : report.objects) {
    std::cout << Quorvel::Tarvona::FormatLayoutLine(object) << "\n";
  }
  return 0;
}

// Returns 2 for a malformed screenshot request or a song that was not played, 1 when it was played
// but a screenshot failed, and 0 otherwise. The report is printed before the result is judged, so
// a failed run still shows its lines.
int RunAutoplay(const Options& options) {
  Quorvel::Tarvona::GameRunOptions run;
  run.songId = options.songId;
  run.songFile = options.songFile;
  run.frameTime = options.fixedDt;
  run.storageUrl = options.storageUrl;
  run.downloadProgress = Quorvel::DownloadProgressPrinter(std::cout);
  auto shots = Quorvel::Tarvona::ParseScreenshotRequests(options.screenshots);
  if (!shots) return 2;
  run.screenshots = std::move(*shots);
  run.width = options.width;
  run.height = options.height;
  const auto report = Quorvel::Tarvona::RunGame(run);
  for (const auto& line : Quorvel::Tarvona::FormatGameRun(report)) std::cout << line << "\n";
  if (!report.played) return 2;
  return report.screenshotsFailed > 0 ? 1 : 0;
}

int RunChart(const Options& options) {
  const auto text = ReadFile(options.chartFile);
  if (!text) return 2;
  const auto report = Quorvel::Tarvona::RunChartStart(*text, 3, options.fixedDt);
  // Printed ahead of the refusal check, so a refused chart still shows the states it went through.
  for (const auto& change : report.stateChanges) std::cout << "state " << change << "\n";
  if (!report.accepted) {
    std::cout << "refused: " << report.refusal << "\n";
    return 2;
  }
  std::cout << "events " << report.events << "\n";
  return 0;
}

}  // namespace

// Parses the options, prepares the random generator and the data folder, and starts one mode. The
// first match wins, in the order gallery, autoplay, catalog, chart, and the window last:
// --autoplay with --catalog plays a song and prints no catalog.
int main(int argc, char** argv) {
  CLI::App app{"Tarvona, a rhythm game"};
  Options options;
  app.add_flag("--headless", options.headless, "run without a window or sound device");
  app.add_option("--chart", options.chartFile, "run the start of a game on this chart file");
  app.add_flag("--layout", options.layout, "with --chart: place every event and list the objects");
  app.add_flag("--autoplay", options.autoplay, "play a song with the scripted player");
  app.add_option("--song", options.songId, "the catalog id of the song to play");
  app.add_option("--song-file", options.songFile, "PATH/STEM: play STEM.json with STEM.ogg");
  app.add_flag("--catalog", options.catalog, "print the song catalog in force: ID IsLocal Name");
  app.add_option("--storage-url", options.storageUrl,
                 "storage server address for this run (replaces the remote URLStorages)");
  app.add_flag("--ui-gallery", options.uiGallery, "show every UI widget over a small 3D scene");
  // Each --screenshot takes one value, and the flag is repeated for more pictures. Without the
  // limit, an option that fills a vector would also take the plain arguments after it.
  app.add_option("--screenshot", options.screenshots, "save a PNG of the frame: FILE@SECONDS")
      ->allow_extra_args(false);
  app.add_option("--width", options.width, "width of the window or headless picture");
  app.add_option("--height", options.height, "height of the window or headless picture");
  app.add_option("--data-dir", options.dataDir, "folder for the player's data");
  app.add_option("--seed", options.seed, "seed of the random generator");
  app.add_option("--fixed-dt", options.fixedDt, "frame time in seconds for headless runs");
  app.add_option("--quit-after", options.quitAfter, "close the window after this many seconds");
  app.add_flag("--silent", options.silent, "play without the sound device");
  // The macro returns from main on --help or a parse error, so nothing below runs in those cases.
  CLI11_PARSE(app, argc, argv);

  Quorvel::Engine::Random::InitState(options.seed);
  // Created before any mode can touch the player's data, and kept in main's scope so the temporary
  // folder lasts until the chosen mode has returned.
  RunDataFolder dataFolder(options);
  if (options.uiGallery) {
    Quorvel::Tarvona::UiGalleryOptions gallery;
    gallery.headless = options.headless;
    gallery.width = options.width;
    gallery.height = options.height;
    gallery.screenshots = options.screenshots;
    // In a window 0 selects the measured frame time, so --fixed-dt affects the gallery only when
    // it is headless.
    gallery.fixedDeltaTime = options.headless ? options.fixedDt : 0;
    return Quorvel::Tarvona::RunUiGallery(gallery);
  }
  if (options.autoplay) return RunAutoplay(options);
  if (options.catalog) {
    // The loop binds to a data member of the returned temporary, which keeps the whole result
    // alive until the loop ends. A function returning a reference into it would not do that in
    // older C++ standards.
    for (const auto& line : Quorvel::RunCatalog(options.storageUrl, options.fixedDt).songs) {
      std::cout << line << "\n";
    }
    return 0;
  }
  // --layout chooses between the two chart runs and has no effect without --chart.
  if (!options.chartFile.empty()) return options.layout ? RunChartLayout(options) : RunChart(options);
  // Reached when no other mode was asked for; the game below needs a window, so a headless run
  // stops with a hint and code 2.
  if (options.headless) {
    std::cout << "Nothing to run headless: try --autoplay --song ID, --chart FILE or --catalog\n";
    return 2;
  }
  Quorvel::Tarvona::WindowedGameOptions game;
  game.width = options.width;
  game.height = options.height;
  game.songId = options.songId;
  game.screenshots = options.screenshots;
  game.quitAfterSeconds = options.quitAfter;
  game.silent = options.silent;
  return Quorvel::Tarvona::RunWindowedGame(game);
}
