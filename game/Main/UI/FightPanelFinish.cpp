// The battle screen's overlay "Finish": the defeat fade, the result form with its titles, rewards, damage
// rows and piggy bank, the doubling by video, the confirmation with the diamonds' fly, the exit step, and
// the pause form with resume and giving up.
#include <cmath>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/Tables.h"
#include "Main/Common/AudioManager.h"
#include "Main/Common/JingShiReward.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/UI/Common/ProgressAnim.h"
#include "Main/UI/Common/RewardMaterialItem.h"
#include "Main/UI/FightPanel.h"
#include "Main/UI/TipModals.h"
#include "SDK/AdManager.h"
#include "Save/FightData.h"
#include "Save/GameRuntimeData.h"
#include "Save/SkillInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace GM {

using Main::Fight::BattleState;
using Main::Fight::FightManager;
using Audio = Base::Util::AudioManager;

namespace {

// Passed to both Pause and Resume. The two calls must use the same key, so that OnResumeClick
// releases the hold that OnPauseClick took.
constexpr const char* PauseSource = "PauseForm";
constexpr const char* FailMusic = "失败界面背景音乐";
constexpr const char* WinMusic = "胜利音乐";
constexpr const char* DoubleSound = "升级和进阶音效";
constexpr const char* FlySound = "结算界面钻石飞向小金猪时候";
constexpr const char* ButtonSound = "通用按钮音效";
constexpr const char* RemainFormat = ":{0}/3";
constexpr int KillTaskId = 4;
// Seconds of unscaled time between the end of the diamonds' fly and the exit.
constexpr float FinishDelay = 0.5f;
constexpr float DamageIconWidth = 100;

// Accepts a null object and returns null when the path leads nowhere, so lookups can be chained
// with one check at the end.
eng::GameObject* ChildOf(eng::GameObject* go, const std::string& path) {
    if (!go) return nullptr;
    eng::Transform* t = go->GetTransform().TryFind(path);
    return t ? t->GetGameObject() : nullptr;
}

// A row that lacks the child, or a Text on it, is left as it is without a log line.
void RowText(eng::GameObject* row, const std::string& path, const std::string& text) {
    if (auto* t = ChildOf(row, path) ? ChildOf(row, path)->GetComponent<eng::Text>() : nullptr) t->SetText(text);
}

// A translated label shows the row's text id; a plain text shows the translation.
void RowLabel(eng::GameObject* row, const std::string& path, const std::string& textId) {
    eng::GameObject* go = ChildOf(row, path);
    if (auto* label = go ? go->GetComponent<Base::Util::i18n::I18NTextMeshProUGUI>() : nullptr)
        label->SetID(textId);
    else
        RowText(row, path, Base::Util::i18n::I18NTranslation::FormatText(textId));
}

// A missing object yields a default vector, so PlayAddAnim still gets a point to work with.
eng::Vector2 WorldXY(eng::GameObject* go) {
    if (!go) return {};
    const eng::Vector3 p = go->GetTransform().Position();
    return {p.X, p.Y};
}

}  // namespace

// Ties the overlay's buttons to member functions by child path. A path absent from the layout is
// skipped, and that button then does nothing.
void FightPanel::BindFinish() {
    eng::Handle<FightPanel> self(this);
    auto bind = [&](const char* path, void (FightPanel::*handler)()) {
        if (!Child(path)) return;
        // The listener keeps a handle instead of this and resolves it on each click, so a click
        // that arrives after the panel is destroyed calls nothing.
        AddEventListener(path)->OnClick.AddListener([self, handler](eng::GameObject*, eng::PointerEventData&) {
            if (FightPanel* p = self.Get()) (p->*handler)();
        });
    };
    bind("Top/BaoXiang", &FightPanel::OnPauseClick);
    bind("Finish/Content/Pause/ExitBtn", &FightPanel::OnGiveUpClick);
    bind("Finish/Content/Pause/OkBtn", &FightPanel::OnResumeClick);
    bind("Finish/Content/AdBtn", &FightPanel::OnDoubleClick);
    bind("Finish/Content/OkBtn", &FightPanel::OnOkClick);
}

// ---- The defeat fade and the result form ----

