/*
 * Chooses a theme for the current song, instantiates it and connects it to the scene, all in one
 * pass through Awake. Each scene reference is optional and is skipped when unset. A failed step
 * returns before anything is connected, so the receivers get either a complete theme or none.
 */
#include "game/scenery/ChangeThemeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/storage/Resources.h"
#include "game/chart/BoxSpawnerController.h"
#include "game/core/Common.h"
#include "game/core/LoadPoolingObject.h"
#include "game/gameplay/FerverTimeInUi.h"
#include "game/gameplay/GunBarrelController.h"
#include "game/gameplay/PlayerTriger.h"
#include "game/profile/GameManager.h"
#include "game/scenery/ThemeEffects.h"

namespace Quorvel {

void ChangeThemeController::Awake() {
  const int count = static_cast<int>(ThemesName.size());
  if (count == 0) return;
  int index = GameManager::Instance()->CurrentSong.ThemesID;
  // With three names, an id of 2 is kept, while -1 and 3 draw an index from 0 to 2.
  if (index < 0 || index >= count) index = Engine::Random::Range(0, count);
  m_valueCountOfTheme = index;
  const std::string path = m_themeFoderPath + "/" + ThemesName[static_cast<std::size_t>(index)];
  const Engine::Template* prefab = Engine::Resources::LoadTemplate(path);
  if (!prefab) {
    Common::LogWarningFormat("No theme at \"{}\": the game runs without one", path);
    return;
  }
  Engine::GameObject* object = Engine::Instantiate(*prefab, &transform());
  ThemeEffects* theme = object->GetComponent<ThemeEffects>();
  if (!theme) {
    Common::LogErrorFormat("The theme \"{}\" has no ThemeEffects on its root", path);
    return;
  }
  // Both fields are set only after the object and its ThemeEffects are found, so they are filled
  // together or stay empty together.
  m_mainTheme = object;
  m_themeData = theme;
  if (m_playerTriger) m_playerTriger->SetTheme(theme);
  if (m_loadPoolingObject) m_loadPoolingObject->LoadTheme(*theme);
  if (m_ferverTimeInUi) m_ferverTimeInUi->SetTheme(theme);
  if (m_MainCamera && m_BoxSpawnerController) {
    theme->LoadThemeRefecence(*m_MainCamera, *m_BoxSpawnerController);
  }
  // InitTheme runs after the theme has received the camera and road, and the gun gets the theme
  // only once it is initialised; keep this order.
  theme->InitTheme();
  if (m_gunbarrelControler) m_gunbarrelControler->SetIndexColor(*theme);
}

}  // namespace Quorvel
