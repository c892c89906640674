/*
 * Runs the battle screen between the player and the running battle. Awake subscribes to the
 * battle's events and wires the buttons, and Start then fills the displays from the state the
 * battle already has, partly through the same handlers the events use. Input goes the other way:
 * the speed switch, bomb button, joystick and field taps act on the battle, its mode or the saved
 * record. The clock is one of two coroutines, chosen by the mode. Callbacks that can outlive the
 * screen hold a handle to it and do nothing once it is gone.
 */
#include "Main/UI/FightPanel.h"

#include <cmath>
#include <cstdio>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Main/Common/AudioManager.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/Effect/DamageText.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/IFightPointer.h"
#include "Main/Fight/Role/RoleController.h"
#include "Main/UI/BuyHeDanModal.h"
#include "Save/BuildInst.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace GM {

using Main::Fight::BattleState;
using Main::Fight::FightManager;

namespace {

// Both the stock shown on the button and the click that spends a bomb look up this type, so they
// must keep using the same one.
constexpr int HeDanBuildType = 7;
constexpr float FloatTextSize = 7;

eng::Image* ImageOf(eng::GameObject* go) { return go ? go->GetComponent<eng::Image>() : nullptr; }

eng::GameObject* ChildOf(eng::GameObject* go, const std::string& path) {
    if (!go) return nullptr;
    eng::Transform* t = go->GetTransform().TryFind(path);
    return t ? t->GetGameObject() : nullptr;
}

void KillImageTweens(eng::GameObject* go) {
    if (eng::Image* image = ImageOf(go)) eng::Tweens::Kill(image);
}

eng::GameObject* HeroObject(BattleState& fm) {
    return fm.RoleHealtherInst ? fm.RoleHealtherInst->Transform.Get() : nullptr;
}

}  // namespace

// Panels already being destroyed are skipped, so a closing screen is not returned in place of a
// new one.
FightPanel* FightPanel::Instance() {
    for (FightPanel* panel : eng::FindObjectsOfType<FightPanel>(true))
        if (panel && !panel->IsDestroying()) return panel;
    return nullptr;
}

// ---- Creation ----

