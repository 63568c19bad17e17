// What the main-game HUD costs: drawing its pictures when the scene is built, and a frame of
// its effects while play shows a score change and a perfect combo.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/FontLibrary.h"
#include "game/core/MainGameController.h"
#include "game/gameplay/MainItemEffect.h"
#include "game/scenes/MainGameHud.h"
#include "game/scenes/MainGameHudArt.h"

namespace {

using namespace Quorvel;

void BM_DrawHudArt(benchmark::State& state) {
  Engine::FontLibrary fonts;
  for (auto _ : state) benchmark::DoNotOptimize(Tarvona::DrawHudArt(fonts));
}
BENCHMARK(BM_DrawHudArt)->Unit(benchmark::kMillisecond);

void BM_HudFrameWithScoreAndCombo(benchmark::State& state) {
  Engine::Runtime runtime;
  Tarvona::MainItemEffect* effect = nullptr;
  {
    Engine::Runtime::BuildScope scope;
    Engine::GameObject* root = Engine::GameObject::Create("MainGame");
    auto* controller = root->AddComponent<Tarvona::MainGameController>();
    auto* pool = root->AddComponent<Engine::ObjectPool>();
    effect = Tarvona::BuildMainGameHud(*root, *controller, *pool).effect;
  }
  runtime.Step(1.0f / 120);
  int combo = 0;
  for (auto _ : state) {
    effect->PointCaculate(10);
    effect->ShowCountOfComboEffect(++combo);
    runtime.Step(1.0f / 120);
  }
}
BENCHMARK(BM_HudFrameWithScoreAndCombo)->Unit(benchmark::kMicrosecond);

}  // namespace
