#pragma once
// Timed steps spread over frames, as C++20 coroutines run by the runtime:
//
//   Coroutine ShowBanner() {
//     co_await WaitForSeconds(0.4f);
//     Fade();
//     co_await NextFrame();
//     co_await OtherSteps();   // a nested coroutine runs to its end before this one goes on
//   }
//   StartCoroutine(ShowBanner());
//
// A started coroutine runs at once up to its first wait; waits end in the frame's coroutine
// step. A coroutine owned by a component stops (its frame is destroyed, nothing after the wait
// runs) when that component's object is deactivated or destroyed.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Quorvel::Engine {

class CoroutineScheduler;

// What the root of a running coroutine chain is waiting for.
struct CoroutineWait {
  enum class Kind { None, Frame, Seconds, Until } kind = Kind::None;
  double until = 0;  // Seconds: resume once Time::time has reached this
  std::function<bool()> condition;
};

struct CoroutineRoot {
  std::coroutine_handle<> current;  // innermost frame to resume
  CoroutineWait wait;
};

class [[nodiscard]] Coroutine {
 public:
  struct promise_type {
    CoroutineRoot* root = nullptr;
    std::coroutine_handle<> continuation;  // the awaiting parent, for a nested coroutine

    Coroutine get_return_object() {
      return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto& p = h.promise();
        if (p.continuation) {
          p.root->current = p.continuation;
          return p.continuation;
        }
        p.root->current = nullptr;  // the chain has finished
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine(Coroutine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
  Coroutine& operator=(Coroutine&& other) noexcept;
  ~Coroutine();

  // Awaiting a coroutine nests it: it starts at once and its caller resumes when it ends.
  bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    auto& p = m_handle.promise();
    p.root = parent.promise().root;
    p.continuation = parent;
    p.root->current = m_handle;
    return m_handle;
  }
  void await_resume() const noexcept {}

 private:
  friend class CoroutineScheduler;
  explicit Coroutine(Handle h) : m_handle(h) {}
  Handle Release() { return std::exchange(m_handle, nullptr); }
  Handle m_handle;
};

namespace Detail {
template <class P>
void SetWait(std::coroutine_handle<P> h, CoroutineWait wait) {
  CoroutineRoot* root = h.promise().root;
  root->current = h;
  root->wait = std::move(wait);
}
}  // namespace Detail

struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    Detail::SetWait(h, {CoroutineWait::Kind::Frame, 0, {}});
  }
  void await_resume() const noexcept {}
};

// Checked once per frame in the coroutine step; resumes the first frame it is true.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    Detail::SetWait(h, {CoroutineWait::Kind::Until, 0, condition});
  }
  void await_resume() const noexcept {}
};

double CoroutineNow();  // Time::time, kept out of this header's includes

template <class P>
void WaitForSeconds::await_suspend(std::coroutine_handle<P> h) const {
  Detail::SetWait(h, {CoroutineWait::Kind::Seconds, CoroutineNow() + seconds, {}});
}

}  // namespace Quorvel::Engine
