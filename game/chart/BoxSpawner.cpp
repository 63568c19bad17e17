/*
 * Puts single chart events on the moving road and brings the notes there back to life after a
 * continue. Each creation method reads the event at m_boxCouting, takes an object through
 * SpawnOnRoad and sets its local position from the event's time, so that the road's own movement
 * then carries it to the player. InitializeBoxList has to run before them, because positions are
 * measured from the road z it records. CreateMainBox leaves its x in a shared static that
 * CreateProp reads, and CreateColorBox sets the colour for the notes that follow it.
 */
#include "game/chart/BoxSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "game/chart/BoxSpawnerController.h"
#include "game/chart/JsonReader.h"
#include "game/core/GameLayerConfig.h"
#include "game/core/VessiqConfig.h"
#include "game/gameplay/ChangeGameSpeed.h"
#include "game/gameplay/Box.h"
#include "game/gameplay/ColorBoundary.h"
#include "game/gameplay/GunBarrelController.h"
#include "game/gameplay/KeySpawner.h"

namespace Quorvel::Tarvona {

using Engine::Vector3;
using Sorter = GenerateAndSortNoteType;

std::vector<TypeOfData::NoteDataModel>* BoxSpawner::Events() const {
  JsonReader* reader = m_jsonReader.Get();
  return reader ? &reader->Data.eventList : nullptr;
}

// The pointer leads into the reader's own vector, so it must not be kept across a change to that
// list.
TypeOfData::NoteDataModel* BoxSpawner::CurrentEvent() const {
  auto* events = Events();
  if (!events || m_boxCouting < 0 || m_boxCouting >= static_cast<int>(events->size())) {
    return nullptr;
  }
  return &(*events)[static_cast<std::size_t>(m_boxCouting)];
}

int BoxSpawner::GunColor() const {
  const GunBarrelController* gun = m_gunBarrelController.Get();
  return gun ? gun->m_currentColor : 0;
}

float BoxSpawner::RoadSpeed() const {
  const BoxSpawnerController* controller = m_boxSpawnerController.Get();
  return controller ? controller->m_RoadSpeed : 0;
}

// Drops the references without despawning the notes. The road's z is sampled here, so this has to
// follow the lead-in's shift of the road and precede the first placement.
void BoxSpawner::InitializeBoxList() {
  m_listBoxSpawned.clear();
  m_colorForCreateNote = GunColor();
  if (auto* road = ParentRoad.Get()) m_originalRoadPosition = road->transform().localPosition().z;
}

Vector3 BoxSpawner::ParseTimeNoteToZPosition(const Vector3& randPos,
                                             const NoteDataModel& noteData) const {
  const BoxSpawnerController* controller = m_boxSpawnerController.Get();
  const float delay = controller ? controller->m_delayStartGame : 0;
  const float playerZ = PlayerPosition ? PlayerPosition->transform().position().z : 0;
  const float halfFrame = 0.5f * Engine::Time::deltaTime * BoxSpawnerController::GamePlaySpeed;
  const ChangeGameSpeed* speed = m_changeGameSpeed.Get();
  // The road covers RoadSpeed units per second of road clock, so time times speed is the distance
  // to the player. With the player at 0, the road starting at z 20, speed 20, delay 1 and
  // StartTime 0.5, this gives -20 + 30 = 10, less the half frame. At clock 1.5 the road stands at
  // 20 - 30 = -10, which brings the note to 0.
  const float z = (playerZ - m_originalRoadPosition) +
                  (noteData.StartTime + delay - halfFrame) * RoadSpeed() +
                  (speed ? speed->DistanceChangeSongSpeed : 0);
  return {randPos.x, randPos.y, z};
}

// Returns nullptr when the pool, the spawn point or the object is lacking; an object without a Box
// goes straight back to the pool so that it is not lost. The spawn position is provisional:
// callers set a local position afterwards, which counts from the road because the parent is
// already set.
Box* BoxSpawner::SpawnOnRoad(const std::string& item, int layer) const {
  Engine::ObjectPool* pool = m_objectPool.Get();
  const Engine::GameObject* spawnPoint = m_posCreateBox.Get();
  if (!pool || !spawnPoint) return nullptr;
  Engine::GameObject* object =
      pool->Spawn(item, spawnPoint->transform().position(), spawnPoint->transform().rotation());
  if (!object) return nullptr;
  Box* box = object->GetComponent<Box>();
  if (!box) {
    pool->Despawn(object);
    return nullptr;
  }
  box->m_objectPool = pool;
  object->SetLayer(layer);
  if (auto* road = ParentRoad.Get()) object->transform().SetParent(&road->transform());
  return box;
}

void BoxSpawner::CreateMainBox(bool isAppear) {
  NoteDataModel* event = CurrentEvent();
  if (!event) return;
  Box* box = SpawnOnRoad(VessiqConfig::BoxName, GameLayerConfig::Layer_Main_Box);
  if (!box) return;
  m_curentBoxParameter = box;
  box->IsBoxCanAppear = isAppear;
  box->EnableNoteCollider();
  box->ResetBoxParamerterToOrigin();
  box->NoteData = *event;
  box->IndexNote = m_boxCouting;
  box->ThisNoteColorType = m_colorForCreateNote;
  box->SetImage(RoadSpeed());
  box->SetOriginLayer();
  const float x = GetXPositionCurrentBox(event->NoteType);
  const float spawnY = m_posCreateBox->transform().position().y;
  box->transform().SetLocalPosition(ParseTimeNoteToZPosition({x, spawnY, 0}, *event));
  // CreateProp places its side note relative to this x, so the main note of an event must be made
  // before its prop.
  Sorter::m_xOfCurentBox = x;
  KeySpawner* keys = m_keySpawner.Get();
  box->HasKey = keys && keys->CaculateSpawnKey(*box);
  m_listBoxSpawned.emplace_back(box);
}

void BoxSpawner::CreateProp(bool isAppear) {
  const NoteDataModel* event = CurrentEvent();
  if (!event || event->NoteType == NoteTypes::StrainghtLine ||
      event->NumOfProp != TypeOfData::PropTypes::One) {
    return;
  }
  const float x = VessiqConfig::RulesRandomPositionProp(Sorter::m_xOfCurentBox);
  const int color =
      VessiqConfig::RandomDifferentElements(0, VessiqConfig::MaxColorBoxs, {m_colorForCreateNote});
  CreateDifferentBox(x, color, isAppear);
}

// The side note takes the index and the chart time of the current event, so it shares both
// IndexNote and road distance with the main note. It leaves m_curentBoxParameter alone, which goes
// on pointing at the main note.
void BoxSpawner::CreateDifferentBox(float posBox, int noteColorType, bool isAppear) {
  const NoteDataModel* event = CurrentEvent();
  if (!event) return;
  Box* box = SpawnOnRoad(VessiqConfig::BoxName, GameLayerConfig::Layer_Prop);
  if (!box) return;
  box->IsBoxCanAppear = isAppear;
  box->ResetBoxParamerterToOrigin();
  box->IndexNote = m_boxCouting;
  box->ThisNoteColorType = noteColorType;
  box->SetImage(RoadSpeed());
  box->SetOriginLayer();
  const float spawnY = m_posCreateBox->transform().position().y;
  box->transform().SetLocalPosition(ParseTimeNoteToZPosition({posBox, spawnY, 0}, *event));
  m_listBoxSpawned.emplace_back(box);
}

// The gate is not entered in m_listBoxSpawned, so the walks over that list after a continue pass
// it by.
void BoxSpawner::CreateColorBox() {
  const NoteDataModel* event = CurrentEvent();
  if (!event) return;
  Box* gate = SpawnOnRoad(VessiqConfig::ColorBoundary, GameLayerConfig::Layer_Switch_Box);
  if (!gate) return;
  gate->NoteData = *event;
  // Its own event index, so that the broadcast disarming a hit note's event never reaches it.
  gate->IndexNote = m_boxCouting;
  // The gun's colour when the gate is made, not that of an earlier gate still on the road.
  const int color = VessiqConfig::RandomDifferentElements(0, 2, {GunColor()});
  // From here on main notes are created in the gate's new colour, although the gun changes only
  // later. When no gate could be spawned the method has already returned and the old colour stays.
  m_colorForCreateNote = color;
  gate->ThisNoteColorType = color;
  gate->IsBoxCanAppear = false;
  if (auto* boundary = gate->GetComponent<ColorBoundary>()) {
    const GunBarrelController* gun = m_gunBarrelController.Get();
    boundary->SwitchColor(gun ? gun->ThemeColorSlot(color) : color);
  }
  const float spawnY = m_posCreateBox->transform().position().y;
  gate->transform().SetLocalPosition(ParseTimeNoteToZPosition({0, spawnY, 0}, *event));
}

void BoxSpawner::ReloadMoveBoxPosition() {
  for (const auto& ref : m_listBoxSpawned) {
    Box* box = ref.Get();
    if (box && box->NoteData.NoteType == NoteTypes::DynamicNote) box->ResetPositionMoveNote();
  }
}

Engine::Coroutine BoxSpawner::IEReAvtiveNoteWhenResumeGame() {
  const float playerZ = PlayerPosition ? PlayerPosition->transform().position().z : 0;
  // Works on a copy, because notes can leave m_listBoxSpawned during the loop and during the wait,
  // which would invalidate an iterator into it.
  const std::vector<Engine::Ref<Box>> listed = m_listBoxSpawned;
  for (const auto& ref : listed) {
    Box* box = ref.Get();
    if (!box) continue;
    if (box->NoteData.NoteID == SoundType::SOUND_GUN_Machine) box->DisableNoteTrail();
    box->DisableCollider(box->IndexNote);
    // The margin of 2 spares notes that are just behind: with the player at 0, one at -1.5 stays
    // and one at -3 goes.
    if (box->transform().position().z < playerZ - 2) box->UnAtiveNote();
  }
  co_await Engine::WaitForSeconds(0.1f);
  for (const auto& ref : listed) {
    Box* box = ref.Get();
    // A live reference is not enough: a pooled object outlives its time on the road. Only notes
    // still listed after the wait are activated, so one that has gone back to the pool is not
    // switched on there.
    if (!box || std::find(m_listBoxSpawned.begin(), m_listBoxSpawned.end(), ref) ==
                    m_listBoxSpawned.end()) {
      continue;
    }
    if (box->NoteData.NoteID == SoundType::SOUND_GUN_Machine) box->EnableNoteTrail();
    box->ActiveNote();
  }
}

void BoxSpawner::ResetCurrentNote() { StartCoroutine(IEReAvtiveNoteWhenResumeGame()); }

}  // namespace Quorvel::Tarvona
