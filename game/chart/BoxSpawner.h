#pragma once
// Turns chart events into notes on the road. For the event at m_boxCouting it takes a note, side
// notes or a colour-change gate from the object pool, attaches them to the moving road, gives them
// a colour, an x from the event's pattern and the road distance its chart time gives. Before play
// it also pre-processes the chart: a dry run of the placement rules, then coherent patterns for
// dense runs and repairs after long notes and gates.
//
// Needs the chart reader, the spawn controller (road speed, lead-in, road clock), the road, the
// player, the spawn point and the pool wired by the scene. m_boxCouting must lie inside the chart
// list when a creation operation runs; outside it they do nothing. Main thread only.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/chart/GenerateAndSortNoteType.h"
#include "game/chart/TypeOfData.h"

namespace Quorvel::Engine {
class GameObject;
class ObjectPool;
}  // namespace Quorvel::Engine

namespace Quorvel::Tarvona {

class Box;
class BoxSpawnerController;
class ChangeGameSpeed;
class GunBarrelController;
class JsonReader;
class KeySpawner;

class BoxSpawner : public Engine::Component {
 public:
  using NoteDataModel = TypeOfData::NoteDataModel;
  using NoteTypes = TypeOfData::NoteTypes;

  static inline int m_boxCouting = 0;  // index of the next chart event to create

  // Set in the scene.
  Engine::Ref<BoxSpawnerController> m_boxSpawnerController;
  Engine::Ref<ChangeGameSpeed> m_changeGameSpeed;  // endless loops push notes further out
  Engine::Ref<JsonReader> m_jsonReader;
  Engine::Ref<Engine::ObjectPool> m_objectPool;
  Engine::Ref<Engine::GameObject> m_posCreateBox;  // spawn point: its y and rotation are used
  Engine::Ref<Engine::GameObject> ParentRoad;
  Engine::Ref<Engine::GameObject> PlayerPosition;
  // Its colour is the colour of new notes; its theme slots colour the gates.
  Engine::Ref<GunBarrelController> m_gunBarrelController;
  Engine::Ref<KeySpawner> m_keySpawner;  // puts a key on an occasional main note

  // Notes and side notes on the road in creation order; hit handling removes those it despawns.
  std::vector<Engine::Ref<Box>> m_listBoxSpawned;
  Engine::Ref<Box> m_curentBoxParameter;  // the latest main note
  int m_colorForCreateNote = 0;
  std::vector<int> m_indexColorTripbleBox;  // the two side colours of lane patterns
  int m_indexDoubleBox = 0;                 // lane of the single side note of a lane pattern
  Vector2Int m_indexTwoOfThreeLane{0, 0};
  float m_originalRoadPosition = 0;
  bool m_isChecking = false;  // the dry run: placement decides but creates nothing
  int m_limitZForStrainghtLine = 3;
  int m_limitZForDiagonalLine = 5;
  std::vector<std::vector<int>> m_arrayListNoteViolate;  // the dense runs of the last check
  std::vector<Engine::Vector3> m_listPosPreviewNote;     // the dry run's positions

  void InitializeBoxList();
  void CreateMainBox(bool isAppear);
  void CreateProp(bool isAppear);
  void CreateColorBox();
  void ReloadMoveBoxPosition();
  // After a continue: every listed note is untouchable for 0.1 s, notes still behind the player
  // go back to the pool, then the rest are live again.
  Engine::Coroutine IEReAvtiveNoteWhenResumeGame();
  void ResetCurrentNote();

  // The local position on the road at which noteData reaches the player when the road clock
  // reaches its time (plus the lead-in), half a frame early; randPos gives x and y.
  Engine::Vector3 ParseTimeNoteToZPosition(const Engine::Vector3& randPos,
                                           const NoteDataModel& noteData) const;
  // The x of the event at m_boxCouting under its pattern; lane patterns also create their side
  // notes (not during the dry run, where they give 0). A type outside the known ones gives 0.
  float GetXPositionCurrentBox(NoteTypes noteType);

  // The pre-processing before play; m_boxCouting is 0 afterwards.
  void CheckListDataEventViolate();

 private:
  std::vector<NoteDataModel>* Events() const;
  NoteDataModel* CurrentEvent() const;
  float RoadSpeed() const;
  int GunColor() const;
  Box* SpawnOnRoad(const std::string& item, int layer) const;
  void CreateDifferentBox(float posBox, int noteColorType, bool isAppear);

  float CompareBoxPosition(const NoteDataModel& event, const NoteDataModel& previous) const;
  float PlaceStraightLine(NoteDataModel& event, const NoteDataModel& previous);
  float PlaceThreeLaneRandom(NoteDataModel& event, const NoteDataModel& previous);
  void RebuildSideColours();
  float DistanceAfter(const NoteDataModel& event, const NoteDataModel& previous) const;
  float CreatePropWithStraingthLine(const NoteDataModel& event);

  void GenerateListPreviewNote(std::vector<NoteDataModel>& events);
  void FindDenseRuns(const std::vector<NoteDataModel>& events);
  void ExecuteListNoteViolate(std::vector<NoteDataModel>& events) const;
  static void ApplyRulesForListData(std::vector<NoteDataModel>& events);
};

}  // namespace Quorvel::Tarvona