void FightPanel::Awake() {
    // The battle subscriptions below are not removed in OnDestroy, so each listener asks this
    // handle for the panel and skips its work when the panel no longer exists.
    eng::Handle<FightPanel> self(this);
    if (BattleState* fm = BattleState::Current()) {
        // Subscribed in this order; the battle controller goes first, so none is removed.
        fm->OnLevelUp.Add([self](int lv) {
            if (FightPanel* p = self.Get()) p->OnLevelUp(lv);
        });
        fm->OnChooseSkill.Add([self](const std::vector<int>& ids) {
            if (FightPanel* p = self.Get()) p->UpdateChooseSkillList(ids);
        });
        fm->OnWave.Add([self](int index, int total) {
            if (FightPanel* p = self.Get()) p->OnWave(index, total);
        });
        fm->OnLevelUpExp.Add([self](int exp, int maxExp) {
            if (FightPanel* p = self.Get()) p->OnLevelUpExp(exp, maxExp);
        });
        fm->OnHouseHealthChange.Add([self](int health, int healthMax, int add) {
            if (FightPanel* p = self.Get()) p->OnHouseHealthChange(health, healthMax, add);
        });
        fm->OnSkillChange.Add([self](const FightManager::SkillChooseList& infos) {
            if (FightPanel* p = self.Get()) p->OnSkillChange(infos);
        });
        fm->OnSkillCoolDownEvent.Add([self](int id, float total, float remain) {
            if (FightPanel* p = self.Get()) p->OnSkillCoolDown(id, total, remain);
        });
        fm->OnSkillDurationEvent.Add([self](int id, float duration) {
            if (FightPanel* p = self.Get()) p->OnSkillDuration(id, duration);
        });
        fm->OnBulletChange.Add([self](const Main::Fight::RoleInst& role) {
            if (FightPanel* p = self.Get()) p->OnBulletChange(role);
        });
        fm->OnReloadBullet.Add([self](float cooldown) {
            if (FightPanel* p = self.Get()) p->OnReloadBullet(cooldown);
        });
        fm->OnFinish.Add([self](FinishTypeEnum type) {
            if (FightPanel* p = self.Get()) p->OnFinish(type);
        });
        fm->OnFightFail.Add([self](float delay) {
            if (FightPanel* p = self.Get()) p->OnFightFail(delay);
        });
    } else {
        eng::Log::Warning("FightPanel: no battle is running; the screen shows its template state");
    }
    _touchUI = eng::Handle<eng::GameObject>(Child("Touch"));
    _chooseSkillList = eng::Handle<eng::GameObject>(Child("ChooseSkillList"));

    Base::UI::UIEventListener* weapon = AddEventListener("Weapon");
    // The hero is looked up at each press and not stored, so a press without a battle or a hero
    // simply does nothing.
    weapon->OnDown.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        if (BattleState* fm = BattleState::Current())
            if (eng::GameObject* hero = HeroObject(*fm))
                if (auto* role = hero->GetComponent<Main::Fight::RoleController>()) role->ShowRange();
    });
    weapon->OnUp.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        if (BattleState* fm = BattleState::Current())
            if (eng::GameObject* hero = HeroObject(*fm))
                if (auto* role = hero->GetComponent<Main::Fight::RoleController>()) role->HideRange();
    });
    AddEventListener("Top/Speed")->OnClick.AddListener([self](eng::GameObject*, eng::PointerEventData&) {
        if (FightPanel* p = self.Get()) p->OnSpeedClick();
    });
    AddEventListener("HeDan")->OnClick.AddListener([self](eng::GameObject*, eng::PointerEventData&) {
        if (FightPanel* p = self.Get()) p->OnHeDanClick();
    });
    AddEventListener("Skill/AdBtn")->OnClick.AddListener([self](eng::GameObject*, eng::PointerEventData&) {
        if (FightPanel* p = self.Get()) p->OnRefreshClick();
    });
    if (eng::GameObject* list = _chooseSkillList.Get()) {
        for (int i = 0; i < list->GetTransform().ChildCount(); ++i) {
            eng::GameObject* slot = list->GetTransform().GetChild(i)->GetGameObject();
            Base::UI::UIEventListener* l = AddEventListener(slot)->SetPlayAudioEffect(false);
            // The slot pressed is told apart by the object the event passes in, so one listener
            // body serves all slots.
            l->OnDown.AddListener([self](eng::GameObject* go, eng::PointerEventData&) {
                if (FightPanel* p = self.Get()) p->OnSlotDown(go);
            });
            l->OnUp.AddListener([self](eng::GameObject*, eng::PointerEventData&) {
                if (FightPanel* p = self.Get()) p->OnSlotUp();
            });
        }
    }
    BindFinish();
}