void FightPanel::OnFightFail(float delay) {
    eng::Log::Info("OnFightFail:" + std::to_string(delay));
    // Finish has to be active for the mask to show, while Content stays hidden until the fade
    // completes. An active Finish also makes OnPauseClick return early, so the pause form cannot
    // open over the fade.
    Show("Finish", true);
    Show("Finish/Content", false);
    eng::Image* mask = ChildComponent<eng::Image>("Finish/Mask");
    if (!mask) return;
    mask->SetColor({0, 0, 0, 0});
    eng::Handle<FightPanel> self(this);
    // The parameter delay is the length of the fade: with 2 the mask darkens evenly to half
    // opacity over two seconds, and then the form appears. Unscaled time keeps it moving when the
    // battle is slowed or stopped.
    ManageTween(
        eng::UiTweens::FadeTo(*mask, 0.5f, delay)->SetEase(eng::Ease::Linear)->SetUnscaledTime()->OnComplete([self] {
            if (FightPanel* p = self.Get()) p->Show("Finish/Content", true);
        }));
}

// The ordinary end, with rewards generated for this result. OnGiveUpClick calls the other overload
// to keep the rewards already in the generator.
void FightPanel::OnFinish(FinishTypeEnum type) { OnFinish(type, true); }

// Turns the overlay into the result form: first the flags and the layout, then the fight mode's
// own finish and rewards, and last the lists that draw them. The rewards are not granted here but
// in SaveReward, which leaves OnDoubleClick time to change the amounts.
void FightPanel::OnFinish(FinishTypeEnum type, bool bGenerateReward) {
    // One result per battle: a finish raised after giving up is the same end.
    if (_finished) return;
    // From here on OnOkClick and OnDoubleClick may act, while pausing, resuming and giving up are
    // refused.
    _finished = true;
    Base::Util::AdManager::ShowInterstitial();
    Audio::StopAllAudioEffect();
    // ExitFight reads this later for the mode's exit call and for the defeat tip.
    _finishTypeEnum = type;
    Show("Finish", true);
    ShowDoubleRemain();
    // The pause form uses the same Content, hiding these buttons and the bank and showing its own
    // block. After giving up, all of that has to be turned back here.
    Show("Finish/Content/AdBtn", true);
    Show("Finish/Content/OkBtn", true);
    Show("Finish/Content/Pause", false);
    Show("Finish/Content/Success", type == FinishTypeEnum::Success);
    Show("Finish/Content/Fail", type == FinishTypeEnum::Fail);
    Show("Finish/Content/Perfect", type == FinishTypeEnum::Perfect);
    Show("Finish/Content/QianGuan", true);
    if (eng::GameObject* content = Child("Finish/Content")) {
        // The form grows from 60% to full size in half a second. Unscaled time matters after
        // giving up, when the pause form's hold has not been released.
        content->GetTransform().SetLocalScale({0.6f, 0.6f, 0});
        ManageTween(eng::Tweens::Scale(content, 1.0f, 0.5f)->SetUnscaledTime());
    }
    Audio::PlayBackground(type == FinishTypeEnum::Fail ? FailMusic : WinMusic, false);
    BattleState* fm = BattleState::Current();
    if (fm) {
        fm->FightMode()->OnFinish(type, _fightSecond);
        // With bGenerateReward false the generator keeps what OnPauseClick put into it, so a
        // player who gives up gets the amounts the pause form showed.
        if (bGenerateReward) fm->FightMode()->OnGenerateReward(type, _rewardGenerator, false);
    }
    // Has to follow OnGenerateReward, because the tiles are drawn from _rewardGenerator.
    ShowReward();
    if (fm && fm->KillZombieCount > 0) GameRuntimeData::Instance().FinishTask(KillTaskId, fm->KillZombieCount);
    UpdateSkillStat();
}

void FightPanel::ShowDoubleRemain() {
    const std::string remain = std::to_string(GameRuntimeData::Instance().FightRewardDoubleRemainNum);
    std::string suffix = RemainFormat;
    // Swaps the three characters of {0} for the count: with 2 left, ":{0}/3" becomes ":2/3". The
    // format must contain {0}, since replace throws when find returns npos.
    suffix.replace(suffix.find("{0}"), 3, remain);
    eng::GameObject* label = Child("Finish/Content/AdBtn/Remain");
    if (auto* i18n = label ? label->GetComponent<Base::Util::i18n::I18NTextMeshProUGUI>() : nullptr)
        i18n->SetSuffix(suffix);
    else
        SetText("Finish/Content/AdBtn/Remain", suffix);
}

