// One frame of the world drawn by the software renderer: 300 boxes on a road and 2,000
// particles, at the portrait output size.

#include <benchmark/benchmark.h>

#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"

using namespace Quorvel::Engine;

namespace {

void BuildScene() {
  Runtime::BuildScope build;
  GameObject* cam = GameObject::Create("Main Camera");
  cam->transform().SetPosition({0, 6, -8});
  cam->transform().SetEulerAngles({22, 0, 0});
  cam->AddComponent<Camera>();

  GameObject* road = GameObject::Create("Road");
  road->transform().SetPosition({0, 0, 90});
  // The road gets a single material, while the boxes below get one each.
  auto* roadRenderer = road->AddComponent<MeshRenderer>();
  roadRenderer->mesh = Mesh::Plane(8, 200, 40);
  roadRenderer->material = Material::Create({0.1f, 0.1f, 0.18f, 1});

  const auto mesh = Mesh::Box({1.2f, 0.6f, 0.6f});
  const Color colors[3] = {{1, 0.2f, 0.4f, 1}, {0.2f, 0.8f, 1, 1}, {1, 0.85f, 0.2f, 1}};
  for (int i = 0; i < 300; ++i) {
    GameObject* box = GameObject::Create("Box");
    // Integer division puts three boxes in a row: i % 3 picks x from -2.5, 0 and 2.5, and i / 3
    // the row, 1.8 apart in z. Box 299 lands in row 99, at x 2.5 and z 2 + 99 * 1.8 = 180.2.
    box->transform().SetPosition({-2.5f + 2.5f * (i % 3), 0.3f, 2.0f + (i / 3) * 1.8f});
    auto* renderer = box->AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    // The mesh is shared by all boxes but each has its own material. The colour follows i % 3, so
    // a lane has one colour.
    renderer->material = Material::Create(colors[i % 3]);
    renderer->material->emission = colors[i % 3];
    // Set after the colour is copied in, since that copy also overwrites alpha.
    renderer->material->emission.a = 0.3f;
  }

  GameObject* fx = GameObject::Create("Particles");
  fx->transform().SetPosition({0, 1, 20});
  auto* particles = fx->AddComponent<ParticleSystem>();
  particles->main.maxParticles = 2000;
  // A long lifetime, no speed and no continuous emission keep the load constant: the one burst at
  // time 0 fills maxParticles and nothing is added later.
  particles->main.startLifetime = 1000;
  particles->main.startSpeed = 0;
  particles->main.startSize = MinMax(0.2f, 0.6f);
  particles->shape.shapeType = ParticleSystem::ShapeType::Box;
  particles->shape.boxSize = {8, 4, 60};
  particles->emission.rateOverTime = 0;
  particles->emission.bursts = {{0, 2000}};
}

void BM_RenderFrameSoftware(benchmark::State& state) {
  Runtime runtime;
  RenderSystem& render = RenderSystem::Install(runtime, RenderDevice::CreateHeadless(720, 1280));
  BuildScene();
  // One step lets time pass so the burst can be emitted. The loop then calls only RenderFrame, so
  // game time stands still and stepping the scene is not part of the result.
  runtime.Step(1 / 60.0f);
  for (auto _ : state) render.RenderFrame();
  state.counters["triangles"] = static_cast<double>(render.stats().totalTriangles);
  state.counters["draw_calls"] = static_cast<double>(render.stats().drawCalls);
}
BENCHMARK(BM_RenderFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
