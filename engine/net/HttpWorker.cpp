/*
 * Runs all transfers on one thread that loops through adopting new requests, letting curl move
 * data, collecting finished transfers and ending aborted or idle ones. Only the incoming list and
 * the stop flag are shared under the mutex; the running transfers belong to the thread until it is
 * joined. Every transfer the loop ends passes through one method, which picks the result, posts it
 * and then frees the transfer.
 */
#include "engine/net/HttpWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

namespace Quorvel::Engine {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTickMs = 20;  // longest wait before aborts and idle transfers are noticed

HttpResponse Failed(HttpResult result, HttpFailure failure, long status, std::string error) {
  return {result, failure, status, {}, std::move(error)};
}

}  // namespace

struct HttpWorker::Transfer {
  std::shared_ptr<HttpRequest> request;
  DispatchQueue* mainThread = nullptr;
  CURL* easy = nullptr;
  std::string body;
  bool answered = false;  // a status line or header arrived
  bool overLimit = false;
  Clock::time_point lastActivity = Clock::now();
  char error[CURL_ERROR_SIZE] = {};

  // The easy handle must already be out of the multi handle here; both places that destroy running
  // transfers remove it first.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }

  static size_t OnHeader(char*, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    transfer.answered = true;
    transfer.lastActivity = Clock::now();
    return size * count;
  }

  static size_t OnBody(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const size_t bytes = size * count;
    transfer.lastActivity = Clock::now();
    // The limit counts bytes as delivered, with the new chunk included: with a limit of 100 and 90
    // held, a chunk of 10 is kept and one of 11 is refused. Returning 0 makes curl fail the
    // transfer, and the flag later tells this apart from a broken connection.
    if (transfer.body.size() + bytes > transfer.request->options().maxBodyBytes) {
      transfer.overLimit = true;
      return 0;
    }
    transfer.body.append(data, bytes);
    if (transfer.request->wantsProgress()) {
      // curl gives -1 when the length is unknown, which is reported as a total of 0.
      curl_off_t length = -1;
      curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
      HttpRequest::PostProgress(transfer.request,
                                {transfer.body.size(), length > 0 ? std::uint64_t(length) : 0},
                                *transfer.mainThread);
    }
    return bytes;
  }
};

HttpWorker::HttpWorker(std::shared_ptr<DispatchQueue> mainThread)
    : m_mainThread(std::move(mainThread)), m_multi(curl_multi_init()) {
  // Started in the body, once the members it uses, the multi handle among them, are initialized.
  m_thread = std::thread([this] { Run(); });
}

