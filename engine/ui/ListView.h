#pragma once
// Virtualised list views: only the cells in view exist, each bound to one item of a data list and to a
// context shared by the view and its cells; cells scrolled out are reused for the items scrolled in.
//
// The plain form (ListView, ListCell) places cells along a normalised axis: the item at view position
// x rests at ScrollOffset, neighbours CellInterval apart; a cell is shown while its normalised position
// lies in 0..1 (plus the view's margin), and gets UpdatePosition(normalised). With Loop the items
// repeat without end, so any position shows items (index modulo the count). The view follows whatever
// drives UpdatePosition, usually a Scroller's OnValueChanged.
//
// The rectangle form (ListRect, ListRectCell) lays cells of CellSize() out along the scroller's
// viewport with head and tail padding and spacing between them; it drives itself from the Scroller on
// its object, whose position then counts items from the head (position p scrolls p cells plus spacing,
// up to the end of the last cell). Cells get UpdatePosition(normalised, local): normalised 0 at the
// viewport's head edge (top or left), 1 at its tail; local the offset of the cell's centre from the
// viewport's centre towards the head (canvas units).
//
// Cells come from CellPrefab() (by default CellTemplate) or a copy of CellObject, created under
// CellContainer (by default the view's object), each needing a component deriving from the cell type.
// Template fields of both forms (read by LoadListViewFields of a concrete view): "CellTemplate":
// resource path, "CellContainer": child path, "CellInterval": 0..1 (0.2), "ScrollOffset" (0.5), "Loop":
// bool; rectangle form also "PaddingHead", "PaddingTail", "Spacing", "ReuseCellMarginCount": int.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/res/TemplateFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scroller.h"

namespace eng {

// Base of list contexts.
struct ListContext {
    virtual ~ListContext() = default;
};

template <class TItem, class TContext = ListContext>
class ListCell : public Component {
public:
    // The item index bound last (-1 before the first).
    int Index = -1;
    TContext* Context = nullptr;

    bool IsVisible() const { return GetGameObject()->ActiveSelf(); }
    virtual void SetVisible(bool visible) { GetGameObject()->SetActive(visible); }
    // Once, when the view created the cell.
    virtual void Initialize() {}
    // Whenever the cell is bound to an item (and on a refresh of the view).
    virtual void UpdateContent(const TItem& item) = 0;
    // At every change of the view's position while shown.
    virtual void UpdatePosition(float normalizedPosition) = 0;
};

template <class TItem, class TContext = ListContext>
class ListView : public Component {
public:
    using Cell = ListCell<TItem, TContext>;

    float CellInterval = 0.2f;
    float ScrollOffset = 0.5f;
    bool Loop = false;
    std::shared_ptr<const Template> CellTemplate;
    Handle<GameObject> CellObject;
    Transform* CellContainer = nullptr;

    TContext& Context() { return _context; }
    const TContext& Context() const { return _context; }
    const std::vector<TItem>& Items() const { return _items; }
    int DataCount() const { return static_cast<int>(_items.size()); }
    float CurrentPosition() const { return _position; }
    // Cells created so far (shown or waiting for reuse).
    const std::vector<Cell*>& Cells() const { return _cells; }

    // Replaces the items and binds the shown cells again.
    virtual void UpdateContents(std::vector<TItem> items) {
        _items = std::move(items);
        Refresh();
    }
    // Binds every shown cell again at the current position.
    void Refresh() {
        _rebind = true;
        UpdatePosition(_position);
    }
    // Shows the items around position and places their cells.
    virtual void UpdatePosition(float position);

protected:
    virtual std::shared_ptr<const Template> CellPrefab() const { return CellTemplate; }
    // Normalised room beyond each end of the view where cells are still shown.
    virtual float VisibleMargin() const { return 0; }
    void LoadListViewFields(TemplateFields& fields);
    // Keeps the settings (not the cells or items) in a clone.
    void CopyListViewTo(ListView& other) const {
        other.CellInterval = CellInterval;
        other.ScrollOffset = ScrollOffset;
        other.Loop = Loop;
        other.CellTemplate = CellTemplate;
        other._containerPath = _containerPath;
    }

private:
    Cell* CreateCell();

