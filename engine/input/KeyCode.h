#pragma once
// Keys the desktop build reads for its conveniences. The device back key arrives as Escape.

namespace Quorvel::Engine {

enum class KeyCode {
  Escape,
  Return,
  Space,
  Backspace,
  Tab,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Count
};

}  // namespace Quorvel::Engine