// The thread may be asleep on the condition variable or inside curl's poll, so both are woken.
// Only after the join may this thread touch the running transfers, whose handles leave the multi
// handle before either side is cleaned up.
HttpWorker::~HttpWorker() {
  {
    std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_wake.notify_one();
  curl_multi_wakeup(m_multi);
  m_thread.join();
  for (auto& transfer : m_running) curl_multi_remove_handle(m_multi, transfer->easy);
  m_running.clear();
  curl_multi_cleanup(m_multi);
}

void HttpWorker::Start(std::shared_ptr<HttpRequest> request) {
  {
    std::lock_guard lock(m_mutex);
    m_incoming.push_back(std::move(request));
  }
  // The condition variable wakes a worker with nothing running, and the curl call cuts short a
  // poll while transfers are running.
  m_wake.notify_one();
  curl_multi_wakeup(m_multi);
}

void HttpWorker::Run() {
  while (true) {
    {
      std::unique_lock lock(m_mutex);
      // With no transfers the thread sleeps here without polling; while any are running the
      // condition holds and the loop goes straight on.
      m_wake.wait(lock, [&] { return m_stopping || !m_incoming.empty() || !m_running.empty(); });
      if (m_stopping) return;
    }
    AdoptIncoming();
    int active = 0;
    curl_multi_perform(m_multi, &active);
    // Collected before the idle check, so a transfer that completes in this round is answered with
    // its own result and not as a time-out.
    CollectFinished();
    EndAbortedAndIdle();
    if (!m_running.empty()) curl_multi_poll(m_multi, nullptr, 0, kTickMs, nullptr);
  }
}

void HttpWorker::AdoptIncoming() {
  // Taken out in one swap, so the lock is not held while handles are set up and callers of Start
  // do not wait for that.
  std::vector<std::shared_ptr<HttpRequest>> incoming;
  {
    std::lock_guard lock(m_mutex);
    incoming.swap(m_incoming);
  }
  for (auto& request : incoming) {
    // Allocated on its own because curl keeps pointers to it and to its error buffer; they stay
    // valid when the vector of running transfers grows.
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->mainThread = m_mainThread.get();
    transfer->easy = curl_easy_init();
    CURL* easy = transfer->easy;
    const auto& options = transfer->request->options();
    curl_easy_setopt(easy, CURLOPT_URL, transfer->request->url().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // Keeps curl from using signals for its time-outs, which is needed off the main thread of a
    // threaded program.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tarvona");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(options.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_multi_add_handle(m_multi, easy);
    m_running.push_back(std::move(transfer));
  }
}

void HttpWorker::CollectFinished() {
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(m_multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The result is passed by value because Finish removes the handle, after which the message may
    // no longer be read.
    Finish(*transfer, message->data.result, false);
  }
}

void HttpWorker::EndAbortedAndIdle() {
  const auto now = Clock::now();
  // Gathered first and ended afterwards, since Finish erases from the list being walked here.
  std::vector<std::pair<Transfer*, bool>> ending;
  for (auto& transfer : m_running) {
    const bool idle = now - transfer->lastActivity > transfer->request->options().idleTimeout;
    if (idle || transfer->request->abortRequested()) ending.emplace_back(transfer.get(), idle);
  }
  for (auto [transfer, idle] : ending) Finish(*transfer, CURLE_OK, idle);
}

void HttpWorker::Finish(Transfer& transfer, CURLcode code, bool idle) {
  long status = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  curl_off_t connectTime = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_CONNECT_TIME_T, &connectTime);
  // Separates the two time-outs. With the default options a connection that never opens is ended
  // by curl after 10 seconds and becomes ConnectTimeout, while a server that accepts and then
  // stays silent for 15 seconds gives Timeout.
  const bool connected = transfer.answered || connectTime > 0;
  std::string error = transfer.error[0] ? transfer.error : curl_easy_strerror(code);

  HttpResponse response;
  // The order of these tests matters: aborted and idle transfers arrive with CURLE_OK, so testing
  // that code first would report them as finished, with a partial body.
  if (transfer.request->abortRequested()) {
    response = Failed(HttpResult::ConnectionError, HttpFailure::Aborted, status, "request aborted");
  } else if (idle || code == CURLE_OPERATION_TIMEDOUT) {
    response = Failed(HttpResult::ConnectionError,
                      connected ? HttpFailure::Timeout : HttpFailure::ConnectTimeout, status,
                      idle ? "no data within the idle time-out" : error);
  } else if (code == CURLE_OK) {
    // A finished exchange counts as answered whatever its status: 404 gives ProtocolError with its
    // body, 302 or 200 gives Success.
    response = {status >= 400 ? HttpResult::ProtocolError : HttpResult::Success,
                HttpFailure::None,
                status,
                std::move(transfer.body),
                {}};
  } else if (transfer.overLimit || code == CURLE_BAD_CONTENT_ENCODING) {
    response = Failed(HttpResult::DataProcessingError, HttpFailure::BodyRejected, status,
                      transfer.overLimit ? "body larger than allowed" : error);
  } else {
    response =
        Failed(HttpResult::ConnectionError,
               transfer.answered ? HttpFailure::CutShort : HttpFailure::NoAnswer, status, error);
  }
  HttpRequest::PostCompletion(transfer.request, std::move(response), *m_mainThread);

  // The handle leaves the multi handle before the erase, which destroys the transfer and cleans
  // the handle up. The reference is dead from then on, so the answer has to be posted earlier.
  curl_multi_remove_handle(m_multi, transfer.easy);
  std::erase_if(m_running, [&](const auto& owned) { return owned.get() == &transfer; });
}

}  // namespace Quorvel::Engine
