/*
 * Runs HttpClient against local addresses and checks how each request ends: result, failure kind,
 * status, body and progress. Send connects a request's callbacks to a Delivery, StepUntilAnswered
 * steps frames until the completion arrives, and ExpectDeliveredOnce checks the rules shared by
 * the outcomes: one completion, no progress after it, and callbacks only on the stepping thread
 * inside Runtime::Step. The callbacks hold the Delivery by reference, so it has to stay in place
 * while they can still run.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <thread>

#include "LoopbackServer.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Network.h"

using namespace Quorvel::Engine;

namespace {

using namespace std::chrono_literals;

// What a request delivered, and whether every delivery came on the stepping thread inside
// Runtime::Step.
struct Delivery {
  HttpResponse response;
  int completions = 0;
  std::vector<HttpProgress> progress;
  bool progressAfterCompletion = false;
  bool outsideStep = false;
};

class HttpClientTest : public ::testing::Test {
 protected:
  std::shared_ptr<HttpRequest> Send(const std::string& url, Delivery& delivery,
                                    HttpOptions options = {},
                                    std::function<void(HttpRequest&)> onEachProgress = {}) {
    // The progress callback needs the request, but Get returns it only after taking that callback.
    // The callback therefore holds a shared slot that is filled when Get returns, before any step
    // can report progress.
    auto request = std::make_shared<std::shared_ptr<HttpRequest>>();
    auto check = [this, &delivery] {
      // The thread check alone would miss a callback made directly inside Get, which runs on the
      // main thread but outside a step.
      if (!m_stepping || std::this_thread::get_id() != m_mainThread) delivery.outsideStep = true;
    };
    *request = m_http.Get(
        url,
        [&delivery, check](const HttpResponse& response) {
          check();
          delivery.response = response;
          ++delivery.completions;
        },
        [&delivery, check, request, onEachProgress](const HttpProgress& progress) {
          check();
          if (delivery.completions > 0) delivery.progressAfterCompletion = true;
          delivery.progress.push_back(progress);
          if (onEachProgress) onEachProgress(**request);
        },
        options);
    return *request;
  }

  // Steps frames until the answer is in, or 10 seconds have passed.
  void StepUntilAnswered(const Delivery& delivery) {
    // The deadline keeps a lost answer from hanging the run; completions then stays 0 and
    // ExpectDeliveredOnce reports it.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (delivery.completions == 0 && std::chrono::steady_clock::now() < deadline) {
      Step();
      std::this_thread::sleep_for(2ms);
    }
    for (int frame = 0; frame < 5; ++frame) Step();  // anything late would show now
  }

  Delivery Fetch(const std::string& path, HttpOptions options = {}) {
    Delivery delivery;
    auto request = Send(m_server.Url(path), delivery, options);
    StepUntilAnswered(delivery);
    return delivery;
  }

  void Step() {
    m_stepping = true;
    m_runtime.Step(1.0f / 60);
    m_stepping = false;
  }

  // Declared before the runtime and so destroyed after it: the server is still up while the client
  // shuts down.
  NetTest::LoopbackServer m_server;
  Runtime m_runtime;
  HttpClient& m_http = HttpClient::Install(m_runtime);
  std::thread::id m_mainThread = std::this_thread::get_id();
  bool m_stepping = false;
};

void ExpectDeliveredOnce(const Delivery& delivery) {
  EXPECT_EQ(delivery.completions, 1);
  EXPECT_FALSE(delivery.outsideStep) << "a callback ran outside the dispatch stage";
  EXPECT_FALSE(delivery.progressAfterCompletion);
}

TEST_F(HttpClientTest, ADownloadReportsProgressThenTheWholeBody) {
  const auto delivery = Fetch("/song.ogg");
  ExpectDeliveredOnce(delivery);
  EXPECT_EQ(delivery.response.result, HttpResult::Success);
  EXPECT_EQ(delivery.response.status, 200);
  // This must be fatal, since the loop below indexes the body up to its size.
  ASSERT_EQ(delivery.response.body.size(), NetTest::LoopbackServer::kSongSize);
  // The server sends eight pieces of 8192 bytes, each filled with its own letter from 'a' to 'h'.
  // A step of 4096 samples every piece twice; offset 8192, for instance, must hold 'b'.
  for (std::size_t offset = 0; offset < delivery.response.body.size(); offset += 4096) {
    ASSERT_EQ(delivery.response.body[offset], NetTest::LoopbackServer::Byte(offset)) << offset;
  }
  ASSERT_GE(delivery.progress.size(), 2u);
  for (std::size_t i = 0; i < delivery.progress.size(); ++i) {
    EXPECT_EQ(delivery.progress[i].total, NetTest::LoopbackServer::kSongSize);
    if (i > 0) {
      // Strictly greater: a repeated report of the same byte count would fail.
      EXPECT_GT(delivery.progress[i].received, delivery.progress[i - 1].received);
    }
  }
}

// One path of the test server and the response it must lead to. A status of 0 means that no
// response header arrived.
struct FailureCase {
  const char* path;
  HttpResult result;
  HttpFailure failure;
  long status;
  const char* body;
};

class HttpFailureTest : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpFailureTest, EndsWithTheRightStateOnTheMainThread) {
  const auto& expected = GetParam();
  HttpOptions options;
  // The stalling paths pause for 30 seconds, so this limit is what ends them, long before the 10
  // second deadline of StepUntilAnswered.
  options.idleTimeout = 300ms;
  const auto delivery = Fetch(expected.path, options);
  ExpectDeliveredOnce(delivery);
  EXPECT_EQ(delivery.response.result, expected.result);
  EXPECT_EQ(delivery.response.failure, expected.failure);
  EXPECT_EQ(delivery.response.status, expected.status);
  EXPECT_EQ(delivery.response.body, expected.body);
}

// "/moved" redirects to "/missing", so its 404 shows that the redirect was followed. "/stall-body"
// and "/cut" do send a header and some bytes: the status 200 is kept, but the partial body is
// expected to be dropped. A 404, by contrast, is a complete answer and keeps its body.
INSTANTIATE_TEST_SUITE_P(
    Answers, HttpFailureTest,
    ::testing::Values(
        FailureCase{"/missing", HttpResult::ProtocolError, HttpFailure::None, 404, "not found"},
        FailureCase{"/moved", HttpResult::ProtocolError, HttpFailure::None, 404, "not found"},
        FailureCase{"/stall", HttpResult::ConnectionError, HttpFailure::Timeout, 0, ""},
        FailureCase{"/stall-body", HttpResult::ConnectionError, HttpFailure::Timeout, 200, ""},
        FailureCase{"/cut", HttpResult::ConnectionError, HttpFailure::CutShort, 200, ""}),
    [](const auto& param) {
      // Test names may not contain slashes or hyphens, so "/stall-body" becomes "stallbody".
      std::string name = param.param.path + 1;
      std::erase(name, '-');
      return name;
    });

TEST_F(HttpClientTest, ABodyOverTheLimitIsADataProcessingError) {
  HttpOptions options;
  // The song has 65536 bytes, far over this limit.
  options.maxBodyBytes = 1000;
  const auto delivery = Fetch("/song.ogg", options);
  ExpectDeliveredOnce(delivery);
  EXPECT_EQ(delivery.response.result, HttpResult::DataProcessingError);
  EXPECT_EQ(delivery.response.failure, HttpFailure::BodyRejected);
}

TEST_F(HttpClientTest, ARefusedConnectionIsAConnectionErrorWithoutAnswer) {
  // A port that was free a moment ago and has no listener now.
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  // Zeroed, so the port is 0 and bind picks a free one; getsockname then reads which one it was.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t size = sizeof address;
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(probe);

  Delivery delivery;
  auto request =
      Send("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x", delivery);
  StepUntilAnswered(delivery);
  ExpectDeliveredOnce(delivery);
  EXPECT_EQ(delivery.response.result, HttpResult::ConnectionError);
  EXPECT_EQ(delivery.response.failure, HttpFailure::NoAnswer);
  EXPECT_EQ(delivery.response.status, 0);
}

TEST_F(HttpClientTest, OnlyHttpUrlsAreFetched) {
  Delivery delivery;
  // The empty body checked below shows that no local file was read through the client.
  auto request = Send("file:///etc/hostname", delivery);
  StepUntilAnswered(delivery);
  ExpectDeliveredOnce(delivery);
  EXPECT_EQ(delivery.response.result, HttpResult::ConnectionError);
  EXPECT_TRUE(delivery.response.body.empty());
}

TEST_F(HttpClientTest, AnAbortFromAProgressReportEndsTheDownloadAsAborted) {
  Delivery delivery;
  const auto start = std::chrono::steady_clock::now();
  // The abort comes from inside the first progress report, on the main thread. From then on no
  // further report may follow, hence exactly one entry in progress, and the bytes received so far
  // are not handed over.
  auto request = Send(m_server.Url("/slow"), delivery, {}, [](HttpRequest& r) { r.Abort(); });
  StepUntilAnswered(delivery);
  ExpectDeliveredOnce(delivery);
  EXPECT_EQ(delivery.response.result, HttpResult::ConnectionError);
  EXPECT_EQ(delivery.response.failure, HttpFailure::Aborted);
  EXPECT_TRUE(delivery.response.body.empty());
  EXPECT_EQ(delivery.progress.size(), 1u);
  EXPECT_TRUE(request->isDone());
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms) << "the body takes 2 s in full";
}

// Even when the whole body has already arrived, an abort before the answer is delivered wins.
TEST_F(HttpClientTest, AnAbortBeforeTheAnswerIsDeliveredAlwaysWins) {
  Delivery delivery;
  auto request = Send(m_server.Url("/missing"), delivery);
  // Gives the worker time to fetch the short answer while no frame is stepped, so the answer can
  // only wait for delivery when Abort is called.
  std::this_thread::sleep_for(200ms);
  request->Abort();
  StepUntilAnswered(delivery);
  ExpectDeliveredOnce(delivery);
  EXPECT_EQ(delivery.response.failure, HttpFailure::Aborted);
  EXPECT_TRUE(delivery.response.body.empty());
}

TEST_F(HttpClientTest, ForcedOfflineFailsWithoutSendingAndStillAnswersInTheDispatchStage) {
  Network::ForceOffline(true);
  Delivery delivery;
  auto request = Send(m_server.Url("/missing"), delivery);
  // Switched back before the first step, so the request must have taken the offline state at the
  // time of Get.
  Network::ForceOffline(false);
  // Even a failure known at once has to wait for the next step, so callers never see a callback
  // before Get has returned.
  EXPECT_EQ(delivery.completions, 0) << "answered inside Get";
  StepUntilAnswered(delivery);
  ExpectDeliveredOnce(delivery);
  EXPECT_EQ(delivery.response.result, HttpResult::ConnectionError);
  EXPECT_EQ(delivery.response.failure, HttpFailure::Offline);
}

TEST_F(HttpClientTest, ManyRequestsRunTogetherOnOneWorker) {
  // Sized up front because the callbacks keep references to the elements; growing the vector later
  // would move them.
  std::vector<Delivery> deliveries(4);  // within the test server's listen backlog
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (std::size_t i = 0; i < deliveries.size(); ++i) {
    requests.push_back(Send(m_server.Url(i % 2 ? "/song.ogg" : "/missing"), deliveries[i]));
  }
  // A step serves the whole client, so waiting for the first delivery also moves the others along.
  for (auto& delivery : deliveries) StepUntilAnswered(delivery);
  for (std::size_t i = 0; i < deliveries.size(); ++i) {
    ExpectDeliveredOnce(deliveries[i]);
    EXPECT_EQ(deliveries[i].response.status, i % 2 ? 200 : 404);
  }
}

// Ten frames of 5 ms let the request get under way, while the server holds its answer back for up
// to 30 seconds. The runtime then goes out of scope with the request still open. The counter and
// the server live outside that scope, so a late callback would be counted.
TEST(HttpClientLifetime, DestroyingTheClientDropsRequestsInFlight) {
  NetTest::LoopbackServer server;
  int answers = 0;
  {
    Runtime runtime;
    auto request = HttpClient::Install(runtime).Get(server.Url("/stall"),
                                                    [&](const HttpResponse&) { ++answers; });
    for (int frame = 0; frame < 10; ++frame) {
      runtime.Step(1.0f / 60);
      std::this_thread::sleep_for(5ms);
    }
  }
  EXPECT_EQ(answers, 0);
}

}  // namespace
