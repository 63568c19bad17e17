/*
 * Scrolls a column of rows by moving one content rectangle and keeping views for the rows near the
 * viewport. ReloadData measures the rows into arrays; Layout searches them, recycles views that
 * left the range and asks the source for those that entered, which can draw on GetCellView. Drags,
 * the wheel, flings and the spring all go through MoveTo. Setting a source loads nothing until
 * ReloadData is called.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/render/CameraMath.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace Quorvel::Engine {

namespace {
constexpr float kStopSpeed = 1;  // canvas units per second

// Spans the parent's width and hangs from its upper edge: top 110 and height 100 cover 110 to 210
// units down. The offset is negated because y points up.
void PlaceTopStretched(RectTransform& rt, float top, float height) {
  rt.SetAnchors({0, 1}, {1, 1});
  rt.SetPivot({0.5f, 1});
  rt.SetSizeDelta({0, height});
  rt.SetAnchoredPosition({0, -top});
}
}  // namespace

void ListView::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
  if (!GetComponent<RectMask>()) gameObject().AddComponent<RectMask>();
  if (!GetComponent<Image>()) {
    // Catches drags that start between rows.
    gameObject().AddComponent<Image>()->color = {0, 0, 0, 0};
  }
  container();
}

RectTransform& ListView::container() {
  if (!m_container) {
    GameObject* content = GameObject::Create("Content", &transform());
    m_container = content->AddComponent<RectTransform>();
    PlaceTopStretched(*m_container, 0, 0);
  }
  return *m_container;
}

void ListView::SetDataSource(ListViewDataSource* source) {
  m_source = source;
  auto* object = dynamic_cast<Object*>(source);
  // An empty m_sourceObject alone could mean either a plain source or a destroyed object, so the
  // kind is remembered.
  m_sourceIsObject = object != nullptr;
  m_sourceObject.Reset(object);
}

ListViewDataSource* ListView::dataSource() const {
  if (m_sourceIsObject && !m_sourceObject) return nullptr;
  return m_source;
}

float ListView::ViewportSize() const {
  const RectTransform* rt = GetComponent<RectTransform>();
  return rt ? rt->rect().height : 0;
}

float ListView::ContentSize() const {
  // The offsets already include paddingTop, so it is taken off here. With paddings 10 and 20,
  // spacing 5 and two rows of 50, the offsets are 10 and 65, rows is 105 and the content is 135.
  const float rows = m_sizes.empty() ? 0 : m_offsets.back() + m_sizes.back() - paddingTop;
  return paddingTop + rows + paddingBottom;
}

float ListView::ScrollSize() const { return std::max(0.0f, ContentSize() - ViewportSize()); }

float ListView::NormalizedScrollPosition() const {
  const float size = ScrollSize();
  return size > 0 ? Math::Clamp01(m_scroll / size) : 0;
}

void ListView::SetNormalizedScrollPosition(float t) {
  SetScrollPosition(Math::Clamp01(t) * ScrollSize());
}

void ListView::SetScrollPosition(float position) {
  m_velocity = 0;
  MoveTo(Math::Clamp(position, 0, ScrollSize()));
}

// Does not clamp, since drags and flings may pass an end and spring back later. Layout comes
// before the callback, so listeners see the views for the new position.
void ListView::MoveTo(float position) {
  const bool changed = position != m_scroll;
  m_scroll = position;
  Layout();
  if (changed) scrollerScrolled.Invoke(*this, NormalizedScrollPosition());
}

void ListView::Measure() {
  m_offsets.clear();
  m_sizes.clear();
  m_ends.clear();
  ListViewDataSource* source = dataSource();
  const int count = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
  m_offsets.reserve(static_cast<std::size_t>(count));
  m_sizes.reserve(static_cast<std::size_t>(count));
  float y = paddingTop;
  for (int i = 0; i < count; ++i) {
    // Negative heights count as 0, which keeps the arrays ascending for Layout's binary searches
    // as long as spacing is not negative.
    const float size = std::max(0.0f, source->GetCellViewSize(*this, i));
    m_offsets.push_back(y);
    m_sizes.push_back(size);
    m_ends.push_back(y + size);
    y += size + spacing;
  }
}

void ListView::ReloadData(float normalizedPosition) {
  for (ListViewCell* cell : std::vector<ListViewCell*>(m_active)) Recycle(cell);
  m_active.clear();
  Measure();
  m_velocity = 0;
  m_scroll = Math::Clamp01(normalizedPosition) * ScrollSize();
  Layout();
  scrollerScrolled.Invoke(*this, NormalizedScrollPosition());
}

void ListView::RefreshActiveCellViews() {
  for (ListViewCell* cell : m_active) cell->RefreshCellView();
}

// Reuses a waiting view whose identifier matches the template's name, or instantiates one. Nothing
// here resets a reused view's contents, so the source has to fill it again.
ListViewCell* ListView::GetCellView(const Template& prefab) {
  auto it = std::find_if(m_recycled.begin(), m_recycled.end(), [&](const ListViewCell* cell) {
    return cell->cellIdentifier == prefab.name;
  });
  if (it != m_recycled.end()) {
    ListViewCell* cell = *it;
    m_recycled.erase(it);
    return cell;
  }
  GameObject* object = Instantiate(prefab, &container().transform());
  auto* cell = object ? object->GetComponent<ListViewCell>() : nullptr;
  if (!cell) {
    Log::Error("ListView::GetCellView: template '" + prefab.path +
               "' has no ListViewCell component; add one to the row's root object");
    if (object) Destroy(object);
    return nullptr;
  }
  cell->cellIdentifier = prefab.name;
  return cell;
}

void ListView::Recycle(ListViewCell* cell) {
  cell->gameObject().SetActive(false);
  cell->dataIndex = cell->cellIndex = -1;
  m_recycled.push_back(cell);
}

void ListView::Layout() {
  RectTransform& content = container();
  PlaceTopStretched(content, -m_scroll, ContentSize());
  m_lastViewport = ViewportSize();
  const int count = static_cast<int>(m_sizes.size());
  int first = 0, last = -1;
  if (count > 0) {
    const float top = m_scroll, bottom = m_scroll + m_lastViewport;
    // Finds the first row ending below the viewport's top and the last row starting above its
    // bottom. Four rows of 100 with spacing 10 end at 100, 210, 320 and 430; at scroll 105 with a
    // viewport of 200 that gives rows 1 to 2, and one spare cell widens it to 0 to 3.
    first = static_cast<int>(std::upper_bound(m_ends.begin(), m_ends.end(), top) - m_ends.begin());
    last = static_cast<int>(std::lower_bound(m_offsets.begin(), m_offsets.end(), bottom) -
                            m_offsets.begin()) -
           1;
    first = std::max(0, first - spareCells);
    last = std::min(count - 1, last + spareCells);
  }
  std::vector<ListViewCell*> keep;
  std::vector<bool> shown(static_cast<std::size_t>(std::max(0, last - first + 1)), false);
  // Rows that leave are recycled before new ones are requested, so a view can move from one end to
  // the other in a single pass.
  for (ListViewCell* cell : m_active) {
    if (cell->dataIndex >= first && cell->dataIndex <= last) {
      keep.push_back(cell);
      shown[static_cast<std::size_t>(cell->dataIndex - first)] = true;
    } else {
      Recycle(cell);
    }
  }
  m_active = std::move(keep);
  ListViewDataSource* source = dataSource();
  for (int i = first; i <= last && source; ++i) {
    if (shown[static_cast<std::size_t>(i - first)]) continue;
    ListViewCell* cell = source->GetCellView(*this, i, i);
    // An empty row is not recorded, so the next layout that covers it asks the source again.
    if (!cell) continue;
    cell->dataIndex = cell->cellIndex = i;
    if (cell->transform().parent() != &content.transform()) {
      cell->transform().SetParent(&content.transform(), false);
    }
    m_active.push_back(cell);
  }
  for (ListViewCell* cell : m_active) {
    RectTransform* rt = cell->GetComponent<RectTransform>();
    if (!rt) rt = cell->gameObject().AddComponent<RectTransform>();
    const auto index = static_cast<std::size_t>(cell->dataIndex);
    PlaceTopStretched(*rt, m_offsets[index], m_sizes[index]);
    cell->gameObject().SetActive(true);
  }
}

float ListView::ToCanvasUnits(float pixels) {
  const float scale = container().transform().lossyScale().y;
  return scale != 0 ? pixels / scale : pixels;
}

void ListView::OnBeginDrag(const PointerEventData&) {
  m_dragging = true;
  m_velocity = 0;
  m_dragPending = 0;
}

void ListView::OnDrag(const PointerEventData& data) {
  float delta = ToCanvasUnits(data.delta.y);
  if (m_scroll < 0 || m_scroll > ScrollSize()) delta *= 0.5f;  // resistance past an end
  m_dragPending += delta;
  MoveTo(m_scroll + delta);
}

void ListView::OnEndDrag(const PointerEventData&) { m_dragging = false; }

void ListView::OnScroll(const PointerEventData& data) {
  SetScrollPosition(m_scroll - data.scrollDelta.y * scrollSensitivity);
}

void ListView::Update() {
  const float dt = Time::deltaTime;
  if (ViewportSize() != m_lastViewport) Layout();
  if (dt <= 0) return;
  if (m_dragging) {
    // Blends towards this frame's speed: 10 units in 0.02 s is 500 per second, taken at weight
    // 0.2. Frames without movement pull the velocity down, so holding still before release weakens
    // the fling.
    const float instant = m_dragPending / dt;
    m_velocity += (instant - m_velocity) * std::min(1.0f, dt * 10);
    m_dragPending = 0;
    return;
  }
  const float size = ScrollSize();
  if (m_scroll < 0 || m_scroll > size) {
    const float bound = m_scroll < 0 ? 0.0f : size;
    m_velocity = 0;
    float next = Math::SmoothDamp(m_scroll, bound, m_springVelocity, elasticity, 1e9f, dt);
    // Snapping the last half unit lets the list rest exactly on the bound, which ends the spring.
    if (std::abs(next - bound) < 0.5f) next = bound;
    MoveTo(next);
    return;
  }
  m_springVelocity = 0;
  if (!inertia || std::abs(m_velocity) < kStopSpeed) {
    m_velocity = 0;
    return;
  }
  // The power of dt makes the decay independent of frame rate: at 0.135, half a second leaves
  // about 0.37 of the speed however many frames it took.
  m_velocity *= std::pow(decelerationRate, dt);
  MoveTo(m_scroll + m_velocity * dt);
}

}  // namespace Quorvel::Engine
