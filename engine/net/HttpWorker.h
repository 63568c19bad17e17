#pragma once
// The client's worker thread: runs every transfer on one libcurl multi handle and posts what
// happens to the main thread. Internal to HttpClient.

#include <curl/curl.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/DispatchQueue.h"
#include "engine/net/HttpRequest.h"

namespace Quorvel::Engine {

class HttpWorker {
 public:
  explicit HttpWorker(std::shared_ptr<DispatchQueue> mainThread);
  // Stops the thread; transfers in flight end without an answer.
  ~HttpWorker();
  HttpWorker(const HttpWorker&) = delete;
  HttpWorker& operator=(const HttpWorker&) = delete;

  void Start(std::shared_ptr<HttpRequest> request);

 private:
  struct Transfer;

  void Run();
  void AdoptIncoming();
  void CollectFinished();
  void EndAbortedAndIdle();
  // `idle`: ended by the idle time-out, not by curl (whose code is then CURLE_OK).
  void Finish(Transfer& transfer, CURLcode code, bool idle);

  std::shared_ptr<DispatchQueue> m_mainThread;
  CURLM* m_multi;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::vector<std::shared_ptr<HttpRequest>> m_incoming;
  bool m_stopping = false;
  std::vector<std::unique_ptr<Transfer>> m_running;  // worker thread only
  std::thread m_thread;
};

}  // namespace Quorvel::Engine
