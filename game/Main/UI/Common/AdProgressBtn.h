#pragma once
// A button placed in other screens that unlocks one goods item after a number of rewarded videos: each
// press plays one video, the text shows watched "/" needed, and reaching the count grants the goods and
// starts the count again. The count lives in the record (GoodsIdToAdNum).
#include <functional>
#include <string>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "SDK/AdType.h"
#include "engine/core/Vector.h"

namespace eng {
class TemplateFields;
}

namespace GM {

class AdProgressBtn : public Base::UI::BaseUi {
public:
    // A template holding one button, for tests and pictures.
    static constexpr const char* TestTemplatePath = "Prefabs/UIPanel/AdProgressBtnTest";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"", Base::UI::UiKind::Image},
        {"Text", Base::UI::UiKind::Text},
    };
    static constexpr const char* PrivilegeCardGoods = "PrivilegeCard1";
    static constexpr const char* PrivilegeCardTip = "通过其他广告累积";
    static constexpr const char* LimitTipId = "1116";

    // Sets the goods; "weapon" followed by anything but a weapon id of the table is refused (logged) and
    // leaves the button without goods.
    void SetGoodsId(const std::string& id);
    const std::string& GoodsId() const { return goodsId; }
    // Template field "GoodsId": the goods, through SetGoodsId.
    void LoadFields(eng::TemplateFields& fields);
    void Set(std::function<void()> finishAction);
    void Refresh();
    // Videos of type ZuanShi for goods whose id contains "Diamond", else Level1.
    Base::Util::AdType AdLevel() const;
    // The diamond pack has grants left today; else the "1116" tip with ":0" and false.
    static bool CheckZuanShiBuyRemainNum(int zuanshiStoreId);
    void OnYueKa2AdNumChange();
    // What a press does.
    void Click();

    // Diamonds of a pack (store id 1 to 3) before its first-grant doubling; 0 for another id.
    static int ZuanShiPackAmount(int storeId);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // A rewarded video for goods was watched; the grant runs on the record even when the button is gone.
    static void Reward(const std::string& goods, eng::Vector3 clickPos, eng::Handle<AdProgressBtn> button);
    void RunFinish();

    std::string goodsId;
    std::function<void()> _finishAction;
    int _subscription = -1;
};

}  // namespace GM
