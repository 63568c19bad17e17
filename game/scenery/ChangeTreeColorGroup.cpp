/*
 * Fades a list of faders as one and deactivates the group's object once they have finished. The
 * fade-out is a coroutine that waits exactly as long as the fades it started, so the object is not
 * switched off halfway.
 */
#include "game/scenery/ChangeTreeColorGroup.h"

#include "engine/core/GameObject.h"
#include "game/scenery/FadeColorInObject.h"

namespace Quorvel {

void ChangeTreeColorGroup::FadeInTreeGroup(
    const std::vector<Engine::Ref<FadeColorInObject>>& lastPosition, float time) {
  for (std::size_t i = 0; i < m_arrayTreeGroup.size(); ++i) {
    FadeColorInObject* element = m_arrayTreeGroup[i].Get();
    if (!element) continue;
    if (i < lastPosition.size() && lastPosition[i]) {
      element->transform().SetPosition(lastPosition[i]->transform().position());
    }
    element->FadeIn(time);
  }
}

void ChangeTreeColorGroup::FadeOutTreeGroup(float time) {
  if (!gameObject().activeSelf()) return;
  StartCoroutine(FadeOutThenDisable(time));
}

Engine::Coroutine ChangeTreeColorGroup::FadeOutThenDisable(float time) {
  for (const auto& ref : m_arrayTreeGroup) {
    FadeColorInObject* element = ref.Get();
    // FadeOut activates its object and starts at full opacity, so calling it on a hidden element
    // would make that element flash up.
    if (element && element->gameObject().activeInHierarchy()) element->FadeOut(time);
  }
  co_await Engine::WaitForSeconds(time);
  gameObject().SetActive(false);
}

void ChangeTreeColorGroup::DisableTreeGroup() { gameObject().SetActive(false); }

}  // namespace Quorvel