// Redraws the bank and the reward tiles from the current state without changing any balance. It
// clears the list first, so the pause form, the result and the doubling can each call it.
void FightPanel::ShowReward() {
    const int bank = GameRuntimeData::Instance().QianGuanZuanShi;
    const int bankMax = GameRuntimeData::QianGuanZuanShiMax();
    // The bar is filled by scaling it along X: 150 of 600 gives 0.25.
    if (eng::GameObject* value = Child("Finish/Content/QianGuan/Progress/Value"))
        value->GetTransform().SetLocalScale({static_cast<float>(bank) / static_cast<float>(bankMax), 1, 0});
    SetText("Finish/Content/QianGuan/Progress/Text", std::to_string(bank) + "/" + std::to_string(bankMax));
    SetText("Finish/Content/QianGuan/Get", std::to_string(_rewardGenerator.ZuanShi()));

    eng::GameObject* list = Child("Finish/Content/RewardList/Viewport/Content");
    if (!list) return;
    ClearChild(list);
    // Logs and returns null when the tile cannot be made or lacks its component. The callers then
    // skip that reward and go on with the next.
    auto tile = [&]() -> RewardMaterialItem* {
        eng::GameObject* go = eng::Templates::Instantiate(RewardItemPath, &list->GetTransform());
        auto* item = go ? go->GetComponent<RewardMaterialItem>() : nullptr;
        if (!item)
            eng::Log::Error(std::string("FightPanel: the reward tile \"") + RewardItemPath + "\" cannot be made");
        return item;
    };
    auto add = [&](int id, int num) {
        if (RewardMaterialItem* item = tile()) item->Set(MaterialInst(id, num), true, false);
    };
    const Main::Fight::RewardGenerator& r = _rewardGenerator;
    // Tiles appear in the order they are added here, and an amount of zero gets no tile.
    if (r.Exp() > 0) add(MaterialInst::ID_Exp, r.Exp());
    if (r.ZuanShi() > 0) add(MaterialInst::ID_ZuanShi, r.ZuanShi());
    if (r.JinBi() > 0) add(MaterialInst::ID_JinBi, r.JinBi());
    for (const std::vector<MaterialInst>* materials :
         {&r.MaterialInsts(), &r.SkillMaterialInsts(), &r.EquipMaterialInsts()})
        for (const MaterialInst& m : *materials) add(m.DataId, m.Num);
    // These rewards carry an instance instead of an id and a number, so they bypass add. The
    // battle's type is converted to the global type of the same name, hence the leading colons.
    for (const Main::Fight::JingShiReward& crystal : r.JingShiRewards())
        if (RewardMaterialItem* item = tile()) item->SetJingShi(::JingShiReward(crystal.Inst, crystal.Num));
}

// Rebuilds the rows from the battle's chosen skills, so the pause form shows the figures of that
// moment and the result form the final ones.
void FightPanel::UpdateSkillStat() {
    eng::GameObject* list = Child("Finish/Content/DamageList/Viewport/Content");
    if (!list) return;
    ClearChild(list);
    BattleState* fm = BattleState::Current();
    if (!fm) return;
    // Read once, so that all rows are measured against the same moment. StartTime must come from
    // this same clock for the difference to make sense.
    const double now = eng::Time::ScaledTime();
    const auto& tables = Base::Util::TablesUtil::Tables();
    for (const auto& [id, info] : fm->SkillChooseInfos) {
        if (!info) continue;
        eng::GameObject* row = eng::Templates::Instantiate(SkillDamageItemPath, &list->GetTransform());
        if (!row) {
            eng::Log::Error(std::string("FightPanel: the damage row \"") + SkillDamageItemPath + "\" cannot be made");
            return;
        }
        eng::GameObject* icon = ChildOf(row, "Icon");
        eng::Image* image = icon ? icon->GetComponent<eng::Image>() : nullptr;
        // The weapon line is shown as the weapon itself. The battle's own WeaponId comes first,
        // and the player's saved one stands in when the battle has no role object.
        if (id == WeaponLineSkillId) {
            const int weaponId =
                fm->RoleHealtherInst ? fm->RoleHealtherInst->WeaponId : GameRuntimeData::Instance().WeaponId;
            if (image) {
                image->SetSprite("Weapon/" + std::to_string(weaponId) + "fight");
                MyUtil::ImageFitParent(*image, DamageIconWidth);
            }
            if (const cfg::CfgWeapon* weapon = tables.TbWeapon().GetOrDefault(weaponId))
                RowLabel(row, "Name", weapon->Name);
        } else {
            if (image) image->SetSprite("Skill/" + std::to_string(id) + "fight");
            if (const cfg::CfgSkill* skill = tables.TbSkill().GetOrDefault(id)) RowLabel(row, "Name", skill->Name);
        }
        RowText(row, "Damage", std::to_string(info->TotalDamage));
        // Per second of battle time since it was learned (0 for a skill learned this instant).
        const float seconds = static_cast<float>(now - info->StartTime);
        // 1200 damage over 8 seconds gives 150. The check also avoids a division by zero.
        const float perSecond = seconds > 0 ? static_cast<float>(info->TotalDamage) / seconds : 0.0f;
        // Rounds to the nearest whole number, with halves going to the even one in the default
        // rounding mode: 2.5 shows 2 and 3.5 shows 4.
        RowText(row, "DamagePer", std::to_string(static_cast<long long>(std::nearbyint(perSecond))));
        RowText(row, "Icon/Level", std::to_string(info->Level()));
    }
}

