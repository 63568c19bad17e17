#pragma once
// The game's configuration while it runs: the remote values, the song being played and the
// back-key stack.

#include <functional>
#include <optional>
#include <vector>

#include "game/core/SingletonMono.h"
#include "game/profile/RemoteConfigDataModel.h"
#include "game/profile/SongDataModel.h"

namespace Quorvel {

class GameManager : public SingletonMono<GameManager> {
 public:
  using BackAction = std::function<void()>;

  // The current remote values; the built-in ones are loaded on first use.
  RemoteConfigDataModel& RemoteConfigData();
  void UpdateNewRemoteconfig(RemoteConfigDataModel newRemoteData);

  SongDataModel CurrentSong;

  // Back key: a stack whose top is the most recently added action. An action is identified by
  // the tag it was added with.
  void AddButtonBackAction(BackAction action, const void* tag = nullptr);
  void RemoveButtonBackAction(const void* tag = nullptr);
  void ExcuteButtonBackAction();
  void ClearButtonBackAction();
  std::size_t CountButtonBackAction() const { return m_executionQueue.size(); }

 private:
  struct TaggedAction {
    BackAction action;
    const void* tag;
  };
  void LoadLocalRemoteConfig(bool updateCurrentData);

  std::optional<RemoteConfigDataModel> m_remoteConfigData;
  std::vector<TaggedAction> m_executionQueue;
};

}  // namespace Quorvel
