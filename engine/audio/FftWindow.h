#pragma once
// Window functions of the spectrum analyser. The numbers are the ones scene data stores.

#include <vector>

namespace Quorvel::Engine {

enum class FftWindow {
  Rectangle = 0,
  Triangle = 1,
  Hamming = 2,
  Hann = 3,
  Blackman = 4,
  BlackmanHarris = 5,
};

// `size` coefficients, symmetric, peaking at the centre.
std::vector<float> MakeWindow(FftWindow type, int size);

}  // namespace Quorvel::Engine
