#pragma once
// A ribbon behind a moving object: the object's world positions over the last `time`
// seconds, drawn as a strip that faces the camera, narrowing from startWidth to endWidth and
// coloured along its length (0 at the object, 1 at the oldest point).

#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"

namespace Quorvel::Engine {

class TrailRenderer : public Renderer {
 public:
  float time = 0.5f;
  float startWidth = 0.3f;
  float endWidth = 0;
  float minVertexDistance = 0.1f;
  Gradient colorGradient = Gradient::Between({1, 1, 1, 1}, {1, 1, 1, 0});
  bool emitting = true;
  BlendMode blend = BlendMode::Additive;

  void Clear();
  int positionCount() const { return static_cast<int>(m_points.size()); }

  void OnEnable() override;
  void LateUpdate() override;
  void Render(WorldBatch& batch) const override;

 private:
  struct Point {
    Vector3 position;
    double born = 0;
  };
  std::vector<Point> m_points;  // oldest first
};

}  // namespace Quorvel::Engine
