#pragma once
// One GET in flight, shared by the caller and the client's worker thread. Its callbacks run on
// the main thread, in the frame's dispatch stage: progress reports (coalesced: each carries the
// latest figures, none arrives after the completion), then the completion exactly once.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "engine/net/DispatchQueue.h"
#include "engine/net/HttpTypes.h"

namespace Quorvel::Engine {

class HttpRequest {
 public:
  HttpRequest(std::string url, HttpOptions options, HttpCompletion onComplete,
              HttpProgressReport onProgress);

  // Any thread. An abort requested on the main thread before the completion has run (for
  // example from a progress report) guarantees the completion reports Aborted.
  void Abort() { m_abortRequested = true; }
  bool abortRequested() const { return m_abortRequested; }
  // Main thread: the completion has run.
  bool isDone() const { return m_done; }

  const std::string& url() const { return m_url; }
  const HttpOptions& options() const { return m_options; }
  bool wantsProgress() const { return m_wantsProgress; }

  // Worker side: hand the latest figures or the final answer to the main thread.
  static void PostProgress(const std::shared_ptr<HttpRequest>& request, HttpProgress progress,
                           DispatchQueue& mainThread);
  static void PostCompletion(const std::shared_ptr<HttpRequest>& request, HttpResponse response,
                             DispatchQueue& mainThread);

 private:
  void DeliverProgress();
  void DeliverCompletion(HttpResponse response);

  const std::string m_url;
  const HttpOptions m_options;
  HttpCompletion m_onComplete;
  HttpProgressReport m_onProgress;
  const bool m_wantsProgress;
  std::atomic<bool> m_abortRequested{false};
  std::atomic<bool> m_progressQueued{false};
  std::mutex m_progressMutex;
  HttpProgress m_latest;
  bool m_done = false;
};

}  // namespace Quorvel::Engine
