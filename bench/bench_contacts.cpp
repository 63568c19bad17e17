// The trigger-contact pass of one frame with 300 moving colliders: a gun and a miss line at the
// near end of the road, and notes riding towards them that wrap round to the far end. The time
// per step includes moving the notes, a small part of it.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

using namespace Quorvel::Engine;

namespace {

constexpr int NoteCount = 298;
constexpr float RoadLength = 200;
constexpr float StepDistance = 0.5f;  // 30 units per second at 60 frames per second

void BM_ContactStep(benchmark::State& state) {
  Runtime runtime;
  PhysicsWorld& world = PhysicsWorld::Install(runtime);
  const int gunLayer = 8, lineLayer = 9, noteLayer = 10;
  world.IgnoreLayerCollision(noteLayer, noteLayer);
  world.IgnoreLayerCollision(gunLayer, lineLayer);

  GameObject* gun = GameObject::Create("gun");
  gun->SetLayer(gunLayer);
  gun->AddComponent<Collider>()->SetSize({1.2f, 1, 1});
  GameObject* line = GameObject::Create("line");
  line->SetLayer(lineLayer);
  line->transform().SetPosition({0, 0, -4});
  line->AddComponent<Collider>()->SetSize({12, 1, 1});

  std::vector<GameObject*> notes;
  for (int i = 0; i < NoteCount; ++i) {
    GameObject* note = GameObject::Create("note");
    note->SetLayer(noteLayer);
    note->transform().SetPosition({-2.5f + 2.5f * static_cast<float>(i % 3), 0,
                                   RoadLength * static_cast<float>(i) / NoteCount});
    note->AddComponent<Collider>();
    notes.push_back(note);
  }

  std::size_t contacts = 0;
  for (auto _ : state) {
    for (GameObject* note : notes) {
      Vector3 p = note->transform().position();
      p.z -= StepDistance;
      if (p.z < -10) p.z += RoadLength;
      note->transform().SetPosition(p);
    }
    world.Step(1.0f / 60);
    contacts += world.contactCount();
  }
  state.counters["colliders"] = static_cast<double>(world.colliderCount());
  state.counters["contacts/step"] =
      benchmark::Counter(static_cast<double>(contacts), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_ContactStep)->Unit(benchmark::kMicrosecond);
