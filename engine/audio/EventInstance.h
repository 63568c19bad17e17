#pragma once
// One playable copy of an event, owned by its caller. Starting it again restarts it; destroying
// it stops it; Release lets what is sounding finish and then frees it. An instance of an unknown
// path is empty and every call on it does nothing. Must not outlive the AudioSystem.
// Main thread only.

#include <memory>
#include <string>

namespace Quorvel::Engine {

class Channel;
class EventSystem;

class EventInstance {
 public:
  EventInstance();
  ~EventInstance();
  EventInstance(EventInstance&& other) noexcept;
  EventInstance& operator=(EventInstance&& other) noexcept;

  bool valid() const { return m_system != nullptr; }
  const std::string& path() const { return m_path; }

  void Start();
  void Stop();
  void Release();
  // From Start until its sound ends or it is stopped.
  bool IsPlaying() const;

 private:
  friend class EventSystem;
  EventInstance(EventSystem& system, std::string path);

  EventSystem* m_system = nullptr;
  std::string m_path;
  std::unique_ptr<Channel> m_channel;
};

}  // namespace Quorvel::Engine