void FightPanel::Start() {
    BattleState* fm = BattleState::Current();
    // 1. The bomb count, kept up to date while the screen lives.
    eng::Handle<FightPanel> self(this);
    // This event is static and outlives the screen, so the returned id is kept for removal in
    // OnDestroy.
    _heDanSubscription = GameRuntimeData::OnHeDanNumChange.Add([self] {
        if (FightPanel* p = self.Get()) p->UpdateHeDanNum();
    });
    // Start may never have run when OnDestroy does, and the id's default of 0 could not tell that
    // apart; the flag can.
    _heDanSubscribed = true;
    UpdateHeDanNum();
    // 2. The refresh budget.
    _refreshNum = eng::Application::IsDevelopmentBuild() ? 9999 : 1;
    // 3. The bars.
    if (eng::GameObject* exp = Child("Top/Exp/Value")) exp->GetTransform().SetLocalScale({0, 0, 0});
    if (eng::GameObject* health = Child("Health/Value")) health->GetTransform().SetLocalScale({1, 1, 1});
    if (fm && fm->HouseHealtherInst) SetText("Health/Num", std::to_string(fm->HouseHealtherInst->Health));
    // 4. The weapon.
    if (eng::Image* weapon = ChildComponent<eng::Image>("Weapon"))
        weapon->SetSprite("Weapon/" + std::to_string(GameRuntimeData::Instance().WeaponId) + "fight");
    // The battle level is shown one lower than the role level, hence the 0 here; OnLevelUp
    // subtracts 1 to match.
    SetText("Weapon/Level", GameUtils::LvText(true) + "0");
    // Everything below reads the running battle or its mode; without one the template's clock,
    // bullets and skills stay as they are.
    if (!fm) return;
    Main::Fight::IFightMode* mode = fm->FightMode();
    // 5. Bullets.
    if (fm->RoleHealtherInst) OnBulletChange(*fm->RoleHealtherInst);
    // 6. The clock.
    if (mode->UseTiming())
        StartCoroutine(CountUp(self));
    else if (const int n = mode->TimeCountDownSecond(); n > 0)
        StartCoroutine(CountDown(self, n));
    // 7. Modes without skills.
    if (!mode->IsShowSkill()) {
        Show("Weapon", false);
        Show("ChooseSkillList", false);
    }
    // 8. The refresh count, the learned skills and their running cooldowns.
    UpdateRefreshRemainTip();
    // Events raised before Awake subscribed are not repeated, so the skills already learned and
    // the cooldowns already running are fed through the ordinary handlers.
    OnSkillChange(fm->SkillChooseInfos);
    for (const auto& [id, cooldown] : fm->SkillUseCoolDown())
        OnSkillCoolDown(id, cooldown.TotalTime, cooldown.RemainTime);
    // 9. The fast start.
    if (mode->IsFastSpeed()) SetSpeed(FightSpeedTypeEnum::UpFirst);
    // 10. The mode's own set-up of this screen.
    mode->OnFightPanelStart(&GetTransform());
}

void FightPanel::OnDestroy() {
    BaseUi::OnDestroy();
    if (_heDanSubscribed) GameRuntimeData::OnHeDanNumChange.Remove(_heDanSubscription);
    _heDanSubscribed = false;
    // The time scale is global. Left alone, a speed of 1.5 or 2 would carry on after the battle
    // screen has closed.
    eng::Time::SetTimeScale(1);
    // The dial tweens write to these images, so they are ended together with the screen that owns
    // them.
    KillImageTweens(Child("Weapon/CoolDown"));
    if (eng::GameObject* list = _chooseSkillList.Get())
        for (int i = 0; i < list->GetTransform().ChildCount(); ++i) {
            eng::GameObject* slot = list->GetTransform().GetChild(i)->GetGameObject();
            KillImageTweens(ChildOf(slot, "Image/Value"));
            KillImageTweens(ChildOf(slot, "Duration/Value"));
        }
}

// ---- Helpers ----

void FightPanel::SetText(const std::string& path, const std::string& text) {
    if (auto* t = ChildComponent<eng::Text>(path)) t->SetText(text);
}

// A missing child is logged here, whereas SetText passes over a missing text silently.
void FightPanel::Show(const std::string& path, bool show) {
    if (eng::GameObject* go = Child(path))
        go->SetActive(show);
    else
        eng::Log::Error("FightPanel: no child \"" + path + "\"");
}

// ---- Displays ----

void FightPanel::OnWave(int index, int total) {
    SetText("Top/BoChi", std::to_string(index) + "/" + std::to_string(total));
}

void FightPanel::OnLevelUpExp(int exp, int maxExp) {
    // 30 of 120 points scale the bar to 0.25. A maximum of 0 gives an empty bar instead of a
    // division by zero.
    const float part = maxExp > 0 ? static_cast<float>(exp) / static_cast<float>(maxExp) : 0.0f;
    if (eng::GameObject* value = Child("Top/Exp/Value")) value->GetTransform().SetLocalScale({part, 1, 1});
}

