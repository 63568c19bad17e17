#pragma once
// An HTTP server on 127.0.0.1 at a free port, run by a test, with answers that misbehave on
// purpose: slow, stalled, cut short.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace NetTest {

class LoopbackServer {
 public:
  static constexpr std::size_t kSongSize = 64 * 1024;

  LoopbackServer() {
    // A song sent in eight pieces, so the client sees several progress reports.
    m_server.Get("/song.ogg", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(kSongSize, "audio/ogg",
                               [this](size_t offset, size_t, httplib::DataSink& sink) {
                                 Pause(std::chrono::milliseconds(5));
                                 const std::string piece(kSongSize / 8, Byte(offset));
                                 return sink.write(piece.data(), piece.size());
                               });
    });
    m_server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("not found", "text/plain");
    });
    m_server.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/missing");
    });
    // Accepts the request and never answers.
    m_server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      Pause(std::chrono::seconds(30));
      res.set_content("late", "text/plain");
    });
    // Starts the body and stops sending.
    m_server.Get("/stall-body", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(1000, "text/plain",
                               [this](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset > 0) Pause(std::chrono::seconds(30));
                                 return sink.write(std::string(100, 'x').data(), 100);
                               });
    });
    // A long body, one small piece at a time.
    m_server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(200 * 1024, "text/plain",
                               [this](size_t, size_t, httplib::DataSink& sink) {
                                 Pause(std::chrono::milliseconds(10));
                                 return sink.write(std::string(1024, 's').data(), 1024);
                               });
    });
    // Promises 10000 bytes, sends 4000 and closes.
    m_server.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(10000, "text/plain",
                               [](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset >= 4000) return false;
                                 return sink.write(std::string(1000, 'c').data(), 1000);
                               });
    });
    m_port = m_server.bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
  }

  ~LoopbackServer() {
    m_stopping = true;
    m_server.stop();
    m_thread.join();
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
  }

  static char Byte(std::size_t offset) { return static_cast<char>('a' + offset / (kSongSize / 8)); }

 private:
  // Sleeps, but no longer than the server lives.
  void Pause(std::chrono::milliseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (!m_stopping && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  httplib::Server m_server;
  std::atomic<bool> m_stopping{false};
  int m_port = 0;
  std::thread m_thread;
};

}  // namespace NetTest
