/*
 * Exercises a scrolling list that keeps views only for the rows near its viewport and reuses them
 * as it moves. The data source supplies the row count, the height of each row and a view for it;
 * the list turns a scroll position into the rows to show. Tests move it by position, by reload, by
 * drag and by wheel, then read the rows shown and the position. The position is 0 at the top and
 * grows towards later rows.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"

using namespace Quorvel::Engine;

namespace {

class Row : public ListViewCell {
 public:
  // Counts the refresh calls this view has received.
  int redraws = 0;
  void RefreshCellView() override { ++redraws; }
};

// 10,000 rows of 100 units; rows with an odd index are 150 units tall.
class Rows : public Component, public ListViewDataSource {
 public:
  const Template* prefab = nullptr;
  int count = 10000;
  int GetNumberOfCells(ListView&) override { return count; }
  // A pair of rows takes 250 units, so row 2k starts at 250 * k.
  float GetCellViewSize(ListView&, int dataIndex) override {
    return dataIndex % 2 ? 150.0f : 100.0f;
  }
  // Takes the view from the list instead of creating one, which is what lets rows that scrolled
  // away be used again.
  ListViewCell* GetCellView(ListView& list, int, int) override { return list.GetCellView(*prefab); }
};

class ListViewFixture : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    prefab = &Templates::Register("Tests/ListRow", [](GameObject& row) {
      row.AddComponent<RectTransform>();
      row.AddComponent<Image>()->color = {0.3f, 0.3f, 0.3f, 1};
      row.AddComponent<Row>();
    });
    GameObject* object = UIFactory::CreateElement("List", canvas->transform());
    UIFactory::Place(Rt(object), {0, 0}, {0, 0}, {360, 500});
    list = object->AddComponent<ListView>();
    source = object->AddComponent<Rows>();
    // Must be set before the list asks for its first view, since GetCellView dereferences it.
    source->prefab = prefab;
    list->SetDataSource(source);
    // Added before the first load, so positions may already hold entries when a test begins.
    list->scrollerScrolled.Add([this](ListView&, float t) { positions.push_back(t); });
    list->ReloadData(0);
    Frame();
  }
  // Recycled views still exist, so they count towards the total.
  std::size_t ViewsAlive() const { return list->activeCells().size() + list->recycledCellCount(); }
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (ListViewCell* cell : list->activeCells()) shown.push_back(cell->dataIndex);
    // Sorted so that the tests don't depend on the order in which the list holds its cells.
    std::sort(shown.begin(), shown.end());
    return shown;
  }

  const Template* prefab = nullptr;
  ListView* list = nullptr;
  Rows* source = nullptr;
  std::vector<float> positions;
};

TEST_F(ListViewFixture, TenThousandRowsKeepOnlyTheVisibleRowsAndASpareOnEachSide) {
  // 500 units show rows 0..3 (0, 100, 250, 350 start); one spare below.
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_NEAR(list->ContentSize(), 5000 * 100 + 5000 * 150, 1e-2f);
  EXPECT_NEAR(list->ScrollSize(), 1250000 - 500, 1e-2f);

  std::size_t mostAlive = 0;
  // Each jump is about 12,495 units, far more than the viewport, so the whole set of rows is
  // replaced. The number of views must still stay small.
  for (float p = 0; p <= 1.0f; p += 0.01f) {
    list->SetNormalizedScrollPosition(p);
    mostAlive = std::max(mostAlive, ViewsAlive());
  }
  EXPECT_LE(mostAlive, 8u);
  // Rows found under the list have to equal those it accounts for, or a view has been lost track
  // of.
  EXPECT_EQ(list->gameObject().GetComponentsInChildren<Row>(true).size(), ViewsAlive());

  list->SetScrollPosition(250 * 4000);  // row 8000 starts here
  // The viewport holds rows 8000 to 8003, which take 100 + 150 + 100 + 150 = 500 units, with one
  // spare above and one below.
  EXPECT_EQ(Shown(), (std::vector<int>{7999, 8000, 8001, 8002, 8003, 8004}));
  for (ListViewCell* cell : list->activeCells()) {
    const Rect r = cell->GetComponent<RectTransform>()->screenRect();
    if (cell->dataIndex == 8000) {
      // The list covers y from 0 to 500, so the first visible row touches its top edge.
      EXPECT_NEAR(r.yMax(), 500, 1e-2f);
    }
  }
}

TEST_F(ListViewFixture, ReloadAtANormalisedPositionAndReportEveryMove) {
  // Drops what the fixture's own load reported, so that exactly one report can be expected from
  // the reload.
  positions.clear();
  list->ReloadData(0.5f);
  EXPECT_NEAR(list->ScrollPosition(), (1250000 - 500) * 0.5f, 1);
  EXPECT_NEAR(list->NormalizedScrollPosition(), 0.5f, 1e-5f);
  ASSERT_EQ(positions.size(), 1u);
  EXPECT_NEAR(positions.back(), 0.5f, 1e-5f);

  // Three rows take 100 + 150 + 100 = 350 units of the 500, so any position is held at 0.
  source->count = 3;
  list->ReloadData(0.5f);  // shorter than the viewport: nothing to scroll
  EXPECT_EQ(list->ScrollPosition(), 0);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
  list->SetScrollPosition(1000);
  EXPECT_EQ(list->ScrollPosition(), 0);
  list->RefreshActiveCellViews();
  // The cast relies on the template adding a Row. One call each also shows that loading by itself
  // doesn't refresh the view.
  for (ListViewCell* cell : list->activeCells()) EXPECT_EQ(static_cast<Row*>(cell)->redraws, 1);
}

TEST_F(ListViewFixture, DragScrollsFlingCoastsAndTheEdgeSpringsBack) {
  ui->events().PointerDown(1, {180, 100});
  // The finger moves up 30 units per frame and the content follows it one to one, 300 in all. That
  // is 1800 units a second at release, which feeds the fling.
  for (int i = 1; i <= 10; ++i) {
    ui->events().PointerMove(1, {180, 100 + 30.0f * i});
    Frame();
  }
  const float dragged = list->ScrollPosition();
  EXPECT_NEAR(dragged, 300, 1e-3f);
  ui->events().PointerUp(1, {180, 400});
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_GT(list->ScrollPosition(), dragged + 100);  // it kept going
  const float coasted = list->ScrollPosition();
  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_LT(list->ScrollPosition() - coasted, 3000);
  // The slowdown has to end in an exact stop, not an ever smaller movement.
  EXPECT_EQ(list->velocity(), 0);

  list->SetScrollPosition(0);
  ui->events().PointerDown(1, {180, 400});
  // A drag may go past the end, unlike SetScrollPosition, which clamps. After release the list has
  // 2 s to return to exactly 0.
  ui->events().PointerMove(1, {180, 200});  // pulled down past the top
  EXPECT_LT(list->ScrollPosition(), 0);
  ui->events().PointerUp(1, {180, 200});
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_EQ(list->ScrollPosition(), 0);

  // A negative wheel movement goes towards later rows.
  ui->events().Scroll({180, 250}, {0, -2});
  EXPECT_NEAR(list->ScrollPosition(), 2 * list->scrollSensitivity, 1e-3f);
}

TEST_F(ListViewFixture, ADragThatStartsOnAButtonInARowScrollsWithoutClicking) {
  int clicks = 0;
  // Row 0 covers y from 400 to 500 at the top of the list, so the touches at 450 land on this
  // button.
  Button* button = list->activeCells().front()->gameObject().AddComponent<Button>();
  button->onClick.Add([&] { ++clicks; });
  ui->events().PointerDown(1, {180, 450});
  EXPECT_TRUE(button->pressed());
  // 30 units are enough to turn the press into a drag: the list takes over and the button lets go
  // without a click.
  ui->events().PointerMove(1, {180, 480});
  EXPECT_FALSE(button->pressed());
  ui->events().PointerUp(1, {180, 480});
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(list->ScrollPosition(), 0);
  // Brings the row back under the tap point, to show that the button still works after a cancelled
  // press.
  list->SetScrollPosition(0);
  Frame();
  Tap({180, 450});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
