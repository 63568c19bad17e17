#pragma once
// What an HTTP request is given and what it answers.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Quorvel::Engine {

// The request's state, as a game engine's web request reports it.
enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// Why a request that reached no useful answer failed; None for Success and ProtocolError.
enum class HttpFailure {
  None,
  Offline,         // forced offline; nothing was sent
  NoAnswer,        // no server answered: refused, unresolved, closed without a reply, bad URL
  ConnectTimeout,  // no connection within HttpOptions::connectTimeout
  Timeout,         // connected, then nothing arrived for HttpOptions::idleTimeout
  Aborted,         // HttpRequest::Abort
  CutShort,        // the server answered but the body ended early or the connection broke
  BodyRejected,    // the body was larger than allowed or could not be decoded
};

struct HttpResponse {
  HttpResult result = HttpResult::InProgress;
  HttpFailure failure = HttpFailure::None;
  long status = 0;    // the HTTP status, 0 when no status line arrived
  std::string body;   // complete for Success and ProtocolError, else empty
  std::string error;  // a description for logs
};

struct HttpProgress {
  std::uint64_t received = 0;
  std::uint64_t total = 0;  // 0 while the size is unknown
};

struct HttpOptions {
  std::chrono::milliseconds connectTimeout{10'000};
  std::chrono::milliseconds idleTimeout{15'000};
  std::size_t maxBodyBytes = std::size_t{256} << 20;
};

using HttpCompletion = std::function<void(const HttpResponse&)>;
using HttpProgressReport = std::function<void(const HttpProgress&)>;

}  // namespace Quorvel::Engine