void FightPanel::OnLevelUp(int roleLevel) {
    // The bar is emptied at once and stays so until the next OnLevelUpExp gives it a new share.
    if (eng::GameObject* value = Child("Top/Exp/Value")) value->GetTransform().SetLocalScale({0, 0, 0});
    // Role level 3 is shown as 2, in step with the 0 that Start writes.
    SetText("Top/Level", GameUtils::LvText(true) + std::to_string(roleLevel - 1));
}

void FightPanel::OnBulletChange(const Main::Fight::RoleInst& role) {
    SetText("Weapon/Bullet", std::to_string(role.BulletNum) + "/" + std::to_string(role.BulletNumMax));
}

void FightPanel::OnReloadBullet(float cooldown) {
    eng::Image* dial = ChildComponent<eng::Image>("Weapon/CoolDown");
    if (!dial) return;
    dial->SetFillAmount(1);
    // A reload that begins while the last dial is still running must end the old tween first, or
    // two tweens would write the same fill amount.
    eng::Tweens::Kill(dial);
    eng::UiTweens::FillAmount(*dial, 0, cooldown)->SetEase(eng::Ease::Linear);
}

void FightPanel::OnHouseHealthChange(int health, int healthMax, int add) {
    // 150 of 600 health scales the bar to 0.25; a maximum of 0 empties it.
    const float part = healthMax > 0 ? static_cast<float>(health) / static_cast<float>(healthMax) : 0.0f;
    eng::GameObject* value = Child("Health/Value");
    if (value) value->GetTransform().SetLocalScale({part, 1, 1});
    SetText("Health/Num", std::to_string(health));
    eng::RectTransform* rect = value ? eng::RectTransform::Of(*value) : nullptr;
    eng::Camera* camera = eng::Camera::Main();
    // The bar and the number are already up to date here; without a rectangle or a camera only the
    // floating number is left out.
    if (!rect || !camera) return;
    // The bar's top-right corner, as a point of the field.
    const eng::Vector3 corner = rect->WorldCorners()[2];
    eng::Vector3 at = camera->ScreenToWorldPoint({corner.X, corner.Y, 0});
    // A corner at x 6.0 is pulled back to 4.8, while one at 3.0 stays where it is.
    at.X = std::min(at.X, FloatTextMaxX);
    // A negative value brings its own minus sign, so only gains need one added. A change of 0
    // counts as a gain and reads "+0" in green.
    const std::string text = add >= 0 ? "+" + std::to_string(add) : std::to_string(add);
    const eng::Color colour = add >= 0 ? eng::Color{0, 1, 0, 1} : eng::Color{1, 0, 0, 1};
    Main::Fight::DamageText::CreateEx({at.X, at.Y, 0}, text, colour, FloatTextSize, true);
}

void FightPanel::UpdateHeDanNum() {
    BuildInstPtr build = GameRuntimeData::Instance().BuildInst(HeDanBuildType);
    // A record without this build shows "x0", the same case in which a click opens the purchase
    // dialog.
    SetText("HeDan/Num", "x" + std::to_string(build ? build->Num : 0));
}

// ---- Timers ----

void FightPanel::ShowTime(int seconds) {
    // The minutes and seconds of the time span; whole hours are dropped.
    const int s = std::max(0, seconds);
    // 3725 seconds are 62 minutes and 5 seconds; the remainder by 60 leaves 2 minutes, so the text
    // is "02:05".
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", (s / 60) % 60, s % 60);
    SetText("Top/Time", text);
}

// Static, with a handle in place of this, because the screen may be destroyed during a wait; the
// handle is asked again after each one.
eng::Routine FightPanel::CountUp(eng::Handle<FightPanel> self) {
    BattleState* fm = BattleState::Current();
    const double since = fm ? eng::Time::ScaledTime() - fm->FightStartTime : 0;
    // Catches up with a battle that began before the screen: 2.6 seconds already passed start the
    // count at 3, and the next tick shows 4.
    int time = static_cast<int>(std::nearbyint(since));
    if (FightPanel* p = self.Get(); p && time >= 1) p->ShowTime(time);
    while (true) {
        co_await eng::WaitForSeconds{1};
        FightPanel* p = self.Get();
        if (!p) co_return;
        ++time;
        // Kept for FightSecond; CountDown does not touch this field.
        p->_fightSecond = time;
        p->ShowTime(time);
    }
}

