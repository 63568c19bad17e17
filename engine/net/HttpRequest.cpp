/*
 * Carries progress and the answer from the worker to the main thread as queued actions, each
 * holding a reference that keeps the request alive. Progress goes through one guarded slot and a
 * flag, so several reports share one action. The completion is posted on its own and releases both
 * callbacks.
 */
#include "engine/net/HttpRequest.h"

namespace Quorvel::Engine {

HttpRequest::HttpRequest(std::string url, HttpOptions options, HttpCompletion onComplete,
                         HttpProgressReport onProgress)
    : m_url(std::move(url)),
      m_options(options),
      m_onComplete(std::move(onComplete)),
      m_onProgress(std::move(onProgress)),
      m_wantsProgress(static_cast<bool>(m_onProgress)) {}

void HttpRequest::PostProgress(const std::shared_ptr<HttpRequest>& request, HttpProgress progress,
                               DispatchQueue& mainThread) {
  {
    std::lock_guard lock(request->m_progressMutex);
    request->m_latest = progress;
  }
  // An action already queued will read the figures just stored, so two reports before a dispatch
  // give one callback.
  if (request->m_progressQueued.exchange(true)) return;
  mainThread.Post([request] { request->DeliverProgress(); });
}

void HttpRequest::PostCompletion(const std::shared_ptr<HttpRequest>& request, HttpResponse response,
                                 DispatchQueue& mainThread) {
  mainThread.Post([request, response = std::move(response)]() mutable {
    request->DeliverCompletion(std::move(response));
  });
}

void HttpRequest::DeliverProgress() {
  // Cleared before the figures are read, so a report stored later queues a new action instead of
  // being lost.
  m_progressQueued = false;
  if (m_done || m_abortRequested || !m_onProgress) return;
  HttpProgress latest;
  {
    std::lock_guard lock(m_progressMutex);
    latest = m_latest;
  }
  m_onProgress(latest);
}

void HttpRequest::DeliverCompletion(HttpResponse response) {
  // An abort made after the worker posted its answer still replaces that answer here.
  if (m_abortRequested && response.failure != HttpFailure::Aborted) {
    response = {
        HttpResult::ConnectionError, HttpFailure::Aborted, response.status, {}, "request aborted"};
  }
  m_done = true;
  // Released before the call, so whatever the callbacks hold is freed once the answer is given.
  auto onComplete = std::move(m_onComplete);
  m_onProgress = nullptr;
  if (onComplete) onComplete(response);
}

}  // namespace Quorvel::Engine
