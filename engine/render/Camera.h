#pragma once
// A perspective camera on its object's transform, looking along the transform's forward (+z)
// with its up (+y). Screen points are pixels of the render output, origin bottom-left, y up;
// depth is the distance along the camera's forward axis. The aspect ratio follows the output
// size (the render back end sets it; otherwise Screen's size is used).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace Quorvel::Engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
};

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  // The frame is cleared to a vertical ramp between these before the world is drawn.
  Color backgroundTop{0.05f, 0.05f, 0.12f, 1};
  Color backgroundBottom{0.12f, 0.05f, 0.2f, 1};
  // Cameras draw in increasing depth; later ones over earlier ones.
  float depth = 0;

  // The first active camera tagged "MainCamera", else the first active camera; nullptr if none.
  static Camera* main();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  void SetPixelSize(int width, int height);

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(float x, float y, float depth) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const {
    return ScreenToWorldPoint(screen.x, screen.y, screen.z);
  }
  // Viewport points are 0..1 across the output.
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Ray ScreenPointToRay(float x, float y) const;

  // World to camera space (x right, y up, z forward), without the transform's scale.
  Vector3 WorldToCameraPoint(const Vector3& world) const;

 private:
  int m_pixelWidth = 0;
  int m_pixelHeight = 0;
};

}  // namespace Quorvel::Engine