// A count from 3 shows 00:03 at once, then 00:02, 00:01 and 00:00 a second apart. The mode is told
// one further second later, so 00:00 stays visible for a full step.
eng::Routine FightPanel::CountDown(eng::Handle<FightPanel> self, int seconds) {
    if (FightPanel* p = self.Get()) p->ShowTime(seconds);
    while (true) {
        co_await eng::WaitForSeconds{1};
        FightPanel* p = self.Get();
        if (!p) co_return;
        if (--seconds < 0) {
            // The battle is fetched at this moment, as it may have ended during the countdown.
            if (BattleState* fm = BattleState::Current()) fm->FightMode()->OnTimeCountDownFinish();
            co_return;
        }
        p->ShowTime(seconds);
    }
}

// ---- Speed and the bomb ----

void FightPanel::SetSpeed(FightSpeedTypeEnum type) {
    _speedType = type;
    const float speed = type == FightSpeedTypeEnum::UpFirst ? 1.5f : type == FightSpeedTypeEnum::UpSecond ? 2.0f : 1.0f;
    if (BattleState* fm = BattleState::Current()) {
        // Stored even during a pause, so that the chosen speed is known when the battle resumes.
        fm->CurrentSpeed = speed;
        // Under a pause the last resume applies the speed: a press never runs a paused battle.
        if (!fm->IsPaused()) eng::Time::SetTimeScale(speed);
    } else {
        eng::Time::SetTimeScale(speed);
    }
    // At normal speed both marks are hidden.
    Show("Top/Speed1.5", type == FightSpeedTypeEnum::UpFirst);
    Show("Top/Speed2", type == FightSpeedTypeEnum::UpSecond);
}

void FightPanel::OnSpeedClick() {
    switch (_speedType) {
        case FightSpeedTypeEnum::Normal: SetSpeed(FightSpeedTypeEnum::UpFirst); break;
        case FightSpeedTypeEnum::UpFirst:
            // The card is checked only at this step. Without remaining time the switch alternates
            // between 1 and 1.5, and a speed of 2 already chosen lasts until the next press.
            SetSpeed(GameRuntimeData::Instance().CheckBuyTime(GameRuntimeData::BuyTimeYueKa2) > 0
                         ? FightSpeedTypeEnum::UpSecond
                         : FightSpeedTypeEnum::Normal);
            break;
        case FightSpeedTypeEnum::UpSecond: SetSpeed(FightSpeedTypeEnum::Normal); break;
    }
}

void FightPanel::OnHeDanClick() {
    BattleState* fm = BattleState::Current();
    // A bomb spent on a held or ended battle would be saved for nothing.
    if (!fm || fm->IsPaused() || fm->IsFinishing() || _finished) return;
    BuildInstPtr build = GameRuntimeData::Instance().BuildInst(HeDanBuildType);
    // A missing build and an empty stock are treated alike, and the check keeps the count from
    // going below 0.
    if (!build || build->Num <= 0) {
        BuyHeDanModal::Show();
        return;
    }
    // The stock is lowered, announced and saved before the bomb goes off, so the record already
    // shows it as spent when its effects begin.
    build->Num -= 1;
    if (GameRuntimeData::OnHeDanNumChange.HasSubscribers()) GameRuntimeData::OnHeDanNumChange();
    GameRuntimeData::Instance().OpSave();
    fm->TriggerHeDan();
}

// ---- Pointer events on the whole screen ----

