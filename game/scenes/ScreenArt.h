#pragma once
// The look shared by the screens around play (results, loading): colours, the pictures drawn
// by code, and the few widget shapes they are built from. Built in code as a scene editor would
// hold them; the canvas is 1080 x 1920 units, portrait.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

namespace Quorvel::Engine {
class Button;
class Camera;
class GameObject;
class Image;
class Scene;
class Transform;
}  // namespace Quorvel::Engine

namespace Quorvel::ScreenArt {

inline const Engine::Color kInk{0.96f, 0.95f, 1.0f, 1};
inline const Engine::Color kMutedInk{0.68f, 0.66f, 0.86f, 1};
inline const Engine::Color kPanel{0.09f, 0.07f, 0.2f, 0.88f};
inline const Engine::Color kAccent{0.58f, 0.36f, 1.0f, 1};
inline const Engine::Color kPink{1.0f, 0.27f, 0.58f, 1};
inline const Engine::Color kCyan{0.2f, 0.84f, 1.0f, 1};
inline const Engine::Color kGold{1.0f, 0.8f, 0.22f, 1};

// Pictures made once per screen build and shared by its widgets.
struct Sprites {
  std::shared_ptr<Engine::Sprite> panel, pill, outline, circle, ring, glow, star, play, disc, cross;
  static std::shared_ptr<const Sprites> Make();
};

// A camera that only paints the screen's background gradient.
Engine::Camera* BackgroundCamera(Engine::Scene& scene, Engine::Color top, Engine::Color bottom);
// The screen's canvas with a safe-area child, which is returned.
Engine::Transform& ScreenCanvas(const std::string& name);

Engine::Text* Label(Engine::Transform& parent, const std::string& text, int size, Engine::Color color,
                    Engine::Vector2 anchor, Engine::Vector2 at, Engine::Vector2 box,
                    Engine::Text::Anchor align = Engine::Text::Anchor::MiddleCenter);
Engine::Image* Picture(Engine::Transform& parent, std::shared_ptr<Engine::Sprite> sprite,
                       Engine::Color color, Engine::Vector2 anchor, Engine::Vector2 at,
                       Engine::Vector2 size, const std::string& name = "Image");
// A pill-shaped button with a bold label, anchored at the bottom centre.
Engine::Button* PillButton(Engine::Transform& parent, const Sprites& art, const std::string& label,
                           Engine::Color color, Engine::Vector2 at, Engine::Vector2 size);
// A gold coin: a disc with a darker rim and a shine.
Engine::GameObject* CoinIcon(Engine::Transform& parent, const Sprites& art, Engine::Vector2 anchor,
                             Engine::Vector2 at, float size);

}  // namespace Quorvel::ScreenArt
