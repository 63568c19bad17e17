/*
 * Checks how events reach listeners on the shared bus: order, duplicates, changes made while a
 * post is running, payloads and exceptions. Ear components register member functions under a
 * string or an id, and each call appends to g_heard, so the order of that list is the order of
 * delivery. The list is global, and the fixture empties it before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/core/EventDispatcherExtension.h"

using namespace Quorvel;

namespace {

std::vector<std::string> g_heard;

struct Ear : Quorvel::Engine::Component {
  std::string tag;
  Ear* other = nullptr;
  void Hear(const std::any&) { g_heard.push_back(tag); }
  void HearAndLeave(const std::any&) {
    g_heard.push_back(tag);
    // Leaves while the post that called it is still running, which must not make the bus skip the
    // listener after it.
    RemoveListener(this, "e", &Ear::HearAndLeave);
  }
  void HearAndInvite(const std::any&) {
    g_heard.push_back(tag);
    if (other) RegisterListener(other, "e", &Ear::Hear);
  }
  // The cast throws std::bad_any_cast unless the payload holds a std::string, so a poster has to
  // wrap a literal in std::string.
  void HearPayload(const std::any& p) { g_heard.push_back(std::any_cast<std::string>(p)); }
};

class EventDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override { g_heard.clear(); }
  Ear* MakeEar(const std::string& tag) {
    auto* ear = Engine::GameObject::Create(tag)->AddComponent<Ear>();
    ear->tag = tag;
    return ear;
  }
  Engine::Runtime runtime;
};

TEST_F(EventDispatcherTest, ListenersRunInRegistrationOrderAndTwiceWhenRegisteredTwice) {
  Ear* a = MakeEar("a");
  Ear* b = MakeEar("b");
  RegisterListener(a, "e", &Ear::Hear);
  RegisterListener(b, "e", &Ear::Hear);
  RegisterListener(a, "e", &Ear::Hear);
  PostEvent("e");
  EXPECT_EQ(g_heard, (std::vector<std::string>{"a", "b", "a"}));
  g_heard.clear();
  // From a, b, a the last a is removed and a, b remains; taking the first match would leave b, a.
  RemoveListener(a, "e", &Ear::Hear);  // the most recent (a) entry goes
  PostEvent("e");
  EXPECT_EQ(g_heard, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventDispatcherTest, APostRunsOverTheListAsItWasWhenItBegan) {
  Ear* leaver = MakeEar("leaver");
  Ear* after = MakeEar("after");
  Ear* inviter = MakeEar("inviter");
  Ear* guest = MakeEar("guest");
  inviter->other = guest;
  RegisterListener(leaver, "e", &Ear::HearAndLeave);
  RegisterListener(inviter, "e", &Ear::HearAndInvite);
  RegisterListener(after, "e", &Ear::Hear);
  PostEvent("e");
  // The guest is registered during this post but waits for the next one, and the leaver's removal
  // does not cost the inviter its turn.
  EXPECT_EQ(g_heard, (std::vector<std::string>{"leaver", "inviter", "after"}));
  g_heard.clear();
  // Stops the inviter from registering the guest a second time.
  inviter->other = nullptr;
  PostEvent("e");
  EXPECT_EQ(g_heard, (std::vector<std::string>{"inviter", "after", "guest"}));
}

TEST_F(EventDispatcherTest, AnEmptyEntryIsDeletedByTheNextPostAndMadeAgainByARegistration) {
  Ear* a = MakeEar("a");
  RegisterListener(a, QVEventID::CoinChanged, &Ear::Hear);
  RemoveListener(a, QVEventID::CoinChanged, &Ear::Hear);
  auto* bus = EventDispatcher::Instance();
  // Removing the last listener leaves an empty entry behind; the post that finds it empty is what
  // deletes it.
  EXPECT_TRUE(bus->HasEntry(QVEventID::CoinChanged));
  PostEvent(QVEventID::CoinChanged);
  EXPECT_FALSE(bus->HasEntry(QVEventID::CoinChanged));
  RegisterListener(a, QVEventID::CoinChanged, &Ear::Hear);
  PostEvent(QVEventID::CoinChanged);
  EXPECT_EQ(g_heard, (std::vector<std::string>{"a"}));
}

TEST_F(EventDispatcherTest, StringAndIdRegistriesAreSeparateAndPayloadsArrive) {
  Ear* a = MakeEar("a");
  RegisterListener(a, "LoadSongSuccess", &Ear::HearPayload);
  PostEvent(QVEventID::LoadSongSuccess);  // nobody listens on the id
  PostEvent("LoadSongSuccess", std::string("payload"));
  EXPECT_EQ(g_heard, (std::vector<std::string>{"payload"}));
  // Removing what was never registered, and posting an unknown key, do nothing.
  RemoveListener(a, "never", &Ear::Hear);
  PostEvent("unknown");
}

TEST_F(EventDispatcherTest, AFailingListenerEndsThePostAndReachesThePoster) {
  struct Thrower : Engine::Component {
    void Fail(const std::any&) { throw std::runtime_error("listener failed"); }
  };
  auto* thrower = Engine::GameObject::Create("t")->AddComponent<Thrower>();
  Ear* after = MakeEar("after");
  RegisterListener(thrower, "e", &Thrower::Fail);
  RegisterListener(after, "e", &Ear::Hear);
  // The exception leaves PostEvent at the first listener, so the later one is not called.
  EXPECT_THROW(PostEvent("e"), std::runtime_error);
  EXPECT_TRUE(g_heard.empty());
}

TEST_F(EventDispatcherTest, DestroyingTheBusEmptiesItsRegistries) {
  Ear* a = MakeEar("a");
  RegisterListener(a, "e", &Ear::Hear);
  Engine::Destroy(&EventDispatcher::Instance()->gameObject());
  // This step carries out the destroy request, so the post below no longer finds the bus that held
  // the registration.
  runtime.Step(0.016f);
  PostEvent("e");  // a new, empty bus
  EXPECT_TRUE(g_heard.empty());
}

}  // namespace
