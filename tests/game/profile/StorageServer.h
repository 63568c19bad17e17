#pragma once
// A storage server on 127.0.0.1 at a free port: files of a folder, texts set by the test, and
// misbehaving answers (cut short, slow). RefusingAddress() names a port nobody listens on.

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ProfileTest {

class StorageServer {
 public:
  static constexpr std::size_t kSlowSize = 256 * 1024;

  explicit StorageServer(const std::string& folder = {}) {
    if (!folder.empty()) m_server.set_mount_point("/", folder);
    // One request per connection, so stopping never waits for an idle client's keep-alive.
    m_server.set_keep_alive_max_count(1);
    m_server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(m_mutex);
      m_requested.push_back(req.path);
      auto it = m_texts.find(req.path);
      if (it == m_texts.end()) return httplib::Server::HandlerResponse::Unhandled;
      res.set_content(it->second, "application/json");
      return httplib::Server::HandlerResponse::Handled;
    });
    // Promises 10000 bytes, sends 4000 and closes.
    m_server.Get("/Music/cut.ogg", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(10000, "audio/ogg",
                               [](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset >= 4000) return false;
                                 return sink.write(std::string(1000, 'c').data(), 1000);
                               });
    });
    // A long body in small pieces, so the client reports progress several times.
    m_server.Get("/Music/slow.ogg", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(kSlowSize, "audio/ogg",
                               [this](size_t, size_t, httplib::DataSink& sink) {
                                 Pause(std::chrono::milliseconds(5));
                                 return sink.write(std::string(8192, 's').data(), 8192);
                               });
    });
    m_port = m_server.bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  ~StorageServer() {
    m_stopping = true;
    m_server.stop();
    m_thread.join();
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port); }

  void SetText(const std::string& path, const std::string& text) {
    std::lock_guard lock(m_mutex);
    m_texts[path] = text;
  }
  std::vector<std::string> Requested() const {
    std::lock_guard lock(m_mutex);
    return m_requested;
  }

  // An address whose port was free a moment ago: connecting to it is refused.
  static std::string RefusingAddress() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  }

 private:
  void Pause(std::chrono::milliseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (!m_stopping && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  httplib::Server m_server;
  mutable std::mutex m_mutex;
  std::map<std::string, std::string> m_texts;
  std::vector<std::string> m_requested;
  std::atomic<bool> m_stopping{false};
  int m_port = 0;
  std::thread m_thread;
};

}  // namespace ProfileTest
