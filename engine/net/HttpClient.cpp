/*
 * Hands each GET to the worker or, while the network is forced offline, posts a failure to the
 * main thread's queue itself, so both paths answer through that queue and not inside the call.
 * Installing the client installs the dispatcher first, because the client is built around its
 * queue.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <mutex>

#include "engine/net/HttpWorker.h"
#include "engine/net/MainThreadDispatcher.h"
#include "engine/net/Network.h"

namespace Quorvel::Engine {

HttpClient::HttpClient(std::shared_ptr<DispatchQueue> mainThread)
    : m_mainThread(std::move(mainThread)) {
  // libcurl's global set-up has to precede the worker's multi handle, and the once flag keeps a
  // second client from repeating it.
  static std::once_flag curlReady;
  std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  m_worker = std::make_unique<HttpWorker>(m_mainThread);
}

HttpClient::~HttpClient() = default;

HttpClient& HttpClient::Install(Runtime& runtime) {
  if (auto* existing = runtime.GetSystem<HttpClient>()) return *existing;
  auto& dispatcher = MainThreadDispatcher::Install(runtime);
  return runtime.AddSystem(FrameStage::Dispatch, std::make_unique<HttpClient>(dispatcher.Queue()));
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, HttpCompletion onComplete,
                                             HttpProgressReport onProgress, HttpOptions options) {
  auto request = std::make_shared<HttpRequest>(std::move(url), options, std::move(onComplete),
                                               std::move(onProgress));
  if (Network::IsForcedOffline()) {
    HttpRequest::PostCompletion(
        request, {HttpResult::ConnectionError, HttpFailure::Offline, 0, {}, "forced offline"},
        *m_mainThread);
  } else {
    m_worker->Start(request);
  }
  return request;
}

}  // namespace Quorvel::Engine
