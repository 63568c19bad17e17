/*
 * Shows one background from a list and cross-fades to another when the scheme changes.
 * m_currentTheme links the two steps: InitFirstColor records the one shown, and StartChangeColor
 * fades that one out before it records the next. Awake must run first, because with a count of 0
 * no index is accepted. With a single background nothing is switched and only its size is
 * adjusted.
 */
#include "game/scenery/ChangeBackGroundManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenery/ChangeThemeConfig.h"
#include "game/scenery/FadeColorInObject.h"

namespace Quorvel {

namespace {

void SetBackgroundNativeSize(FadeColorInObject* background) {
  if (background && background->m_fadeImg) background->m_fadeImg->SetNativeSize();
}

}  // namespace

void ChangeBackGroundManager::Awake() { countArrayThemes = static_cast<int>(m_arrayThemes.size()); }

void ChangeBackGroundManager::InitFirstColor(int index) {
  // This comes before FitToScreen, which keeps the vertical offsets and replaces only the
  // horizontal ones.
  for (const auto& ref : m_arrayThemes) SetBackgroundNativeSize(ref.Get());
  if (countArrayThemes > 1 && index >= 0 && index < countArrayThemes) {
    // Only the scheme's background shows, at once.
    for (int i = 0; i < countArrayThemes; ++i) {
      FadeColorInObject* background = m_arrayThemes[static_cast<std::size_t>(i)].Get();
      if (background) background->gameObject().SetActive(i == index);
    }
    m_currentTheme = index;
    if (FadeColorInObject* shown = m_arrayThemes[static_cast<std::size_t>(index)].Get()) {
      shown->FadeIn(0);
    }
  }
  FitToScreen();
}

void ChangeBackGroundManager::FitToScreen() {
  const int width = Engine::Screen::width;
  // With whole pixel sizes the quotient is truncated: 1920 / 1080 gives 1 and the pictures are
  // stretched, while 2400 / 1080 gives 2 and they keep their native size.
  if (width <= 0 || Engine::Screen::height / width > 1) return;
  for (const auto& ref : m_arrayThemes) {
    if (!ref || !ref->m_fadeImg) continue;
    Engine::RectTransform& rect = ref->m_fadeImg->rectTransform();
    // Anchoring to both side edges and zeroing the x offsets makes the picture as wide as its
    // parent; the y offsets keep its height.
    rect.SetAnchors({0, 0.5f}, {1, 0.5f});
    rect.SetOffsetMin({0, rect.offsetMin().y});
    rect.SetOffsetMax({0, rect.offsetMax().y});
  }
}

void ChangeBackGroundManager::StartChangeColor(int index) {
  if (countArrayThemes <= 1 || index < 0 || index >= countArrayThemes) return;
  // m_currentTheme is not range-checked here, so whatever writes it must keep it within the list.
  if (FadeColorInObject* current = m_arrayThemes[static_cast<std::size_t>(m_currentTheme)].Get()) {
    current->FadeOut(ChangeThemeConfig::TimeChangeBackground);
  }
  if (FadeColorInObject* next = m_arrayThemes[static_cast<std::size_t>(index)].Get()) {
    next->gameObject().SetActive(true);
    next->FadeIn(ChangeThemeConfig::TimeChangeBackground);
  }
  m_currentTheme = index;
}

}  // namespace Quorvel
