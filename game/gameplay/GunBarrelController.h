#pragma once
// The gun's look and colour. Its colour is the game's colour rule: notes come in the gun's
// colour and a colour-change gate changes it. It shows the gun in the theme colour slot of its
// colour, pulses the barrel and spawns the coloured hit effect at every hit, and runs a firing
// loop while a long note is held. Every visual part may be absent. Main thread only.

#include <memory>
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
class MeshRenderer;
class ObjectPool;
class ParticleSystem;
struct Material;
}  // namespace Quorvel::Engine

namespace Quorvel::Tarvona {

class GunBarrelController : public Engine::Component {
 public:
  std::string m_animGunFilePath = "GunTarget";   // resource folder of gun models
  Engine::Ref<Engine::GameObject> m_gunBarrel;   // pulses at each shot; effects start here
  Engine::Ref<Engine::GameObject> m_gunParrent;  // parent of a loaded gun model
  // The gun body and its skins, indexed by theme colour slot.
  Engine::Ref<Engine::MeshRenderer> m_gunRenderer;
  std::vector<std::shared_ptr<Engine::Material>> m_arrayGunSkins;
  Engine::Ref<Engine::ObjectPool> m_objectPool;

  int m_currentColor = -1;                    // 0..MaxColorBoxs once started
  std::vector<int> ListIndexColors{0, 1, 2};  // theme colour slot of each gun colour
  float time = 0.06f;                         // seconds of the barrel pulse
  float scale = 0.06f;                        // uniform scale the pulse reaches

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
  void BarrelScale();
  void SpawnEffect(const std::string& item);

  std::vector<Engine::Ref<Engine::ParticleSystem>> m_listsEffectGunLoop;
  Engine::Ref<Engine::ParticleSystem> m_effectGunShortLoop;
  Engine::Vector3 m_currentScale{1, 1, 1};
  float m_gunDeltaShotTime = 0;
  float m_currentShotTime = 0;
};

}  // namespace Quorvel::Tarvona
