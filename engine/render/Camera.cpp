/*
 * Converts points between world, camera, viewport and screen space for a perspective camera. World
 * points are first turned into camera space, then divided by depth; the reverse path multiplies by
 * depth again. Both directions share the field of view and the aspect ratio, so they must change
 * together.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/Screen.h"

namespace Quorvel::Engine {

namespace {
constexpr float kMinDepth = 1e-6f;
}

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* camera : FindObjectsOfType<Camera>()) {
    // Disabled cameras are skipped. The first enabled one is only remembered, so a tagged camera
    // later in the list still wins.
    if (!camera->enabled()) continue;
    if (camera->gameObject().tag == "MainCamera") return camera;
    if (!first) first = camera;
  }
  return first;
}

// A size of zero or less counts as unset and falls back to Screen, separately for width and
// height.
int Camera::pixelWidth() const { return m_pixelWidth > 0 ? m_pixelWidth : Screen::width; }
int Camera::pixelHeight() const { return m_pixelHeight > 0 ? m_pixelHeight : Screen::height; }

float Camera::aspect() const {
  return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(pixelHeight(), 1));
}

void Camera::SetPixelSize(int width, int height) {
  m_pixelWidth = width;
  m_pixelHeight = height;
}

Vector3 Camera::WorldToCameraPoint(const Vector3& world) const {
  return glm::inverse(transform().rotation()) * (world - transform().position());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 v = WorldToCameraPoint(world);
  const float tanHalf = std::tan(fieldOfView * 0.5f * Math::Deg2Rad);
  // Keeps the division finite for a point level with the camera while preserving its sign. The
  // depth returned below is the unchanged one, so a negative z still marks a point behind the
  // camera, whose x and y come out mirrored.
  const float z = std::abs(v.z) < kMinDepth ? std::copysign(kMinDepth, v.z) : v.z;
  // With a 90 degree field of view, aspect 2 and depth 10, x = 10 gives 10 / 20 = 0.5, which is
  // 0.75 across the viewport.
  const float nx = v.x / (z * tanHalf * aspect());
  const float ny = v.y / (z * tanHalf);
  return {(nx + 1) * 0.5f, (ny + 1) * 0.5f, v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const float tanHalf = std::tan(fieldOfView * 0.5f * Math::Deg2Rad);
  const float nx = viewport.x * 2 - 1, ny = viewport.y * 2 - 1;
  const Vector3 v{nx * viewport.z * tanHalf * aspect(), ny * viewport.z * tanHalf, viewport.z};
  return transform().position() + transform().rotation() * v;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 vp = WorldToViewportPoint(world);
  return {vp.x * pixelWidth(), vp.y * pixelHeight(), vp.z};
}

Vector3 Camera::ScreenToWorldPoint(float x, float y, float depthAlongForward) const {
  return ViewportToWorldPoint({x / static_cast<float>(pixelWidth()),
                               y / static_cast<float>(pixelHeight()), depthAlongForward});
}

Ray Camera::ScreenPointToRay(float x, float y) const {
  const Vector3 origin = transform().position();
  // Any positive depth gives the same direction; at 0 the point would coincide with the origin and
  // could not be normalised.
  return {origin, glm::normalize(ScreenToWorldPoint(x, y, 1) - origin)};
}

}  // namespace Quorvel::Engine
