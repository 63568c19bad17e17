/*
 * Lays out a whole chart on the road without playing it. RunLayout hands the chart text to the
 * sound manager, lets the main-game scene load and start, then drives the spawner by hand up to
 * the closing marker and reads the placed objects back from the road's children. FormatLayoutLine
 * prints one of them.
 */
#include "game/scenes/LayoutRun.h"

#include <fmt/format.h>

#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "game/audio/SoundManager.h"
#include "game/chart/BoxSpawner.h"
#include "game/chart/BoxSpawnerController.h"
#include "game/chart/JsonReader.h"
#include "game/core/GameLayerConfig.h"
#include "game/frontend/SceneID.h"
#include "game/gameplay/Box.h"
#include "game/scenes/GameScenes.h"

namespace Quorvel::Tarvona {

namespace {

// The layer decides first; the note type is looked at only for a box on none of the three special
// layers.
const char* KindOf(const Box& box) {
  switch (box.gameObject().layer()) {
    case GameLayerConfig::Layer_Prop:
      return "side";
    case GameLayerConfig::Layer_Switch_Box:
      return "gate";
    case GameLayerConfig::Layer_Gun_Machine_Box:
      return "long";
    default:
      return box.NoteData.NoteType == TypeOfData::NoteTypes::DynamicNote ? "moving" : "note";
  }
}

// Every object the spawner creates becomes the road's newest child, so the road's children are
// the objects in creation order.
std::vector<LayoutObject> ObjectsOnRoad(const Engine::GameObject& road, const JsonReader& reader) {
  std::vector<LayoutObject> objects;
  const auto& events = reader.Data.eventList;
  for (const auto& child : road.children()) {
    const Box* box = child->GetComponent<Box>();
    if (!box) continue;
    const Engine::Vector3 position = child->transform().position();
    LayoutObject object{box->IndexNote, KindOf(*box), 0,
                        position.x,     position.z,   box->ThisNoteColorType};
    // An index outside the event list leaves the pattern at 0 instead of reading past the end.
    if (box->IndexNote >= 0 && box->IndexNote < static_cast<int>(events.size())) {
      object.noteType = static_cast<int>(events[static_cast<std::size_t>(box->IndexNote)].NoteType);
    }
    objects.push_back(std::move(object));
  }
  return objects;
}

}  // namespace

LayoutReport RunLayout(const std::string& chartText, float frameTime) {
  LayoutReport report;
  Engine::Runtime runtime;
  RegisterGameScenes(runtime.Scenes());
  // Must be set before the scene starts, since the chart is read during the start.
  SoundManager::Instance()->SongDataString = chartText;
  runtime.Scenes().LoadScene(static_cast<int>(SceneID::MainGame));
  // The first frame loads the scene, the second starts it (the start events, the preload).
  runtime.Step(frameTime);
  runtime.Step(frameTime);

  auto* controller = Engine::FindObjectOfType<BoxSpawnerController>();
  auto* reader = Engine::FindObjectOfType<JsonReader>();
  if (!controller || !reader || !controller->ParentRoad) {
    report.refusal = "the main-game scene has no spawn controller, chart reader or road";
    return report;
  }
  report.accepted = reader->IsChartAccepted();
  report.refusal = reader->RefusalReason();
  if (!report.accepted) return report;

  const int last = static_cast<int>(reader->Data.eventList.size()) - 1;
  // The counter is static and already stands past the events placed by the preload, so the loop
  // carries on from there. With ten events last is 9 and index 8 is the final one placed; an empty
  // list gives -1 and places nothing.
  while (BoxSpawner::m_boxCouting < last) {
    controller->CreateNode(true);
    ++BoxSpawner::m_boxCouting;
  }
  report.objects = ObjectsOnRoad(*controller->ParentRoad, *reader);
  return report;
}

std::string FormatLayoutLine(const LayoutObject& object) {
  // Adding 0 turns a negative zero into zero, so equal layouts print equally.
  return fmt::format("{} {} {} {:.3f} {:.3f} {}", object.index, object.kind, object.noteType,
                     object.x + 0.0f, object.z + 0.0f, object.colour);
}

}  // namespace Quorvel::Tarvona