    TContext _context;
    std::vector<TItem> _items;
    std::vector<Cell*> _cells;
    float _position = 0;
    bool _rebind = true;
    bool _failed = false;
    std::string _containerPath;
};

template <class TItem, class TContext>
typename ListView<TItem, TContext>::Cell* ListView<TItem, TContext>::CreateCell() {
    if (_failed) return nullptr;
    if (!CellContainer && !_containerPath.empty()) CellContainer = GetTransform().TryFind(_containerPath);
    Transform* parent = CellContainer ? CellContainer : &GetTransform();
    GameObject* go = nullptr;
    if (auto prefab = CellPrefab())
        go = prefab->Instantiate(parent);
    else if (GameObject* proto = CellObject.Get())
        go = GameObject::Instantiate(*proto, parent);
    Cell* cell = nullptr;
    if (go)
        for (const auto& c : go->Components())
            if ((cell = dynamic_cast<Cell*>(c.get()))) break;
    if (!cell) {
        _failed = true;
        Log::Error("list view \"" + GetGameObject()->Name() +
                   "\": " + (go ? "the cell template has no cell component" : "no cell template"));
        if (go) Object::Destroy(go);
        return nullptr;
    }
    cell->Context = &_context;
    cell->SetVisible(false);
    Engine::SafeCall([&] { cell->Initialize(); }, "list cell initialisation");
    _cells.push_back(cell);
    return cell;
}

template <class TItem, class TContext>
void ListView<TItem, TContext>::UpdatePosition(float position) {
    if (!std::isfinite(position)) return;
    _position = position;
    int count = DataCount();
    struct Slot {
        int Index;
        float Position;
        Cell* Taken = nullptr;
    };
    std::vector<Slot> slots;
    float interval = CellInterval;
    if (count > 0 && interval > 1e-4f) {
        float margin = std::max(0.0f, VisibleMargin());
        float head = position - ScrollOffset / interval;  // the (fractional) item at normalised 0
        float first = std::ceil(head - margin / interval - 1e-4f);
        for (float k = first;; k += 1) {
            float at = (k - head) * interval;
            if (at > 1 + margin + 1e-4f || slots.size() > 10000) break;
            long long i = static_cast<long long>(k);
            if (Loop)
                i = ((i % count) + count) % count;
            else if (i < 0 || i >= count)
                continue;
            slots.push_back({static_cast<int>(i), at});
        }
    }
    // Cells keep their item when it stays in view; the others are reused.
    std::vector<bool> used(_cells.size(), false);
    for (Slot& s : slots)
        for (size_t c = 0; c < _cells.size(); ++c)
            if (!used[c] && _cells[c]->IsVisible() && _cells[c]->Index == s.Index && !_rebind) {
                used[c] = true;
                s.Taken = _cells[c];
                break;
            }
    for (Slot& s : slots) {
        if (s.Taken) continue;
        for (size_t c = 0; c < _cells.size() && !s.Taken; ++c)
            if (!used[c]) {
                used[c] = true;
                s.Taken = _cells[c];
            }
        if (!s.Taken) {
            s.Taken = CreateCell();
            if (!s.Taken) break;
            used.push_back(true);
        }
        s.Taken->Index = s.Index;
        s.Taken->SetVisible(true);
        const TItem& item = _items[static_cast<size_t>(s.Index)];
        Cell* cell = s.Taken;
        Engine::SafeCall([&] { cell->UpdateContent(item); }, "list cell content");
    }
    for (size_t c = 0; c < _cells.size(); ++c)
        if (!used[c] && _cells[c]->IsVisible()) _cells[c]->SetVisible(false);
    for (const Slot& s : slots)
        if (Cell* cell = s.Taken) Engine::SafeCall([&] { cell->UpdatePosition(s.Position); }, "list cell position");
    _rebind = false;
}

template <class TItem, class TContext>
void ListView<TItem, TContext>::LoadListViewFields(TemplateFields& fields) {
    fields.GetTemplate("CellTemplate", CellTemplate);
    if (fields.Get("CellContainer", _containerPath) && !fields.Object().GetTransform().TryFind(_containerPath))
        throw TemplateError("field \"CellContainer\": no child \"" + _containerPath + "\"");
    if (fields.Get("CellInterval", CellInterval) && !(CellInterval > 0 && CellInterval <= 1))
        throw TemplateError("field \"CellInterval\": expected a number above 0, at most 1");
    fields.Get("ScrollOffset", ScrollOffset);
    fields.Get("Loop", Loop);
}

// The rectangle form.

struct ListRectContext : ListContext {
    RectAxis ScrollDirection = RectAxis::Vertical;
    float ViewportSize = 0;  // canvas units along the scroll direction
    float CellSize = 0;
};

template <class TItem, class TContext = ListRectContext>
class ListRectCell : public ListCell<TItem, TContext> {
public:
    void UpdatePosition(float normalizedPosition) final {
        float viewport = this->Context ? this->Context->ViewportSize : 0;
        UpdatePosition(normalizedPosition, (0.5f - normalizedPosition) * viewport);
    }
    // By default places the cell's anchored position along the axis (vertical: y = local; horizontal:
    // x = -local), keeping the other coordinate.
    virtual void UpdatePosition(float normalizedPosition, float localPosition) {
        (void)normalizedPosition;
        RectTransform* rect = RectTransform::Of(*this->GetGameObject());
        if (!rect || !this->Context) return;
        Vector2 p = rect->AnchoredPosition();
        if (this->Context->ScrollDirection == RectAxis::Vertical)
            p.Y = localPosition;
        else
            p.X = -localPosition;
        rect->SetAnchoredPosition(p);
    }
};

template <class TItem, class TContext = ListRectContext>
class ListRect : public ListView<TItem, TContext> {
public:
    int ReuseCellMarginCount = 0;