// ---- Doubling, the confirmation and the exit ----

void FightPanel::OnDoubleClick() {
    // A button that is no longer interactable marks this result as already doubled. The fly and
    // the exit block doubling as well, because SaveReward has granted the rewards by then and a
    // doubling would change only the display.
    eng::Button* button = ChildComponent<eng::Button>("Finish/Content/AdBtn");
    if (!_finished || GameRuntimeData::Instance().FightRewardDoubleRemainNum <= 0 ||
        (button && !button->Interactable()) || _flying || _exited)
        return;
    eng::Handle<FightPanel> self(this);
    Base::Util::AdManager::Show(
        [self] {
            // The reward callback can come much later than the click. The panel may be gone or the
            // rewards settled by then, so the conditions are tested again before anything changes.
            FightPanel* p = self.Get();
            if (!p || p->_flying || p->_exited) return;
            eng::Button* b = p->ChildComponent<eng::Button>("Finish/Content/AdBtn");
            if (b && !b->Interactable()) return;
            Audio::PlayAudioEffect(DoubleSound);
            GameRuntimeData& player = GameRuntimeData::Instance();
            player.FightRewardDoubleRemainNum = std::max(0, player.FightRewardDoubleRemainNum - 1);
            if (b) b->SetInteractable(false);
            // Only the generator's amounts change here; the player receives them when SaveReward
            // calls Grant. Both displays are redrawn afterwards from the new values.
            p->_rewardGenerator.DoubleReward();
            p->ShowDoubleRemain();
            p->ShowReward();
        },
        Base::Util::AdType::Level1);
}

void FightPanel::OnOkClick() {
    if (_flying || _exited || !_finished) return;
    eng::Handle<FightPanel> self(this);
    // With a fly, the exit runs after it and the short delay. Without one, it runs before
    // SaveReward returns.
    SaveReward([self] {
        if (FightPanel* p = self.Get()) p->ExitFight();
    });
}

void FightPanel::SaveReward(std::function<void()> animFinishAction) {
    GameRuntimeData& player = GameRuntimeData::Instance();
    // Taken before Grant fills the bank, so the animation can start from the old amount.
    _bankShown = player.QianGuanZuanShi;
    // One settlement: every reward, the snapshot marked settled and the record in one write, so a kill
    // during the fly neither loses the victory nor settles a defeat at the next start.
    _rewardGenerator.Grant(player);
    // ExitFight deletes the snapshot only after the fly. Until then the recorded id tells that
    // this battle has been paid out. A snapshot with an empty id is not recorded.
    if (auto snapshot = FightData::Read(); snapshot && !snapshot->Id.empty()) player.FightDataSettledId = snapshot->Id;
    player.OpSave();
    const int diamonds = _rewardGenerator.ZuanShi();
    if (diamonds <= 0 || !_rewardGenerator.IsZuanShiToQianGuan) {
        if (animFinishAction) animFinishAction();
        return;
    }
    // Blocks a second OK and a doubling until ExitFight clears it.
    _flying = true;
    if (eng::GameObject* content = Child("Finish/Content"))
        for (int i = 0; i < content->GetTransform().ChildCount(); ++i) {
            eng::GameObject* child = content->GetTransform().GetChild(i)->GetGameObject();
            // The bank stays visible as the target of the fly.
            if (child->Name() != "QianGuan") child->SetActive(false);
        }
    Audio::PlayAudioEffect(FlySound);
    eng::Handle<FightPanel> self(this);
    // The action must outlive this call, so the completion callback shares ownership of it.
    auto action = std::make_shared<std::function<void()>>(std::move(animFinishAction));
    // OkBtn has just been hidden, but its transform still gives the starting point.
    PlayAddAnim(
        WorldXY(Child("Finish/Content/OkBtn")), WorldXY(Child("Finish/Content/QianGuan/Zhu")), diamonds, ZuanShiIcon,
        [self](int n) {
            FightPanel* p = self.Get();
            if (!p) return;
            p->Show("Finish/Content/QianGuan/Get", true);
            // The bank was filled by the settlement; the fly shows it filling, up to the cap.
            p->_bankShown = std::min(GameRuntimeData::QianGuanZuanShiMax(), p->_bankShown + n);
            if (auto* progress = p->ChildComponent<ProgressAnim>("Finish/Content/QianGuan/Progress"))
                progress->Play(p->_bankShown, GameRuntimeData::QianGuanZuanShiMax());
        },
        [self, action] {
            if (FightPanel* p = self.Get()) p->DelayFinish(*action);
        });
}

