#pragma once
// The game's virtualised lists over the toolkit's rectangle list: cells of one template and size, an
// index selected for all cells, and a cell-click callback shared through the context.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/ui/ListView.h"

namespace GM {

struct ScrollViewContext : eng::ListRectContext {
    int SelectedIndex = -1;
    std::function<void(int)> OnCellClicked;
};

enum class Alignment { Upper = 0, Middle = 1, Lower = 2 };

// Template fields: those of the rectangle list, plus "CellSize" (100) and "CellPrefab" (resource path).
template <class T>
class ScrollView : public eng::ListRect<T, ScrollViewContext> {
    using Base = eng::ListRect<T, ScrollViewContext>;

public:
    float cellSize = 100;
    std::shared_ptr<const eng::Template> cellPrefab;

    float PaddingTop() const { return this->PaddingHead(); }
    void SetPaddingTop(float v) { this->SetPaddingHead(v); }
    float PaddingBottom() const { return this->PaddingTail(); }
    void SetPaddingBottom(float v) { this->SetPaddingTail(v); }

    // Replaces any earlier callback.
    void OnCellClicked(std::function<void(int)> callback) { this->Context().OnCellClicked = std::move(callback); }
    void UpdateData(const std::vector<T>& items) { this->UpdateContents(items); }
    // Selects index, then scrolls it to the alignment's place in duration seconds.
    void ScrollTo(int index, float duration, eng::Ease ease, Alignment alignment) {
        UpdateSelection(index);
        Base::ScrollTo(index, duration, ease, GetAlignment(alignment));
    }
    // Selects index, then puts the scroller at position index at once (the scroller reports the selection).
    void JumpTo(int index) {
        UpdateSelection(index);
        if (eng::Scroller* s = this->GetScroller()) s->JumpTo(index);
    }
    static float GetAlignment(Alignment alignment) {
        switch (alignment) {
            case Alignment::Upper: return 0;
            case Alignment::Lower: return 1;
            default: return 0.5f;
        }
    }
    // Stores index and refreshes the shown cells, only when it changed.
    void UpdateSelection(int index) {
        if (this->Context().SelectedIndex == index) return;
        this->Context().SelectedIndex = index;
        this->Refresh();
    }

    float CellSize() const override { return cellSize; }

protected:
    std::shared_ptr<const eng::Template> CellPrefab() const override {
        return cellPrefab ? cellPrefab : this->CellTemplate;
    }
    void LoadScrollViewFields(eng::TemplateFields& fields) {
        this->LoadListRectFields(fields);
        fields.Get("CellSize", cellSize);
        fields.GetTemplate("CellPrefab", cellPrefab);
    }
};

}  // namespace GM
