#pragma once
// The gun's trigger: what the gun touches becomes a hit, a hold, a colour change, a pick-up or
// a wrong shot. A hit is graded by how far sideways the note was from the gun: within
// MaxLimitPerfect a perfect hit grows the combo, anything else resets it. Hits fill the fever
// meter; the hit that finds it full starts fever, during which hits score double. Touching a
// wrong-colour note halts the game and fails it with "wrong_shot". Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Quorvel {
class ThemeEffects;
}

namespace Quorvel::Tarvona {

class Box;
class GunBarrelController;
class KeySpawner;
class MainItemEffect;
class UIGameplay;

class PlayerTriger : public Engine::Component {
 public:
  // Offset between a hit and its chart time, recorded in debug mode only.
  static inline float SynsDelayWithSong = 0;
  static inline float DelaySongAndGun = 0;

  // Set in the scene.
  Engine::Ref<GunBarrelController> m_gunBarrelController;
  Engine::Ref<UIGameplay> m_uiGamePlay;
  Engine::Ref<MainItemEffect> m_mainItemEffect;
  Engine::Ref<KeySpawner> m_keySpawner;

  void SetTheme(ThemeEffects* input);
  bool IsTringerLongBox() const { return m_onTrigerStayed; }
  void ResetComboCounting() { m_comboCounting = 0; }
  int ComboCounting() const { return m_comboCounting; }
  // The longest run of perfect hits in this game.
  int LongestCombo() const { return m_longestCombo; }

  void OngitrerBox(Engine::Collider& other);
  void ComboExecute(float distance);
  void StopSoundSleam();

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Engine::Collider& other) override { OngitrerBox(other); }
  void OnTriggerExit(Engine::Collider& other) override;

 private:
  void HitNote(Box& box);
  void HoldLongNote(Box& box);
  // The long note held last, while it is still that note on the road.
  Box* HeldNoteStillOnRoad() const;
  Engine::Coroutine WrongShot();

  Engine::Ref<ThemeEffects> m_themeEffect;
  int m_comboCounting = 0;
  int m_longestCombo = 0;
  bool m_onTrigerStayed = false;
  Engine::Vector3 m_positionBoxTrailCollision{0};
  Engine::Ref<Box> m_currentBoxParamerterForTrail;
  int m_heldIndexNote = -1;  // the chart event of that note
};

}  // namespace Quorvel::Tarvona
