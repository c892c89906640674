#pragma once
// The battle screen, shown over the main screen for one battle: the wave, the battle level and its
// experience, the wall's health with a floating number, the hero's bullets and reload dial, the clock
// (counting up, or down for the modes that time a battle), the speed switch, the bomb button, the joystick
// (the hero's drag source), taps on the field handed to the clickable units under them, the skill offers
// as cards with one video refresh per battle, and the bar of learned skills with their cooldown dials and
// duration bars; the result overlay "Finish" (FightPanelFinish.cpp) shows the result, the rewards, the
// damage rows and the piggy bank, and its pause form the rewards of giving up.
#include <functional>
#include <string>
#include <vector>

#include "Base/UI/BaseUi.h"
#include "Base/UI/IMoveTouch.h"
#include "Base/UI/UiBinding.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Mode/RewardGenerator.h"
#include "Save/FinishTypeEnum.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerEvents.h"
#include "engine/sched/Routine.h"

namespace cfg {
class CfgSkill;
}

namespace GM {

// The battle speed: 1, 1.5 and 2.
enum class FightSpeedTypeEnum { Normal = 0, UpFirst = 1, UpSecond = 2 };

class FightPanel : public Base::UI::BaseUi,
                   public Base::UI::IMoveTouch,
                   public eng::IPointerDownHandler,
                   public eng::IPointerUpHandler,
                   public eng::IBeginDragHandler,
                   public eng::IDragHandler,
                   public eng::IEndDragHandler {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/FightPanel";
    static constexpr const char* SkillItemPath = "Prefabs/UIMain/Fight/SkillItem";
    static constexpr const char* SkillDamageItemPath = "Prefabs/UIMain/Fight/SkillDamageItem";
    static constexpr const char* RewardItemPath = "Prefabs/UIMain/LevelDet/RewardItem";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"", UiKind::Image},
        {"Top", UiKind::Rect},
        {"Top/BoChi", UiKind::Text},
        {"Top/Level", UiKind::Text},
        {"Top/Exp/Value", UiKind::Rect},
        {"Top/Time", UiKind::Text},
        {"Top/Speed", UiKind::Button},
        {"Top/Speed1.5", UiKind::Object},
        {"Top/Speed2", UiKind::Object},
        {"Top/BaoXiang", UiKind::Button},
        {"Health", UiKind::Rect},
        {"Health/Value", UiKind::Rect},
        {"Health/Num", UiKind::Text},
        {"Weapon", UiKind::Image},
        {"Weapon/Level", UiKind::Text},
        {"Weapon/Bullet", UiKind::Text},
        {"Weapon/CoolDown", UiKind::Image},
        {"HeDan", UiKind::Button},
        {"HeDan/Num", UiKind::Text},
        {"Touch", UiKind::Rect},
        {"Touch/Value", UiKind::Rect},
        {"TouchTip", UiKind::Object},
        {"ChooseSkillList", UiKind::Rect},
        {"Skill", UiKind::Object},
        {"Skill/List", UiKind::Rect},
        {"Skill/AdBtn", UiKind::Button},
        {"Skill/RemainTip", UiKind::Text},
        {"Plugin", UiKind::Rect},
        {"Finish", UiKind::Object},
        {"Finish/Mask", UiKind::Image},
        {"Finish/Content", UiKind::Rect},
        {"Finish/Content/Success", UiKind::Object},
        {"Finish/Content/Fail", UiKind::Object},
        {"Finish/Content/Perfect", UiKind::Object},
        {"Finish/Content/Pause", UiKind::Object},
        {"Finish/Content/Pause/ExitBtn", UiKind::Button},
        {"Finish/Content/Pause/OkBtn", UiKind::Button},
        {"Finish/Content/AdBtn", UiKind::Button},
        {"Finish/Content/AdBtn/Remain", UiKind::Text},
        {"Finish/Content/OkBtn", UiKind::Button},
        {"Finish/Content/RewardList/Viewport/Content", UiKind::Rect},
        {"Finish/Content/DamageList/Viewport/Content", UiKind::Rect},
        {"Finish/Content/QianGuan", UiKind::Rect},
        {"Finish/Content/QianGuan/Progress", UiKind::Rect},
        {"Finish/Content/QianGuan/Progress/Value", UiKind::Rect},
        {"Finish/Content/QianGuan/Progress/Text", UiKind::Text},
        {"Finish/Content/QianGuan/Get", UiKind::Object},
        {"Finish/Content/QianGuan/Zhu", UiKind::Object},
    };
    // Each of the four slots under "ChooseSkillList" (checked on every slot).
    static constexpr Base::UI::UiBinding SlotBindings[] = {
        {"Image", UiKind::Image},     {"Image/Value", UiKind::Image},    {"Level", UiKind::Text},
        {"Duration", UiKind::Object}, {"Duration/Value", UiKind::Image},
    };
    static constexpr Base::UI::UiBinding SkillItemBindings[] = {
        {"", UiKind::Button},      {"Weapon", UiKind::Object},    {"Weapon/Icon", UiKind::Image},
        {"Skill", UiKind::Object}, {"Skill/Icon", UiKind::Image}, {"New", UiKind::Object},
        {"Desc", UiKind::Text},    {"Name", UiKind::Text},
    };
    static constexpr Base::UI::UiBinding SkillDamageItemBindings[] = {
        {"Icon", UiKind::Image},  {"Icon/Level", UiKind::Text}, {"Name", UiKind::Text},
        {"Damage", UiKind::Text}, {"DamagePer", UiKind::Text},
    };
    static constexpr int SlotCount = 4;
    static constexpr int WeaponLineSkillId = 14000;
    // The knob stays within this many pixels of the drag's start.
    static constexpr float KnobRadius = 120;
    // The wall's floating number is never placed right of this world x.
    static constexpr float FloatTextMaxX = 4.8f;
    // Seconds (real time) of a taken card's animation before the skill is learned.
    static constexpr float ChooseSeconds = 0.5f;
    static constexpr const char* NewSkillTextId = "1088";

    // The open battle screen, or null.
    static FightPanel* Instance();

    // ---- Controls ----
    eng::Vector2 MoveVector() override { return _moveTouchVector; }
    // The speed and the marks; the time scale follows at once unless a pause source holds the battle.
    void SetSpeed(FightSpeedTypeEnum type);
    FightSpeedTypeEnum SpeedType() const { return _speedType; }
    // The speed switch: 1 -> 1.5 -> 2 (with month card 2) -> 1.
    void OnSpeedClick();
    // The bomb button: a bomb from stock, else the bomb dialog; nothing while paused or finishing.
    void OnHeDanClick();
    // The refresh by rewarded video, while one is left.
    void OnRefreshClick();

    // ---- Handlers of the battle's events ----
    void OnLevelUp(int roleLevel);
    void OnWave(int index, int total);
    void OnLevelUpExp(int exp, int maxExp);
    void OnHouseHealthChange(int health, int healthMax, int add);
    void OnBulletChange(const Main::Fight::RoleInst& role);
    void OnReloadBullet(float cooldown);
    // The battle's result with the mode's rewards.
    void OnFinish(FinishTypeEnum type);
    // The defeat's fade over delay seconds (real time); the result form shows after it.
    void OnFightFail(float delay);
    void UpdateHeDanNum();
    void UpdateChooseSkillList(const std::vector<int>& chooseSkillIds);
    void UpdateRefreshRemainTip();
    void OnSkillChange(const Main::Fight::FightManager::SkillChooseList& infos);
    void OnSkillCoolDown(int skillId, float coolDownTime, float remainTime);
    void OnSkillDuration(int skillId, float duration);

    // ---- State ----
    // The ids on the shown cards (empty when no offer shows).
    const std::vector<int>& OfferIds() const { return _offerIds; }
    // The card at index under "Skill/List", or null.
    eng::GameObject* Card(size_t index) const;
    // A taken card's animation runs.
    bool Choosing() const { return _choosing; }
    int FightSecond() const { return _fightSecond; }
    int RefreshNum() const { return _refreshNum; }
    int RefreshCounter() const { return _refreshCounter; }
    bool HasFinished() const { return _finished; }
    FinishTypeEnum FinishType() const { return _finishTypeEnum; }
    // The description of a row with a line break at every comma and enumeration comma.
    static std::string BreakLines(std::string text);

    // ---- The result and pause forms (FightPanelFinish.cpp) ----
    // The result form: titles, music, the mode's result and (when bGenerateReward) its rewards.
    void OnFinish(FinishTypeEnum type, bool bGenerateReward);
    // Rebuilds the reward tiles and the piggy bank block from the reward list.
    void ShowReward();
    // Rebuilds the damage rows of the learned skills.
    void UpdateSkillStat();
    // Grants and saves the rewards, then runs animFinishAction (after the diamonds' fly when they fly).
    void SaveReward(std::function<void()> animFinishAction);
    // Runs action 0.5 s (real time) later.
    void DelayFinish(std::function<void()> action);
    // The end of the battle: time, the snapshot, the manager, the screen, the mode's exit, the skills
    // unlocked at the player's level, the save and the get-stronger prompt.
    void ExitFight();
    // The pause button: the battle stops and the form shows the rewards of giving up now.
    void OnPauseClick();
    void OnResumeClick();
    // Gives up: the result form of a defeat with the rewards the pause form showed.
    void OnGiveUpClick();
    // Doubles the rewards by video while doublings are left today (once per battle).
    void OnDoubleClick();
    // Confirms the result.
    void OnOkClick();
    const Main::Fight::RewardGenerator& Rewards() const { return _rewardGenerator; }
    // The diamonds' fly into the piggy bank runs.
    bool Flying() const { return _flying; }

    // ---- The screen's own pointer events: field taps and the joystick ----
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static eng::Routine CountUp(eng::Handle<FightPanel> self);
    static eng::Routine CountDown(eng::Handle<FightPanel> self, int seconds);
    void ShowTime(int seconds);
    void SetText(const std::string& path, const std::string& text);
    void Show(const std::string& path, bool show);
    void ChooseCard(eng::GameObject* card, int skillId);
    void FillCard(eng::GameObject& card, const cfg::CfgSkill& row);
    void OnSlotDown(eng::GameObject* slot);
    void OnSlotUp();
    void BindFinish();
    void ShowDoubleRemain();
    eng::GameObject* SlotOf(int skillId) const;

    eng::Vector2 _moveTouchStartPos{};
    eng::Vector2 _moveTouchVector{};
    eng::Handle<eng::GameObject> _touchUI;
    eng::Handle<eng::GameObject> _chooseSkillList;
    int _refreshNum = 1;
    int _refreshCounter = 0;
    int _fightSecond = 0;
    FinishTypeEnum _finishTypeEnum = FinishTypeEnum::Fail;
    bool _finished = false;
    FightSpeedTypeEnum _speedType = FightSpeedTypeEnum::Normal;
    eng::Handle<eng::Component> _fightPointer;
    bool _dragging = false;
    bool _choosing = false;
    std::vector<int> _offerIds;
    int _heDanSubscription = 0;
    bool _heDanSubscribed = false;
    Main::Fight::RewardGenerator _rewardGenerator;
    bool _flying = false;
    bool _exited = false;
    int _bankShown = 0;  // the piggy bank's amount the fly has shown so far
};

}  // namespace GM
