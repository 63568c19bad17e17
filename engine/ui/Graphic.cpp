/*
 * Supplies what visible elements share: a rectangle, a hit test, the final colour and a textured
 * quad. The rectangle component is added on demand, so callers can rely on a reference.
 * AddLocalQuad moves corners from local to world space itself and appends them to the context's
 * list.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace Quorvel::Engine {

void Graphic::Awake() { rectTransform(); }

RectTransform& Graphic::rectTransform() {
  RectTransform* rt = GetComponent<RectTransform>();
  return rt ? *rt : *gameObject().AddComponent<RectTransform>();
}

// Despite being const, this can add the missing component to the object.
const RectTransform& Graphic::rectTransform() const {
  return const_cast<Graphic*>(this)->rectTransform();
}

bool Graphic::IsRaycastHit(Vector2 screen) const {
  return rectTransform().ContainsScreenPoint(screen);
}

// Opacities multiply: colour 1, tint 0.6 and context 0.5 give 0.3.
Color32 Graphic::DrawColor(const UIDrawContext& context) const {
  Color c = color * tint;
  c.a *= context.alpha;
  return ToColor32(c);
}

void Graphic::AddLocalQuad(UIDrawContext& context, const Rect& local, Vector2 uvMin, Vector2 uvMax,
                           Color32 c, const Texture2D* texture) const {
  if (c.a == 0 || local.width == 0 || local.height == 0) return;
  const Matrix4 m = transform().localToWorldMatrix();
  auto at = [&](float x, float y) {
    const Vector4 p = m * Vector4(x, y, 0, 1);
    return Vector2(p.x, p.y);
  };
  const Vector2 corners[4] = {at(local.xMin(), local.yMin()), at(local.xMin(), local.yMax()),
                              at(local.xMax(), local.yMax()), at(local.xMax(), local.yMin())};
  // Corners start at the bottom left and go by way of the top left; uvMin belongs to the top left,
  // so the bottom corners take uvMax.y.
  const Vector2 uvs[4] = {{uvMin.x, uvMax.y}, uvMin, {uvMax.x, uvMin.y}, uvMax};
  context.list.AddQuad(corners, uvs, c, texture, BlendMode::Alpha);
}

}  // namespace Quorvel::Engine
