/*
 * Flashes one glow group for a hit: its elements fade in, hold, and then the group fades out and
 * deactivates itself. Start sends every group through that same fade-out, so the glows begin
 * hidden.
 */
#include "game/scenery/ChangeBorderOnHitManager.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/ListAt.h"
#include "game/scenery/ChangeThemeConfig.h"
#include "game/scenery/ChangeTreeColorGroup.h"
#include "game/scenery/FadeColorInObject.h"

namespace Quorvel {

void ChangeBorderOnHitManager::Awake() {
  m_countOfTreeGroup = static_cast<int>(m_treeGroup.size());
}

void ChangeBorderOnHitManager::Start() {
  for (const auto& group : m_treeGroup) {
    if (group) group->FadeOutTreeGroup(ChangeThemeConfig::TimeChangeTree);
  }
}

void ChangeBorderOnHitManager::OnPlayerHitBox(int index) {
  const auto* group = Tarvona::ListAt(m_treeGroup, index);
  if (group && *group) StartCoroutine(Flash(*group));
}

// Takes the Ref by value because the coroutine outlives its caller, and tests it again after the
// waits. With the default times the fade-out begins 1 second after the hit.
Engine::Coroutine ChangeBorderOnHitManager::Flash(Engine::Ref<ChangeTreeColorGroup> group) {
  group->gameObject().SetActive(true);
  for (const auto& element : group->m_arrayTreeGroup) {
    if (element) element->FadeIn(m_timeIn);
  }
  co_await Engine::WaitForSeconds(m_timeIn);
  co_await Engine::WaitForSeconds(m_holdDuration);
  if (group) group->FadeOutTreeGroup(m_timeOut);
}

void ChangeBorderOnHitManager::StartChangeColor(int) {
  for (const auto& group : m_treeGroup) {
    if (!group) continue;
    for (const auto& element : group->m_arrayTreeGroup) {
      // This cuts a running flash short: the later group fade-out skips inactive elements, and the
      // next FadeIn activates them again.
      if (element) element->gameObject().SetActive(false);
    }
  }
}

}  // namespace Quorvel
