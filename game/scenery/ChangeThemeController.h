#pragma once
// Dresses the main game in a theme when it is created: the song's ThemesID picks one of
// ThemesName (a random one for -1 or an index beyond the list), the template at
// m_themeFoderPath + "/" + name is instantiated under this object, and the theme is handed to
// the hit detection, the pool, the fever meter, the camera and road, and the gun. A missing
// template leaves the game without a theme.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quorvel::Engine {
class Camera;
class GameObject;
}  // namespace Quorvel::Engine

namespace Quorvel::Tarvona {
class BoxSpawnerController;
class FerverTimeInUi;
class GunBarrelController;
class PlayerTriger;
}  // namespace Quorvel::Tarvona

namespace Quorvel {

class LoadPoolingObject;
class ThemeEffects;

class ChangeThemeController : public Engine::Component {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Camera> m_MainCamera;
  Engine::Ref<Tarvona::BoxSpawnerController> m_BoxSpawnerController;
  Engine::Ref<Tarvona::GunBarrelController> m_gunbarrelControler;
  Engine::Ref<Tarvona::PlayerTriger> m_playerTriger;
  Engine::Ref<LoadPoolingObject> m_loadPoolingObject;
  Engine::Ref<Tarvona::FerverTimeInUi> m_ferverTimeInUi;
  std::vector<std::string> ThemesName;
  std::string m_themeFoderPath = "Theme";

  Engine::Ref<ThemeEffects> m_themeData;
  Engine::Ref<Engine::GameObject> m_mainTheme;
  int m_valueCountOfTheme = 0;

  void Awake() override;
};

}  // namespace Quorvel