void FightPanel::OnBeginDrag(eng::PointerEventData& e) {
    BattleState* fm = BattleState::Current();
    if (!fm || !fm->FightMode()->RoleCanMove()) return;
    // This point is the origin for the whole drag: both the movement vector and the knob are
    // measured from it.
    _moveTouchStartPos = e.Position;
    if (eng::GameObject* touch = _touchUI.Get()) {
        touch->SetActive(true);
        touch->GetTransform().SetPosition({_moveTouchStartPos.X, _moveTouchStartPos.Y, 0});
    }
    // The mode is given this screen as the drag source, whose MoveVector holds the current
    // direction.
    fm->FightMode()->OnStartDrag(*this);
}

void FightPanel::OnDrag(eng::PointerEventData& e) {
    // Measured from the start of the drag and not from the previous event, and stored at full
    // length; the limit below applies only to the drawn knob.
    _moveTouchVector = e.Position - _moveTouchStartPos;
    eng::Vector2 shown = _moveTouchVector;
    const float sq = shown.X * shown.X + shown.Y * shown.Y;
    // A drag of (180, 240) is 300 long, so k is 0.4 and the knob is drawn at (72, 96), exactly 120
    // from the start. Comparing squares leaves the root to the drags that need it.
    if (sq > KnobRadius * KnobRadius) {
        const float k = KnobRadius / std::sqrt(sq);
        shown = {shown.X * k, shown.Y * k};
    }
    if (eng::GameObject* knob = ChildOf(_touchUI.Get(), "Value"))
        knob->GetTransform().SetPosition({_moveTouchStartPos.X + shown.X, _moveTouchStartPos.Y + shown.Y, 0});
    // The first drag hides the walking hint and records that in the settings; the check for an
    // active hint keeps later drag events from writing the setting again.
    if (eng::GameObject* tip = Child("TouchTip"); tip && tip->ActiveSelf()) {
        tip->SetActive(false);
        eng::Settings::SetInt("TipWalk", 1);
    }
}

void FightPanel::OnEndDrag(eng::PointerEventData&) {
    // Cleared before the mode is told, so MoveVector already reads zero when the mode handles the
    // end of the drag.
    _moveTouchVector = {0, 0};
    if (eng::GameObject* touch = _touchUI.Get()) touch->SetActive(false);
    // Puts the knob back to its anchored centre, so the joystick does not reappear with the last
    // offset.
    if (eng::GameObject* knob = ChildOf(_touchUI.Get(), "Value"))
        if (eng::RectTransform* rect = eng::RectTransform::Of(*knob)) rect->SetAnchoredPosition({0, 0});
    if (BattleState* fm = BattleState::Current()) fm->FightMode()->OnEndDrag();
}

// Turns the touch into a field point and gives it to the first collider there that takes pointer
// events. Others under the same point get nothing, and a tap on bare field is ignored.
void FightPanel::OnPointerDown(eng::PointerEventData& e) {
    eng::Camera* camera = eng::Camera::Main();
    if (!camera) return;
    const eng::Vector3 world = camera->ScreenToWorldPoint({e.Position.X, e.Position.Y, 0});
    for (eng::Collider2D* collider : eng::Physics2D::OverlapPointAll({world.X, world.Y})) {
        eng::GameObject* go = collider ? collider->GetGameObject() : nullptr;
        auto* pointer = go ? go->GetComponent<Main::Fight::IFightPointer>() : nullptr;
        if (!pointer) continue;
        // Held as a component handle because the unit may be destroyed while the finger is down;
        // the handle then yields null. The cast is needed since the pointer interface is not
        // itself handled as a component.
        _fightPointer = eng::Handle<eng::Component>(dynamic_cast<eng::Component*>(pointer));
        pointer->OnPointerDown(e);
        return;
    }
}

void FightPanel::OnPointerUp(eng::PointerEventData& e) {
    eng::Component* held = _fightPointer.Get();
    // Cleared before the call, so one press leads to at most one release. With no press held, the
    // cast of null gives null and nothing is called.
    _fightPointer = {};
    if (auto* pointer = dynamic_cast<Main::Fight::IFightPointer*>(held)) pointer->OnPointerUp(e);
}

}  // namespace GM
