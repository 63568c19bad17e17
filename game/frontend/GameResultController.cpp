/*
 * Settles a finished game from the static counters of MainGameController and offers the ways on.
 * Start does all the sums in one pass: the gun's bonuses go into the score and the coins, the
 * results go to the profile and to tracking, and then the replay and next-song choices are set up.
 * The raised score is written back to MainGameController::Score, where the saving step picks it
 * up. The stars appear in a coroutine that runs on after Start has returned, and the button
 * handlers use the song kept by ShowNextSong or the current one.
 */
#include "game/frontend/GameResultController.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/core/MainGameController.h"
#include "game/frontend/HomeRoute.h"
#include "game/gameplay/GunInUse.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileManager.h"
#include "game/profile/QVPlayerPrefsDefine.h"
#include "game/services/TrackingEventName.h"
#include "game/services/TrackingManager.h"

namespace Quorvel {

namespace {

using Tarvona::MainGameController;

constexpr int kFullStars = 3;

// `percent` of `base`, rounded half to even as the bonuses are.
int PercentOf(int percent, int base) {
  // A half goes to the even neighbour: 50 percent of 5 is 2.5 and gives 2, while 50 percent of 7
  // is 3.5 and gives 4.
  return static_cast<int>(std::nearbyint(static_cast<float>(percent) / 100.0f *
                                         static_cast<float>(base)));
}

}  // namespace

int GameResultController::ScoreWithGunBonus(int score, const Tarvona::GunInUse& gun) {
  const auto bonus = gun.Bonus(TypeAtributeOfGun::TakeScore);
  return bonus ? score + PercentOf(*bonus, score) : score;
}

int GameResultController::CoinsEarned(int star, int coinCollected,
                                      const RemoteConfigDataModel& remote,
                                      const Tarvona::GunInUse& gun) {
  // The cast cuts only the collected part. Three stars at a rate of 10 and 7 coins at 0.5 give 30
  // + 3 = 33, and a 10 percent gun bonus then adds 3 for a total of 36.
  const int base = star * remote.StarToCoinRate +
                   static_cast<int>(remote.CoinCollectedRate * static_cast<float>(coinCollected));
  const auto bonus = gun.Bonus(TypeAtributeOfGun::TakeCoin);
  return bonus ? base + PercentOf(*bonus, base) : base;
}

// The order matters: ShowScore raises the score that SaveScore stores, and SaveScore runs before
// ShowReplay, which reads the song's stars from the profile. The gun is read once, so the score
// and the coins are worked out from the same record.
void GameResultController::Start() {
  MarkFirstResultsScreen();
  const Tarvona::GunInUse gun = Tarvona::GunInUse::Current();
  m_currentGunId = gun.Gun.GunID;
  m_currentGun = gun.Gun;
  m_gunLevel = gun.Level;
  ShowScore(gun);
  PayCoins(gun);
  SaveScore();
  ReportSongEnd();
  StartCoroutine(ShowStars());
  ShowNextSong();
  ShowReplay();
  GameManager::Instance()->ListenLastSong();
}

void GameResultController::OnDisable() { FirstTimeActionAfterPlayGame = false; }

void GameResultController::MarkFirstResultsScreen() {
  const char* key = QVPlayerPrefsDefine::FIRST_TIME_ACTON_AFTER_PLAY_GAME;
  // The stored mark outlives the process, so later runs on the device return here and leave the
  // flag false.
  if (Engine::PlayerPrefs::GetInt(key, 0) != 0) return;
  FirstTimeActionAfterPlayGame = true;
  Engine::PlayerPrefs::SetInt(key, 1);
}

void GameResultController::ShowScore(const Tarvona::GunInUse& gun) {
  if (Engine::Text* name = m_txtSongName.Get()) name->text = GameManager::Instance()->CurrentSong.Name;
  // The bonus is added in place, so a second call would add it again on top of the raised score.
  MainGameController::Score = ScoreWithGunBonus(MainGameController::Score, gun);
  if (Engine::Text* score = m_txtScore.Get()) score->text = std::to_string(MainGameController::Score);
}

void GameResultController::PayCoins(const Tarvona::GunInUse& gun) {
  const int coins = CoinsEarned(MainGameController::Star, MainGameController::CoinCollected,
                                GameManager::Instance()->RemoteConfigData(), gun);
  m_coinAdd = coins;
  if (Engine::Text* text = m_txtCoinAdd.Get()) text->text = "+" + std::to_string(coins);
  ProfileManager* profile = ProfileManager::Instance();
  // SetCoin takes the new balance, not the amount to add.
  profile->SetCoin(profile->Coin() + coins);
}

// The end-of-game bus post for the per-game counters belongs to the main-game controller: its
// listener lives in the main-game scene, which is gone by the time this screen starts.
void GameResultController::SaveScore() {
  // The score saved here already holds the gun's bonus.
  ProfileManager::Instance()->SaveSongScore({GameManager::Instance()->CurrentSong.ID,
                                             MainGameController::Score, MainGameController::Star});
}

void GameResultController::ReportSongEnd() {
  const SongDataModel& song = GameManager::Instance()->CurrentSong;
  // The share of notes below is an integer division, so 2 of 3 notes count as 66 percent.
  const int notes = MainGameController::SongNoteCount;
  // A game left before its chart was read has no notes to measure against.
  const int percent = notes > 0 ? MainGameController::NoteConsumed * 100 / notes : 0;
  TrackingManager* tracking = TrackingManager::Instance();
  tracking->LogSongEnd(song, percent, MainGameController::NoteConsumed,
                       MainGameController::ReasonDie);
  // Sent in addition to the song end, and judged by the stars of this game rather than by the best
  // record.
  if (MainGameController::Star >= kFullStars) tracking->LogSongCompleted(song);
}

Engine::Coroutine GameResultController::ShowStars() {
  // Limits the loop to the star objects set in the scene, so a higher star count can't index past
  // the list.
  const int shown = std::min<int>(MainGameController::Star,
                                  static_cast<int>(m_objStarsActive.size()));
  for (int i = 0; i < shown; ++i) {
    // An empty slot shows nothing but still takes its sound and its wait, so the rhythm stays the
    // same.
    if (Engine::GameObject* star = m_objStarsActive[static_cast<std::size_t>(i)].Get()) {
      star->SetActive(true);
      star->transform().SetLocalScale(Engine::Vector3(0.2f));
      // The growth takes 0.3 seconds, so with the default wait of 0.4 a star is at full size
      // before the next one appears.
      Engine::Tweens::Scale(star->transform(), Engine::Vector3(1), 0.3f)
          .SetEase(Engine::Ease::OutBack);
    }
    SoundManager::Instance()->PlaySound(SoundManager::STAR_TAKE, false);
    co_await Engine::WaitForSeconds(m_timeStarAppear);
  }
}

void GameResultController::ShowNextSong() {
  m_nextSongData = GameManager::Instance()->GetSongNextSong();
  if (Engine::GameObject* button = m_btnNextSong.Get()) button->SetActive(m_nextSongData.has_value());
}

void GameResultController::ShowReplay() {
  // The best record decides, so a song that once earned three stars keeps the full-star group
  // after a weaker game.
  const bool fullStars =
      ProfileManager::Instance()->GetStarOfSong(GameManager::Instance()->CurrentSong.ID) >=
      kFullStars;
  if (Engine::GameObject* below = m_objReplay[0].Get()) below->SetActive(!fullStars);
  if (Engine::GameObject* full = m_objReplay[1].Get()) full->SetActive(fullStars);
}

void GameResultController::LogFirstAction(const char* action) {
  if (!FirstTimeActionAfterPlayGame) return;
  TrackingManager::Instance()->LogEvent(TrackingEventName::FIRST_TIME_ACTION_AFTER_PLAY_GAME,
                                        std::string(action));
}

void GameResultController::OnButtonHome() {
  SoundManager::Instance()->PlayButtonSound();
  GoHome();
  // LogFirstAction depends on a flag that OnDisable clears, so in each button handler it has to
  // run before this component is disabled.
  LogFirstAction(TrackingEventParameterValue::HOME);
}

void GameResultController::OnButtonReplay() {
  SoundManager::Instance()->PlayButtonSound();
  SoundManager::Instance()->StopSong();
  GameManager::Instance()->PlaySong(GameManager::Instance()->CurrentSong,
                                    TrackingEventParameterValue::REPLAY);
  LogFirstAction(TrackingEventParameterValue::REPLAY);
}

void GameResultController::OnButtonNextSong() {
  // The song is empty before Start and when GameManager has no next song; the dereference below
  // relies on this check.
  if (!m_nextSongData) return;
  SoundManager::Instance()->PlayButtonSound();
  SoundManager::Instance()->StopSong();
  GameManager::Instance()->PlaySong(*m_nextSongData, TrackingEventParameterValue::NEXT_SONG);
  LogFirstAction(TrackingEventParameterValue::NEXT_SONG);
}

}  // namespace Quorvel
