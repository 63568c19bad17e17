#pragma once
// The layout of a UI element inside its parent's rectangle: anchors (fractions of the parent
// rectangle), a pivot (fraction of its own), a size delta and an anchored position. The
// object's Transform stays the source of truth for position, scale and rotation, so ordinary
// moves and tweens work on UI elements; the anchored position is the pivot's offset from the
// anchor reference point, and it is kept when the parent's size changes.
// Under a canvas, world space is output pixels (origin bottom-left, y up).

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace Quorvel::Engine {

class RectTransform : public Component {
 public:
  Vector2 anchorMin() const { return m_anchorMin; }
  Vector2 anchorMax() const { return m_anchorMax; }
  Vector2 pivot() const { return m_pivot; }
  Vector2 sizeDelta() const { return m_sizeDelta; }
  Vector2 anchoredPosition();
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetAnchoredPosition(Vector2 v);

  // Corners relative to the anchors: lower-left and upper-right.
  Vector2 offsetMin();
  Vector2 offsetMax();
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // Fills the parent: anchors 0..1 and both offsets `inset` inwards.
  void Stretch(float inset = 0);

  // In local space: the pivot is the origin.
  Rect rect() const;
  Vector2 size() const { return rect().size(); }
  // Screen-space corners: bottom-left, top-left, top-right, bottom-right. Reading them lays
  // out this element and its ancestors first, so they are current after any change.
  std::array<Vector2, 4> worldCorners() const;
  // The axis-aligned screen rectangle around the corners.
  Rect screenRect() const;
  bool ContainsScreenPoint(Vector2 screen) const;
  Vector2 ScreenToLocalPoint(Vector2 screen) const;

  // Re-reads the transform (a move made outside this class changes the anchored position)
  // and re-applies the layout against the parent's current rectangle.
  void Refresh();

 private:
  RectTransform* ParentRect() const;
  // Layout is a cache of the transform: refreshing it does not change what the element is.
  void RefreshChain() const;
  Vector2 AnchorReference() const;
  void Sync();
  void Apply();

  Vector2 m_anchorMin{0.5f, 0.5f};
  Vector2 m_anchorMax{0.5f, 0.5f};
  Vector2 m_pivot{0.5f, 0.5f};
  Vector2 m_sizeDelta{100, 100};
  Vector2 m_anchored{0, 0};
  Vector2 m_reference{0, 0};  // anchor reference used by the last Apply
  Vector2 m_written{0, 0};    // local position written by the last Apply
  bool m_initialised = false;
};

}  // namespace Quorvel::Engine
