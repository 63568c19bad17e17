// storage-serve: serves the build's storage folder on 127.0.0.1, as the storage server does.
//   build/storage-serve [--port 8765] [--dir build/storage]

#include <httplib.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  CLI::App app{"Serves the storage folder on 127.0.0.1"};
  std::string dir = TARVONA_STORAGE_DIR;
  int port = 8765;
  app.add_option("--dir", dir, "the folder to serve")->check(CLI::ExistingDirectory);
  app.add_option("--port", port, "the port on 127.0.0.1")->check(CLI::Range(1, 65535));
  CLI11_PARSE(app, argc, argv);

  httplib::Server server;
  // The ExistingDirectory check covers a folder given with --dir, not the compiled-in default, so
  // a missing default folder is caught here.
  if (!server.set_mount_point("/", dir)) {
    std::fprintf(stderr, "storage-serve: cannot serve %s\n", dir.c_str());
    return 1;
  }
  std::printf("serving %s on http://127.0.0.1:%d\n", dir.c_str(), port);
  // listen blocks while the server runs, so without the flush this message could stay in the
  // buffer when stdout is a pipe or a file.
  std::fflush(stdout);
  if (!server.listen("127.0.0.1", port)) {
    std::fprintf(stderr, "storage-serve: port %d on 127.0.0.1 is not free\n", port);
    return 1;
  }
  return 0;
}
