#pragma once
// The results screen's driver. When the screen starts it turns the game's counters into the
// final score (with the gun's score bonus) and the coins earned (paid into the profile), saves
// the song's best score and stars, reports the game to analytics, reveals the stars one by one
// and offers home, replay or the next song. It computes once; every button leaves the screen.

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/profile/GunDataModel.h"
#include "game/profile/SongDataModel.h"

namespace Quorvel::Engine {
class GameObject;
class Text;
}  // namespace Quorvel::Engine

namespace Quorvel::Tarvona {
struct GunInUse;
}

namespace Quorvel {

struct RemoteConfigDataModel;

class GameResultController : public Engine::Component {
 public:
  // Set on the first results screen ever shown on the device; cleared when the screen goes
  // away, so only the first button pressed there is reported.
  static inline bool FirstTimeActionAfterPlayGame = false;

  // Set in the scene.
  Engine::Ref<Engine::Text> m_txtSongName;
  Engine::Ref<Engine::Text> m_txtScore;
  Engine::Ref<Engine::Text> m_txtCoinAdd;
  std::vector<Engine::Ref<Engine::GameObject>> m_objStarsActive;  // one per star
  Engine::Ref<Engine::GameObject> m_btnNextSong;
  // [0] shown while the song's best record has fewer than 3 stars, [1] once it has 3.
  std::array<Engine::Ref<Engine::GameObject>, 2> m_objReplay;
  float m_timeStarAppear = 0.4f;

  // The score raised by the gun's score bonus: its Value percent, rounded half to even.
  static int ScoreWithGunBonus(int score, const Tarvona::GunInUse& gun);
  // Star x StarToCoinRate plus the whole part of CoinCollectedRate x CoinCollected, raised by
  // the gun's coin bonus (its Value percent of that, rounded half to even).
  static int CoinsEarned(int star, int coinCollected, const RemoteConfigDataModel& remote,
                         const Tarvona::GunInUse& gun);

  // The coins this screen paid; none until it has started.
  std::optional<int> CoinAdd() const { return m_coinAdd; }
  const std::optional<SongDataModel>& NextSong() const { return m_nextSongData; }

  void Start() override;
  void OnDisable() override;

  void OnButtonHome();
  void OnButtonReplay();
  void OnButtonNextSong();

 private:
  void MarkFirstResultsScreen();
  void ShowScore(const Tarvona::GunInUse& gun);
  void PayCoins(const Tarvona::GunInUse& gun);
  void SaveScore();
  void ReportSongEnd();
  void ShowNextSong();
  void ShowReplay();
  Engine::Coroutine ShowStars();
  void LogFirstAction(const char* action);

  std::optional<SongDataModel> m_nextSongData;
  int m_currentGunId = 0;
  GunDataModel m_currentGun;
  int m_gunLevel = 0;
  std::optional<int> m_coinAdd;
};

}  // namespace Quorvel