    float PaddingHead() const { return _paddingHead; }
    float PaddingTail() const { return _paddingTail; }
    float Spacing() const { return _spacing; }
    // Each setter lays the list out again at once.
    void SetPaddingHead(float v) {
        _paddingHead = v;
        Relayout();
    }
    void SetPaddingTail(float v) {
        _paddingTail = v;
        Relayout();
    }
    void SetSpacing(float v) {
        _spacing = v;
        Relayout();
    }

    // Cell length along the scroll direction, canvas units.
    virtual float CellSize() const = 0;
    // The scroller driving the list: the one on its object.
    virtual Scroller* GetScroller() const { return this->GetGameObject()->template GetComponent<Scroller>(); }

    void UpdateContents(std::vector<TItem> items) override {
        Bind();
        ListView<TItem, TContext>::UpdateContents(std::move(items));
        Relayout();
    }
    // Recomputes the spacing of the cells and the scroller's range, and places the cells again.
    void Relayout();
    // Scrolls so that item index rests at alignment (0 head, 0.5 middle, 1 tail of the viewport).
    void ScrollTo(int index, float duration, Ease ease, float alignment = 0.5f, std::function<void()> onComplete = {}) {
        if (Scroller* s = GetScroller())
            s->ScrollTo(PositionOf(index, alignment), duration, ease, std::move(onComplete));
    }
    void JumpTo(int index, float alignment = 0.5f) {
        if (Scroller* s = GetScroller()) s->SetPosition(PositionOf(index, alignment));
    }
    // Scroller position at which item index rests at alignment (kept in range).
    float PositionOf(int index, float alignment) const;

protected:
    void Start() override {
        Bind();
        Relayout();
    }
    void OnDestroy() override {
        if (Scroller* s = _bound.Get()) s->OnValueChanged.RemoveListener(_listener);
    }
    float VisibleMargin() const override {
        float v = this->Context().ViewportSize;
        if (!(v > 0)) return 0;
        return (CellSize() / 2 + static_cast<float>(std::max(0, ReuseCellMarginCount)) * (CellSize() + _spacing)) / v;
    }
    void LoadListRectFields(TemplateFields& fields) {
        this->LoadListViewFields(fields);
        fields.Get("PaddingHead", _paddingHead);
        fields.Get("PaddingTail", _paddingTail);
        fields.Get("Spacing", _spacing);
        fields.Get("ReuseCellMarginCount", ReuseCellMarginCount);
    }
    void CopyListRectTo(ListRect& other) const {
        this->CopyListViewTo(other);
        other.ReuseCellMarginCount = ReuseCellMarginCount;
        other._paddingHead = _paddingHead;
        other._paddingTail = _paddingTail;
        other._spacing = _spacing;
    }

private:
    void Bind() {
        Scroller* s = GetScroller();
        if (!s || _bound.Get() == s) return;
        _bound = s;
        _listener = s->OnValueChanged.AddListener([this](float p) { this->UpdatePosition(p); });
    }
    // Content length from the head of the first cell's padding to the tail padding.
    float ContentLength() const {
        int n = this->DataCount();
        if (n == 0) return _paddingHead + _paddingTail;
        return _paddingHead + _paddingTail + static_cast<float>(n) * CellSize() + static_cast<float>(n - 1) * _spacing;
    }

    float _paddingHead = 0, _paddingTail = 0, _spacing = 0;
    Handle<Scroller> _bound;
    int _listener = 0;
};

template <class TItem, class TContext>
void ListRect<TItem, TContext>::Relayout() {
    Scroller* s = GetScroller();
    TContext& ctx = this->Context();
    float step = CellSize() + _spacing;
    ctx.CellSize = CellSize();
    if (s) {
        ctx.ScrollDirection = s->ScrollDirection;
        ctx.ViewportSize = s->ViewportSize();
    }
    float v = ctx.ViewportSize;
    if (!(v > 0) || !(step > 0)) return;
    this->CellInterval = step / v;
    this->ScrollOffset = (_paddingHead + CellSize() / 2) / v;
    if (s) {
        s->SetTotalCount(this->DataCount());
        s->SetMaxPosition(std::max(0.0f, ContentLength() - v) / step);
        s->DragUnit = step;
    }
    this->UpdatePosition(s ? s->Position() : this->CurrentPosition());
}

template <class TItem, class TContext>
float ListRect<TItem, TContext>::PositionOf(int index, float alignment) const {
    float step = CellSize() + _spacing;
    if (!(step > 0)) return 0;
    float v = this->Context().ViewportSize;
    float p = (_paddingHead + static_cast<float>(index) * step - alignment * (v - CellSize())) / step;
    Scroller* s = GetScroller();
    if (!s || s->Movement != MovementType::Unrestricted)
        p = std::clamp(p, 0.0f, std::max(0.0f, ContentLength() - v) / step);
    return p;
}

}  // namespace eng
