/*
 * Computes window coefficients one by one, mapping each index to an angle from 0 to 2π and
 * evaluating the chosen shape there.
 */
#include "engine/audio/FftWindow.h"

#include <cmath>
#include <numbers>

namespace Quorvel::Engine {

namespace {
// Sum of cosine terms a0 - a1 cos(x) + a2 cos(2x) - a3 cos(3x), the family most windows share.
double CosineSum(double x, double a0, double a1, double a2, double a3) {
  return a0 - a1 * std::cos(x) + a2 * std::cos(2 * x) - a3 * std::cos(3 * x);
}
}  // namespace

std::vector<float> MakeWindow(FftWindow type, int size) {
  std::vector<float> w(static_cast<std::size_t>(size));
  // Dividing by size - 1 puts the last coefficient at exactly 2π, which makes both ends match. A
  // size of 1 divides by 1 instead of 0.
  const double last = size > 1 ? size - 1 : 1;
  for (int n = 0; n < size; ++n) {
    const double x = 2 * std::numbers::pi * n / last;
    double value = 1;
    switch (type) {
      case FftWindow::Rectangle:
        value = 1;
        break;
      case FftWindow::Triangle:
        // For size 5 this gives 0, 0.5, 1, 0.5, 0.
        value = 1 - std::abs(2 * n / last - 1);
        break;
      case FftWindow::Hamming:
        // The ends are 0.54 - 0.46 = 0.08, not 0, and the centre is 1.
        value = CosineSum(x, 0.54, 0.46, 0, 0);
        break;
      case FftWindow::Hann:
        value = CosineSum(x, 0.5, 0.5, 0, 0);
        break;
      case FftWindow::Blackman:
        value = CosineSum(x, 0.42, 0.5, 0.08, 0);
        break;
      case FftWindow::BlackmanHarris:
        value = CosineSum(x, 0.35875, 0.48829, 0.14128, 0.01168);
        break;
    }
    w[static_cast<std::size_t>(n)] = static_cast<float>(value);
  }
  return w;
}

}  // namespace Quorvel::Engine
