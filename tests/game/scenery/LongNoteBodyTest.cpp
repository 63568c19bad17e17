#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Resources.h"
#include "game/chart/TypeOfData.h"
#include "game/gameplay/Box.h"
#include "game/profile/GameManager.h"
#include "game/scenery/LongNoteBody.h"
#include "game/scenery/ThemeEffects.h"
#include "game/scenery/ThemeTemplates.h"

namespace Quorvel {
namespace {

constexpr float kRoadSpeed = 210;

// A theme's long note half a second long, its near end at `z`, as the spawner sets it up.
class LongNoteBodyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameManager::Instance()->RemoteConfigData().IsUseLowVersion = false;
    const std::string name = RegisterThemeTemplates().front();
    Engine::GameObject* theme =
        Engine::Instantiate(*Engine::Resources::LoadTemplate("Theme/" + name));
    note = Engine::Instantiate(*theme->GetComponent<ThemeEffects>()->ListTypeNotes[0].Prefabs);
    box = note->GetComponent<Tarvona::Box>();
    box->IsBoxCanAppear = false;
    box->ResetBoxParamerterToOrigin();
    box->NoteData.NoteID = SoundType::SOUND_GUN_Machine;
    box->NoteData.StartTime = 10;
    box->NoteData.EndTime = 10.5f;
    box->SetImage(kRoadSpeed);
    body = note->GetComponentInChildren<LongNoteBody>(true);
  }

  // The bar's reach along the road, or nothing when it is hidden.
  std::pair<float, float> Reach(float z) {
    note->transform().SetPosition({0, 0.5f, z});
    runtime.Step(1.0f / 60);
    const Engine::MeshRenderer* renderer = body->m_renderer.Get();
    if (!renderer->enabled() || !renderer->mesh) return {0, 0};
    float lo = 1e9f, hi = -1e9f;
    for (const Engine::Vector3& v : renderer->mesh->vertices) {
      const float world = body->transform().TransformPoint(v).z;
      lo = std::min(lo, world);
      hi = std::max(hi, world);
    }
    return {lo, hi};
  }

  Engine::Runtime runtime;
  Engine::GameObject* note = nullptr;
  Tarvona::Box* box = nullptr;
  LongNoteBody* body = nullptr;
};

TEST_F(LongNoteBodyTest, RunsFromTheHeadToTheFarEndAndIsUsedUpAtTheGun) {
  ASSERT_NE(body, nullptr);
  // The trigger box reaches half a unit behind the head and 0.5 s of road ahead of it.
  const float length = 0.5f + 0.5f * kRoadSpeed;
  const struct {
    float z;
    float nearZ, farZ;  // 0, 0 for hidden
  } cases[] = {
      {20, 20, 20 + length},
      {-50, 0, -50 + length},  // held: the part past the gun is gone
      {-200, 0, 0},            // wholly past the gun
  };
  for (const auto& c : cases) {
    const auto [lo, hi] = Reach(c.z);
    EXPECT_NEAR(lo, c.nearZ, 0.05f) << "note at " << c.z;
    EXPECT_NEAR(hi, c.farZ, 0.05f) << "note at " << c.z;
  }
}

}  // namespace
}  // namespace Quorvel
