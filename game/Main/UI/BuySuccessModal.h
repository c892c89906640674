#pragma once
// The grant dialog: lists granted goods (materials, crystals, house devices) as tiles that pop in one
// after another. With bCloseAddToSave it grants and saves the goods as it opens; closing only closes,
// flying the gold and diamonds of the list to the top bar.
#include <variant>
#include <vector>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/HouseEquipInst.h"
#include "Save/JingShiInst.h"
#include "Save/MaterialInst.h"
#include "engine/tween/Sequence.h"

class Goods;

namespace GM {

// One entry of a grant list; monostate stands for an object of no known kind (an unfilled tile).
using GoodsItem = std::variant<std::monostate, MaterialInst, JingShiInstPtr, HouseEquipInstPtr>;

class BuySuccessModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/BuySuccessModal";
    static constexpr const char* TilePath = "Prefabs/UIMain/LevelDet/RewardItem";
    static constexpr const char* ListPath = "Content/List/Viewport/Content";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"", Base::UI::UiKind::Image},
        {ListPath, Base::UI::UiKind::Rect},
    };
    static constexpr float TileWait = 0.1f;      // before each tile shows
    static constexpr float TilePop = 0.2f;       // scale to 1.1 (and the same back)
    static constexpr float TileInterval = 0.2f;  // between two tiles showing
    static constexpr float FlyOffsetX = 200;     // gold flies from left of the centre, diamonds from right

    // Each opens the dialog and fills it; null (logged) when it cannot be opened.
    static BuySuccessModal* Show(const std::vector<GoodsItem>& items, bool bCloseAddToSave);
    static BuySuccessModal* Show(const std::vector<MaterialInst>& items, bool bCloseAddToSave);
    static BuySuccessModal* Show(const std::vector<JingShiInstPtr>& items, bool bCloseAddToSave);
    static BuySuccessModal* Show(const std::vector<HouseEquipInstPtr>& items, bool bCloseAddToSave);
    // The goods' materials, then its crystals.
    static BuySuccessModal* Show(const Goods& goods, bool bCloseAddToSave);
    // One material already granted.
    static BuySuccessModal* Show(int materialId, int num);

    // Fills the dialog. With bCloseAddToSave the goods are granted and saved now (random materials drawn
    // first; unknown ids and negative counts refused, logged), and the tiles show what was granted.
    void Set(const std::vector<GoodsItem>& items, bool bCloseAddToSave);
    // Closes the dialog (a click on it); gold and diamonds granted by it fly to the top bar. Once.
    void Close();

    const std::vector<GoodsItem>& Items() const { return _items; }
    bool IsCloseAddToSave() const { return _isCloseAddToSave; }
    int FlyJinBi() const { return _flyJinBi; }
    int FlyZuanShi() const { return _flyZuanShi; }
    // The running pop-in sequence, or null.
    const eng::SequencePtr& PopIn() const { return _popIn; }

protected:
    void Awake() override;
    void Start() override;

private:
    // Grants the list and returns what was granted, in list order.
    std::vector<GoodsItem> Grant(const std::vector<GoodsItem>& items);
    void FillTile(eng::GameObject& tile, const GoodsItem& item);

    std::vector<GoodsItem> _items;
    bool _isCloseAddToSave = false;
    bool _closed = false;
    int _flyJinBi = 0;
    int _flyZuanShi = 0;
    eng::SequencePtr _popIn;
};

}  // namespace GM