// A value tween with an empty step function serves as the timer. An empty action is allowed and
// simply does nothing.
void FightPanel::DelayFinish(std::function<void()> action) {
    ManageTween(eng::Tweens::Value(0, 1, FinishDelay, [](float) {})->SetUnscaledTime()->OnComplete([action] {
        if (action) action();
    }));
}

// Leaves the battle: clears its snapshot, objects and panel, then handles unlocks and tips.
// SaveReward must have run before, because the snapshot deleted here can no longer be settled.
void FightPanel::ExitFight() {
    if (_exited) return;
    _exited = true;
    _flying = false;
    GameRuntimeData& player = GameRuntimeData::Instance();
    // Giving up does not pass through Resume, so a scale left by the battle is reset here before
    // other screens follow.
    eng::Time::SetTimeScale(1);
    FightData::Del();
    BattleState* fm = BattleState::Current();
    // Destroyed at the end of the frame: the mode is still reachable below.
    if (fm) eng::Object::Destroy(fm->GetGameObject());
    if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->ClosePanel(GetGameObject());
    if (fm) fm->FightMode()->OnFightExit(_finishTypeEnum);
    for (const cfg::CfgSkill& row : Base::Util::TablesUtil::Tables().TbSkill().DataList()) {
        // Only the first row of a skill line, where Id equals MainId, can be unlocked. With
        // UnlockLevel 5, a player at level 5 gets the skill and one at level 4 does not.
        if (row.Id != row.MainId || row.UnlockLevel > player.Level) continue;
        const bool owned = std::any_of(player.SkillInsts.begin(), player.SkillInsts.end(),
                                       [&](const SkillInstPtr& s) { return s && s->DataId == row.Id; });
        if (owned) continue;
        // Once added, the skill counts as owned, so its unlock tip does not come up again at the
        // next exit.
        player.SkillInsts.push_back(std::make_shared<SkillInst>(row.Id));
        TipUnlockSkillModal::Show(row);
    }
    player.OpSave();
    if (_finishTypeEnum == FinishTypeEnum::Fail) {
        // The old value is compared, so the tip shows at counts 0, 1 and 2, that is for three
        // defeats.
        const int counter = player.FightFailTipCounter;
        player.FightFailTipCounter = counter + 1;
        if (counter <= 2) TipBianQiangModal::Show();
    }
}

// ---- The pause form ----

void FightPanel::OnPauseClick() {
    BattleState* fm = BattleState::Current();
    // Nothing to pause once the battle ends, nor a second hold while the form shows.
    if (!fm || _finished || fm->IsFinishing() || (Child("Finish") && Child("Finish")->ActiveSelf())) return;
    fm->Pause(PauseSource);
    Show("Finish", true);
    Show("Finish/Content", true);
    Show("Finish/Content/Success", false);
    Show("Finish/Content/Fail", false);
    Show("Finish/Content/Perfect", false);
    Show("Finish/Content/Pause", true);
    Show("Finish/Content/AdBtn", false);
    Show("Finish/Content/OkBtn", false);
    Show("Finish/Content/QianGuan", false);
    UpdateSkillStat();
    Audio::PlayAudioEffect(ButtonSound);
    // The reckoning assumes a defeat and stays in the generator. Giving up reuses it, while a
    // battle that is resumed and ends normally generates its rewards anew.
    fm->FightMode()->OnGenerateReward(FinishTypeEnum::Fail, _rewardGenerator, true);
    ShowReward();
}

void FightPanel::OnResumeClick() {
    // Once there is a result, hiding Finish would take away the OK button that leads to the exit.
    if (_finished) return;
    if (BattleState* fm = BattleState::Current()) fm->Resume(PauseSource);
    Show("Finish", false);
}

void FightPanel::OnGiveUpClick() {
    if (_finished) return;
    // The pause hold is not released here, so the battle is not resumed behind the result form.
    OnFinish(FinishTypeEnum::Fail, false);
}

}  // namespace GM
