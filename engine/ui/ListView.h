#pragma once
// A vertically scrolling list that keeps views alive only for the rows in sight (plus
// `spareCells` on each side). A data source gives the row count, each row's height and the view
// for a data index; it takes views from GetCellView(template), which hands back a recycled
// view of that template or makes a new one. Rows scroll by drag (with fling and an elastic
// edge) and by the mouse wheel. Scroll positions: the raw offset is canvas units from the top;
// the normalised one is 0 at the top and 1 at the bottom.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace Quorvel::Engine {

class ListView;
class RectTransform;
struct Template;

// Base of a row view. dataIndex and cellIndex are set by the list before the view is shown.
class ListViewCell : public Component {
 public:
  int dataIndex = -1;
  int cellIndex = -1;
  std::string cellIdentifier;  // the template the view was made from
  virtual void RefreshCellView() {}
};

class ListViewDataSource {
 public:
  virtual ~ListViewDataSource() = default;
  virtual int GetNumberOfCells(ListView& list) = 0;
  virtual float GetCellViewSize(ListView& list, int dataIndex) = 0;
  // A view for the row, or nullptr to leave the row empty.
  virtual ListViewCell* GetCellView(ListView& list, int dataIndex, int cellIndex) = 0;
};

class ListView : public Component, public DragHandler, public ScrollHandler {
 public:
  float spacing = 0;
  float paddingTop = 0;
  float paddingBottom = 0;
  int spareCells = 1;
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the fling speed left after one second
  float elasticity = 0.1f;          // seconds to spring back from past an end
  float scrollSensitivity = 90;     // canvas units per wheel notch
  // The list and its normalised position, after every change of position.
  Delegate<ListView&, float> scrollerScrolled;

  // A source that is an engine object is dropped once it is destroyed; any other source must
  // outlive the list or be cleared first.
  void SetDataSource(ListViewDataSource* source);
  ListViewDataSource* dataSource() const;

  // Asks the source for everything again and shows the rows at the normalised position.
  void ReloadData(float normalizedPosition = 0);
  void RefreshActiveCellViews();
  ListViewCell* GetCellView(const Template& prefab);

  float ScrollPosition() const { return m_scroll; }
  void SetScrollPosition(float position);
  float NormalizedScrollPosition() const;
  void SetNormalizedScrollPosition(float t);
  float ScrollSize() const;
  float ContentSize() const;
  float ViewportSize() const;
  float velocity() const { return m_velocity; }
  bool dragging() const { return m_dragging; }

  RectTransform& container();
  const std::vector<ListViewCell*>& activeCells() const { return m_active; }
  std::size_t recycledCellCount() const { return m_recycled.size(); }

  void Awake() override;
  void Update() override;
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  void OnScroll(const PointerEventData& data) override;

 private:
  void Measure();
  void Layout();
  void Recycle(ListViewCell* cell);
  void MoveTo(float position);
  float ToCanvasUnits(float pixels);

  ListViewDataSource* m_source = nullptr;
  Ref<Object> m_sourceObject;
  bool m_sourceIsObject = false;
  RectTransform* m_container = nullptr;
  std::vector<float> m_offsets;  // top of each row, from the top of the content
  std::vector<float> m_sizes;
  std::vector<float> m_ends;  // bottom of each row
  std::vector<ListViewCell*> m_active;
  std::vector<ListViewCell*> m_recycled;
  float m_scroll = 0;
  float m_velocity = 0;
  float m_springVelocity = 0;
  float m_dragPending = 0;
  float m_lastViewport = -1;
  bool m_dragging = false;
};

}  // namespace Quorvel::Engine
