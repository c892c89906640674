#pragma once
// The forging success display: a 2.9 s charge with the effect's "kaishi" then looping "chixu", then the
// item pops in and bobs, the maximum level and attack slide in pair by pair (0.6 s), and a weapon's
// newly unlocked own skills fade in. A tap closes it only once all that has finished.
#include <memory>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

class EquipInst;
class WeaponInst;

namespace GM {

class DuanZhaoSuccessModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/DuanZhaoSuccessModal";
    static constexpr const char* CellsPath = "LevelUpList/Viewport/Content";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"", Base::UI::UiKind::Image},
        {"Icon", Base::UI::UiKind::Image},
        {"Title", Base::UI::UiKind::Object},
        {"Tip", Base::UI::UiKind::Object},
        {"Effect", Base::UI::UiKind::Skeleton},
        {"LevelUpList", Base::UI::UiKind::Rect},
        {"LevelUpList/Viewport/Content/1/Value1", Base::UI::UiKind::Text},
        {"LevelUpList/Viewport/Content/1/Arrow", Base::UI::UiKind::Rect},
        {"LevelUpList/Viewport/Content/1/Value2", Base::UI::UiKind::Text},
        {"LevelUpList/Viewport/Content/2/Value1", Base::UI::UiKind::Text},
        {"LevelUpList/Viewport/Content/2/Arrow", Base::UI::UiKind::Rect},
        {"LevelUpList/Viewport/Content/2/Value2", Base::UI::UiKind::Text},
        {"NewSkillList", Base::UI::UiKind::Rect},
    };
    static constexpr const char* ChargeSound = "进阶蓄力";
    static constexpr const char* DoneSound = "升级和进阶音效";
    static constexpr const char* StartAnimation = "kaishi";
    static constexpr const char* LoopAnimation = "chixu";
    static constexpr float ChargeSeconds = 2.9f;
    static constexpr float PopSeconds = 0.5f, PopFrom = 0.1f, PopTo = 2;
    static constexpr float BobDepth = 20, BobSeconds = 1;
    static constexpr float FadeSeconds = 1.5f;
    static constexpr float SlideDistance = 500, SlideSeconds = 0.2f;

    void Set(std::shared_ptr<EquipInst> equipInst, int oldMaxLevel, int newMaxLevel, int oldAttack, int newAttack);
    // The second phase, 2.9 s after Set.
    void ChuXian();
    bool IsAnimFinish() const { return _isAnimFinish; }

protected:
    void Awake() override;

private:
    void AddNewSkills(const WeaponInst& weapon);
    void Bob(eng::GameObject& icon);
    void SlideCells();

    std::shared_ptr<EquipInst> _equipInst;
    bool _isAnimFinish = false;
};

}  // namespace GM
