/*
 * Centres a root canvas on the screen and sizes its rectangle so that one canvas unit spans
 * scaleFactor pixels, leaving nested canvases untouched.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace Quorvel::Engine {

void Canvas::Awake() { rectTransform(); }

RectTransform& Canvas::rectTransform() {
  RectTransform* rt = GetComponent<RectTransform>();
  return rt ? *rt : *gameObject().AddComponent<RectTransform>();
}

float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  const float s = scaler ? scaler->scaleFactor() : 1.0f;
  // Refresh divides by this value, so a scale of zero or less falls back to 1.
  return s > 0 ? s : 1.0f;
}

bool Canvas::isRootCanvas() const {
  for (const GameObject* o = gameObject().parent(); o; o = o->parent()) {
    if (o->GetComponent<Canvas>()) return false;
  }
  return true;
}

void Canvas::Refresh() {
  if (!isRootCanvas()) return;
  const float s = scaleFactor();
  const Vector2 screen{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
  Transform& t = transform();
  t.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
  t.SetRotation(Math::Identity());
  const Transform* parent = t.parent();
  const Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1);
  // Dividing by the parent's scale cancels it: factor 2 under a parent scaled by 4 gives a local
  // 0.5, which is 2 in the world.
  t.SetLocalScale({s / parentScale.x, s / parentScale.y, 1});
  RectTransform& rt = rectTransform();
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetPivot({0.5f, 0.5f});
  // A screen 1080 pixels wide at factor 2 is 540 units wide.
  rt.SetSizeDelta(screen / s);
  rt.Refresh();
}

}  // namespace Quorvel::Engine
