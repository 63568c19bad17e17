/*
 * Turns anchors, pivot, size delta and anchored position into the Transform's local position, and
 * picks up moves made directly on the Transform. Sync reads such moves back and Apply writes the
 * layout out; setters run Sync before Apply, or an outside move would be lost. Sizes are computed
 * on demand up the parent chain, while positions are stored and refreshed before world-space
 * queries.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Quorvel::Engine {

RectTransform* RectTransform::ParentRect() const {
  GameObject* parent = gameObject().parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// The size delta is added to the anchored share of the parent: in a parent 200 wide, anchors 0 to
// 0.5 and a delta of 10 give 110, which a pivot of 0.5 places from -55 to 55.
Rect RectTransform::rect() const {
  Vector2 size = m_sizeDelta;
  if (const RectTransform* parent = ParentRect())
    size += parent->size() * (m_anchorMax - m_anchorMin);
  return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return {0, 0};
  const Rect p = parent->rect();
  const Vector2 anchor = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
  return p.min() + anchor * p.size();
}

// A local position that differs from the last one written was set from outside. With reference 50
// and 60 written, a tween to 75 makes the anchored position 25. The first call adopts the existing
// local position as the anchored one.
void RectTransform::Sync() {
  const Vector3 local = transform().localPosition();
  const Vector2 current{local.x, local.y};
  if (!m_initialised) {
    m_initialised = true;
    m_anchored = current;
    m_reference = {0, 0};
    m_written = current;
  } else if (current != m_written) {
    m_anchored = current - m_reference;
  }
}

void RectTransform::Apply() {
  m_reference = AnchorReference();
  m_written = m_reference + m_anchored;
  const Vector3 local = transform().localPosition();
  transform().SetLocalPosition({m_written.x, m_written.y, local.z});
}

void RectTransform::Refresh() {
  Sync();
  Apply();
}

Vector2 RectTransform::anchoredPosition() {
  Sync();
  return m_anchored;
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, m_anchorMax); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(m_anchorMin, v); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Sync();
  m_anchorMin = min;
  m_anchorMax = max;
  Apply();
}

void RectTransform::SetPivot(Vector2 v) {
  Sync();
  m_pivot = v;
  Apply();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  Sync();
  m_sizeDelta = v;
  Apply();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  // Needed even though the value is replaced next: it marks the element initialised, so a later
  // Sync does not adopt the whole local position as anchored.
  Sync();
  m_anchored = v;
  Apply();
}

Vector2 RectTransform::offsetMin() { return anchoredPosition() - m_sizeDelta * m_pivot; }

Vector2 RectTransform::offsetMax() {
  return anchoredPosition() + m_sizeDelta * (Vector2(1) - m_pivot);
}

// Moves the lower-left corner and leaves offsetMax alone. With delta 100, pivot 0.5 and anchored
// 20, the offsets are -30 and 70; setting -10 gives delta 80 and anchored 30, so the upper one
// stays 70.
void RectTransform::SetOffsetMin(Vector2 v) {
  const Vector2 change = v - offsetMin();
  m_sizeDelta -= change;
  m_anchored += change * (Vector2(1) - m_pivot);
  Apply();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 change = v - offsetMax();
  m_sizeDelta += change;
  m_anchored += change * m_pivot;
  Apply();
}

void RectTransform::Stretch(float inset) {
  SetAnchors({0, 0}, {1, 1});
  SetOffsetMin({inset, inset});
  SetOffsetMax({-inset, -inset});
}

void RectTransform::RefreshChain() const {
  std::vector<RectTransform*> chain;
  for (const RectTransform* rt = this; rt; rt = rt->ParentRect()) {
    chain.push_back(const_cast<RectTransform*>(rt));
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Refresh();
}

std::array<Vector2, 4> RectTransform::worldCorners() const {
  // The matrix below includes the ancestors' positions, so those must be current too.
  RefreshChain();
  const Rect r = rect();
  const Matrix4 m = transform().localToWorldMatrix();
  auto at = [&](float x, float y) {
    const Vector4 p = m * Vector4(x, y, 0, 1);
    return Vector2(p.x, p.y);
  };
  return {at(r.xMin(), r.yMin()), at(r.xMin(), r.yMax()), at(r.xMax(), r.yMax()),
          at(r.xMax(), r.yMin())};
}

Rect RectTransform::screenRect() const {
  const auto c = worldCorners();
  // Takes extremes over all four corners, because rotation can make any of them the lowest or
  // highest.
  const Vector2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
  const Vector2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
  return Rect::MinMax(lo, hi);
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screen) const {
  RefreshChain();
  const Vector4 p = transform().worldToLocalMatrix() * Vector4(screen, 0, 1);
  return {p.x, p.y};
}

// Tests in local space, so a rotated element is hit by its true shape and not its bounding box.
bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  return rect().Contains(ScreenToLocalPoint(screen));
}

}  // namespace Quorvel::Engine
