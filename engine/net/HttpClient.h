#pragma once
// HTTP GET over libcurl's multi interface, all transfers on one worker thread. Answers and
// progress reports are handed to the main thread through the dispatcher and run in the frame's
// dispatch stage, never inside Get and never on another thread.
//
//   auto& http = HttpClient::Install(runtime);   // main thread; installs the dispatcher too
//   auto request = http.Get(url, [](const HttpResponse& r) { ... }, [](const HttpProgress& p) { ...
//   }); request->Abort();                             // later, if the answer is no longer wanted
//
// Only http and https URLs are fetched; redirects are followed. While the network is forced
// offline (Network::ForceOffline) every request fails as Offline without being sent. Destroying
// the client (with its runtime) drops the requests in flight without calling them back.

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/net/DispatchQueue.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTypes.h"

namespace Quorvel::Engine {

class HttpWorker;

class HttpClient : public FrameSystem {
 public:
  explicit HttpClient(std::shared_ptr<DispatchQueue> mainThread);
  ~HttpClient() override;

  // The runtime's client, created and attached on first call; it lives as long as the runtime.
  static HttpClient& Install(Runtime& runtime);

  // Any thread.
  std::shared_ptr<HttpRequest> Get(std::string url, HttpCompletion onComplete,
                                   HttpProgressReport onProgress = {}, HttpOptions options = {});

  // Attached to the runtime for its lifetime only; answers arrive through the dispatcher.
  void Step(float) override {}

 private:
  std::shared_ptr<DispatchQueue> m_mainThread;
  std::unique_ptr<HttpWorker> m_worker;
};

}  // namespace Quorvel::Engine
