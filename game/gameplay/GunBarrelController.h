#pragma once
// The gun's look and colour. Its colour is the game's colour rule: notes come in the gun's
// colour and a colour-change gate changes it. It loads the gun model the profile names and
// shows it in the skin of its colour's theme slot, plays the model's "attack" at every shot (or,
// without a model, pulses the barrel sprite), spawns the coloured hit effect at the barrel, and
// runs a firing loop while a long note is held. Every visual part may be absent. Main thread
// only.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Quorvel {
class ThemeEffects;
}

namespace Quorvel::Engine {
class GameObject;
class ObjectPool;
class ParticleSystem;
class SpriteAnimator;
class SpriteRenderer;
}  // namespace Quorvel::Engine

namespace Quorvel::Tarvona {

class GunBarrelController : public Engine::Component {
 public:
  // Set in the scene.
  std::string m_animGunFilePath = "GunTarget";  // resource folder of gun models
  Engine::Ref<Engine::SpriteRenderer> m_spriteGunBarrel;  // pulses without a model; effects start here
  std::vector<std::string> m_arrayNameGunBarrel;          // model skins by theme colour slot
  // The barrel sprite's tint by theme colour slot, so the muzzle glows in the gun's colour.
  std::vector<Engine::Color> m_arrayColorGunBarrel;
  Engine::Ref<Engine::GameObject> m_gunParrent;  // parent of the loaded model
  Engine::Ref<Engine::ObjectPool> m_objectPool;

  int m_currentColor = -1;                    // 0..MaxColorBoxs once started
  std::vector<int> ListIndexColors{0, 1, 2};  // theme colour slot of each gun colour
  Engine::Ref<Engine::SpriteAnimator> m_gunSkeleton;  // the loaded model's animation, if any
  float time = 0.06f;                                 // seconds of the barrel pulse
  float scale = 0.06f;                                // uniform scale the pulse reaches

  void Start() override { Initialized(); }

  void Initialized();
  void SetIndexColor(ThemeEffects& inputData);
  void SwitchGuns();
  void OnBarrelHitBox();
  void GunEffect(int indexColor);
  void ShowCoinEffect();
  void StartEffectGunShootLoop();
  void EndEffectGunShootLoop();
  void GunEffectLoop();

  // The theme colour slot of a gun colour; the colour itself when the list has no entry.
  int ThemeColorSlot(int color) const;

 private:
  void LoadGunModel();
  void BarrelScale();
  void SpawnEffect(const std::string& item);

  std::vector<Engine::Ref<Engine::ParticleSystem>> m_listsEffectGunLoop;
  Engine::Ref<Engine::ParticleSystem> m_effectGunShortLoop;
  Engine::Vector3 m_currentScale{1, 1, 1};
  float m_gunDeltaShotTime = 0;
  float m_currentShotTime = 0;
};

}  // namespace Quorvel::Tarvona
