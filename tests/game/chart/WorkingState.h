#pragma once
// The lane rules, pattern geometry and spawner keep working state for the whole process, as play
// does from game to game; tests start each case as a fresh process would.

#include "engine/core/Random.h"
#include "game/chart/BoxSpawner.h"
#include "game/chart/GenerateAndSortNoteType.h"
#include "game/core/MainGameState.h"
#include "game/core/VessiqConfig.h"

namespace Quorvel {

struct VessiqConfigProbe {
  static void Reset() {
    VessiqConfig::m_indexPosLeft = 0;
    VessiqConfig::m_indexPosRight = 0;
    VessiqConfig::m_typeSortFoward.clear();
  }
  static const std::vector<int>& Cycle() { return VessiqConfig::m_typeSortFoward; }
};

namespace Tarvona {

inline void StartAsFreshProcess(unsigned seed = 1) {
  Engine::Random::InitState(seed);
  VessiqConfigProbe::Reset();
  using G = GenerateAndSortNoteType;
  G::m_xOfCurentBox = 0;
  G::m_xOfLastBox = 0;
  G::m_indexTypeStrainghtLine = 0;
  G::indexFirstZicczacCount = 0;
  G::midCount = -1;
  G::m_countIndexZicZac = 0;
  G::m_countOfDiagonalLineStraingt = 0;
  G::m_m = 0;
  G::m_c = 0;
  BoxSpawner::m_boxCouting = 0;
  MainGameState::MainGamePlayState = MainGameState::GameState::None;
}

}  // namespace Tarvona
}  // namespace Quorvel
