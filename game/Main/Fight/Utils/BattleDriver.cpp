/*
 * Runs a battle from outside by pressing the same controls a player would. A start or an attach
 * stores the running manager and its screen, and event handlers then feed the report and flag
 * waiting offers. Each frame queues at most one click, steps the engine so that it lands, and
 * checks whether the manager still exists. Settling uses the same clicks to walk the battle
 * through its result form. The manager is tracked by a raw pointer together with a handle, and the
 * handle going null is what ends the run.
 */
#include "Main/Fight/Utils/BattleDriver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Base/UI/CanvasUi.h"
#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/Tables.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/Mode/LiLianTrial.h"
#include "Main/Fight/Mode/NormalFightMode.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Utils/TrialPolicy.h"
#include "Main/UI/BossRewardModal.h"
#include "Main/UI/CanvasFightScreen.h"
#include "Main/UI/Common/UiSetup.h"
#include "Main/UI/FightPanel.h"
#include "Save/FightData.h"
#include "Save/GameRuntimeData.h"
#include "Save/Goods.h"
#include "Save/SkillInst.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace Main::Fight {

namespace {
constexpr int StaminaCost = 5;
// Real seconds of frames Settle runs at most (the defeat's fade, the scale-in, the diamonds' fly).
constexpr double SettleSeconds = 60;
}  // namespace

BattleDriver::BattleDriver() = default;

// The earlier screen slot returns only if this driver replaced it and its replacement is still in
// place; a slot set by someone else since then is left alone.
BattleDriver::~BattleDriver() {
    if (_slotInstalled && BattleState::FightScreen() == &GM::CanvasFightScreen::Shared())
        BattleState::SetFightScreen(_previousSlot);
}

// All three sources are seeded together, since a single unseeded one could make two runs of the
// same seed differ.
void BattleDriver::SeedAll(uint64_t seed) {
    FightManager::SetNextSeed(seed);
    eng::Random::Shared().Seed(seed);
    eng::SeedGuids(seed);
}

// Tied to the running battle, so callers get null once it has ended even if the panel object
// lingers.
GM::FightPanel* BattleDriver::Screen() const { return _fm ? _screen.Get() : nullptr; }

// The offset counts from DragStart, not from the last call: offsets of 100 and then 150 in x put
// the pointer at 640 and then 690. The first call also sends the begin event, which has to come
// before any drag event.
void BattleDriver::Drag(eng::Vector2 offset) {
    GM::FightPanel* screen = Screen();
    if (!screen) return;
    eng::PointerEventData e;
    e.PressPosition = DragStart;
    if (!_dragging) {
        _dragging = true;
        e.Position = DragStart;
        screen->OnBeginDrag(e);
    }
    e.Position = DragStart + offset;
    screen->OnDrag(e);
}

void BattleDriver::EndDrag() {
    if (!_dragging) return;
    // Cleared before the screen is looked up, so the drag ends for the driver even when the screen
    // is gone.
    _dragging = false;
    if (GM::FightPanel* screen = Screen()) {
        eng::PointerEventData e;
        e.PressPosition = e.Position = DragStart;
        screen->OnEndDrag(e);
    }
}

eng::Vector2 BattleDriver::MoveVector() const {
    GM::FightPanel* screen = Screen();
    return screen ? screen->MoveVector() : eng::Vector2{};
}

// Only reads state. The checks run from level to lock to stamina to unsettled battle, and the
// first that fails gives the text.
std::string BattleDriver::CanStart(int levelId) {
    if (!Base::Util::TablesUtil::Tables().TbLevel().GetOrDefault(levelId))
        return "level " + std::to_string(levelId) + " does not exist";
    GameRuntimeData& player = GameRuntimeData::Instance();
    if (!player.IsLevelUnlock(levelId))
        return "level " + std::to_string(levelId) + " is not unlocked (unlocked up to " +
               std::to_string(player.UnlockLevelId) + ")";
    const ::MaterialInst* stamina = player.MaterialInst(::MaterialInst::ID_TILI);
    const int have = stamina ? stamina->Num : 0;
    if (have < StaminaCost) return "too little stamina (" + std::to_string(have) + " of 5)";
    // A new battle's snapshot would replace the one not yet settled.
    if (FightData::Exist()) return "an unfinished battle is not settled yet";
    return {};
}

BattleReport BattleDriver::Play(const BattleOptions& options) {
    Start(options);
    // Bounded in frames too, so a battle held paused cannot keep the driver forever.
    const long maxSteps = static_cast<long>(options.MaxSeconds) * 2 + 100;
    // Each step is 60 frames, and the finish and time limits are tested between steps. The default
    // 3600 seconds allow 7300 steps; battle time stands still in a pause, so there the step count
    // is what ends the loop.
    for (long step = 0; !_finished && Seconds() < options.MaxSeconds && step < maxSteps; ++step) {
        if (OnStep) OnStep(*_fm);
        for (int frame = 0; frame < 60; ++frame) Step(eng::Engine::HeadlessFrameSeconds);
        if (eng::Time::TimeScale() <= 0 && !_finished) Log("paused at " + std::to_string(step));
    }
    return Settle();
}

// The previous slot is saved before Install overwrites it, and only when the shared one is not
// already in place; a second battle would otherwise record the driver's own slot as the one to
// restore.
void BattleDriver::EnsureScreenSlot() {
    if (BattleState::FightScreen() != &GM::CanvasFightScreen::Shared()) {
        _previousSlot = BattleState::FightScreen();
        _slotInstalled = true;
        GM::CanvasFightScreen::Install();
    }
    if (Base::UI::CanvasUi::Instance()) return;
    // A scene without the screen canvas (the headless run) gets the game scene's, its main screen
    // hidden as a battle's start leaves it.
    GM::UiSetup::RegisterComponents();
    const std::string canvas = GM::UiSetup::CanvasTemplate(GM::UiSetup::GameScene);
    eng::GameObject* root = eng::Templates::Instantiate(canvas);
    if (!root) {
        eng::Log::Error("BattleDriver: the screen canvas \"" + canvas + "\" cannot be built");
        return;
    }
    if (eng::Transform* main = root->GetTransform().TryFind(std::string(Base::UI::CanvasUi::MatchName) + "/MainPanel"))
        main->GetGameObject()->SetActive(false);
}

// Clears what belongs to one battle. The saved screen slot is deliberately not touched, because it
// spans battles until the destructor.
void BattleDriver::Reset(const BattleOptions& options) {
    _options = options;
    _report = {};
    _finished = false;
    _result = FinishTypeEnum::Fail;
    _offerWaiting = _tapOnItsWay = _speedSet = _dragging = _captured = _confirmed = false;
    _drawStopped = _drawClosed = _drawLogged = {};
    _trialPolicy.reset();
}

void BattleDriver::Start(const BattleOptions& options) {
    if (_fm) throw std::invalid_argument("a battle is already running");
    if (options.Trial != 0) {
        StartTrial(options);
        return;
    }
    // Checked ahead of Reset, so a refused level leaves the previous report readable and costs
    // nothing.
    if (std::string why = CanStart(options.LevelId); !why.empty()) throw std::invalid_argument(why);
    Reset(options);
    // Card picks have a generator of their own, so choosing cards does not use up draws from the
    // shared one. The XOR keeps its sequence apart from those seeded with the plain seed.
    _pickRandom.Seed(options.Seed ^ 0x5DEECE66DULL);
    const cfg::CfgLevel& level = Base::Util::TablesUtil::Tables().TbLevel().Get(options.LevelId);
    GameRuntimeData& player = GameRuntimeData::Instance();
    // The battle opens its screen through this slot, so it has to be in place before StartFight.
    EnsureScreenSlot();

    // The level tab's start.
    if (!player.CostTiLi(StaminaCost)) throw std::invalid_argument("too little stamina");
    player.LastFightHasUnlock = false;
    player.LastFightLevelId = level.Id;
    // Must come before StartFight, which creates the battle that takes up the next seed.
    SeedAll(options.Seed);
    auto mode = std::make_shared<NormalFightMode>(level);
    Watch(FightManager::StartFight(mode, nullptr, 1.5f), mode);
}

// The battle is already under way, so nothing is charged or reseeded and options.Seed affects only
// the random card picks. A false return leaves the driver's state as it was.
bool BattleDriver::Attach(const BattleOptions& options) {
    if (_fm) return false;
    // The battle the game itself started (its controller is the running battle).
    auto* fm = dynamic_cast<FightManager*>(BattleState::Current());
    if (!fm) return false;
    Reset(options);
    _pickRandom.Seed(options.Seed ^ 0x5DEECE66DULL);
    Watch(fm, fm->FightModePtr());
    return true;
}

// Shared by Start and Attach. The driver's fields are set before the handlers are added, because
// the handlers and the clock rely on them.
void BattleDriver::Watch(FightManager* fm, std::shared_ptr<IFightMode> mode) {
    // The battle's speed is in force from its first frame; the screen's start (before that frame's
    // updates) shows the same, and a speed of the driver's own is set on the screen after it.
    const float speed = _options.Speed > 0 ? _options.Speed : (mode && mode->IsFastSpeed() ? 1.5f : 1.0f);
    fm->CurrentSpeed = speed;
    eng::Time::SetTimeScale(speed);
    _fm = fm;
    _fmRef = eng::Handle<FightManager>(fm);
    _mode = std::move(mode);
    eng::GameObject* panel = fm->FightPanel();
    _screen = eng::Handle<GM::FightPanel>(panel ? panel->GetComponent<GM::FightPanel>() : nullptr);
    if (!_screen) eng::Log::Error("BattleDriver: the battle screen did not open; offers cannot be answered");

    // What the driver reports, heard after the screen (which subscribed as it opened).
    fm->OnWave.Add([this](int wave, int total) {
        // Keeps the highest wave seen, so a repeated or lower number cannot take the count back.
        _report.Waves = std::max(_report.Waves, wave);
        Log("wave " + std::to_string(wave) + "/" + std::to_string(total));
    });
    fm->OnLevelUp.Add([this](int lv) { Log("level " + std::to_string(lv)); });
    // Under Player the flag stays down, which keeps AnswerOffer idle and leaves the cards to
    // Choose.
    fm->OnChooseSkill.Add([this](const std::vector<int>& offers) {
        if (!offers.empty() && _options.Pick != PickPolicy::Player) _offerWaiting = true;
    });
    HearFinish(fm);
    _start = eng::Time::ScaledTime();
}

// Heard after the screen's own handler, so its result form lists the rewards already.
void BattleDriver::HearFinish(FightManager* fm) {
    fm->OnFinish.Add([this](FinishTypeEnum type) {
        // A finish counts once. If settling has already captured the result, a later event must
        // not overwrite it.
        if (_finished || _captured) return;
        _finished = true;
        _result = type;
        Log("finish " + std::to_string(static_cast<int>(type)));
        CaptureResult(type);
    });
}

// Sets the battle up without Watch, so wave, level and offer events are not logged here and the
// trial's starting speed is left alone. Input comes from the trial policy, which is not created
// under Player.
void BattleDriver::StartTrial(const BattleOptions& options) {
    if (std::string why = LiLianTrial::CanStart(options.Trial); !why.empty()) throw std::invalid_argument(why);
    Reset(options);
    EnsureScreenSlot();
    SeedAll(options.Seed);
    FightManager* fm = LiLianTrial::Start(Base::Util::TablesUtil::Tables().TbLiLian().Get(options.Trial));
    if (!fm) throw std::invalid_argument("trial " + std::to_string(options.Trial) + " did not start");
    _fm = fm;
    _fmRef = eng::Handle<FightManager>(fm);
    _mode = fm->FightModePtr();
    eng::GameObject* panel = fm->FightPanel();
    _screen = eng::Handle<GM::FightPanel>(panel ? panel->GetComponent<GM::FightPanel>() : nullptr);
    if (!_screen) eng::Log::Error("BattleDriver: the battle screen did not open; the trial gets no input");
    if (options.Pick != PickPolicy::Player) _trialPolicy = std::make_unique<TrialPolicy>(options.Trial, options.Seed);
    HearFinish(fm);
    _start = eng::Time::ScaledTime();
}

// Answers go in before the engine frame so that their click lands within it. Only after that frame
// is the tap flag released, and the end is checked last because the frame itself may destroy the
// manager.
void BattleDriver::Step(double realDeltaSeconds) {
    if (_fm) {
        AnswerOffer();
        AnswerBossDraw(_options.Pick != PickPolicy::Player);
        if (_trialPolicy && !_finished) _trialPolicy->Step(*this);
    }
    eng::Engine::Step(realDeltaSeconds);
    _tapOnItsWay = false;
    CheckEnded();
    // A speed of the driver's own replaces the one the screen's start set.
    if (!_speedSet && _options.Speed > 0)
        if (GM::FightPanel* screen = Screen()) {
            // Applied once, so a speed chosen on the screen later is kept. Values between the
            // steps round down: 1.7 selects UpFirst, the 1.5 setting.
            _speedSet = true;
            screen->SetSpeed(_options.Speed >= 2      ? GM::FightSpeedTypeEnum::UpSecond
                             : _options.Speed >= 1.5f ? GM::FightSpeedTypeEnum::UpFirst
                                                      : GM::FightSpeedTypeEnum::Normal);
        }
}

// Runs on scaled time: ten real seconds at speed 1.5 count as 15, and none pass while the time
// scale is 0.
double BattleDriver::Seconds() const { return eng::Time::ScaledTime() - _start; }

// The wave comes from the report and so outlives the battle; the other fields keep their defaults
// once it is gone. Wall health is cut off at zero, so a wall at -30 shows 0.
BattleStatus BattleDriver::Status() const {
    BattleStatus s;
    s.Wave = _report.Waves;
    if (!_fm) return s;
    s.HeroLevel = _fm->RoleLevel();
    s.Kills = _fm->KillZombieCount;
    s.Speed = _fm->CurrentSpeed;
    s.Paused = _fm->IsPaused();
    if (_fm->HouseHealtherInst) {
        s.WallHealth = std::max(0, _fm->HouseHealtherInst->Health);
        s.WallHealthMax = _fm->HouseHealtherInst->HealthMax;
    }
    if (_fm->RoleHealtherInst) {
        s.Bullets = _fm->RoleHealtherInst->BulletNum;
        s.BulletsMax = _fm->RoleHealtherInst->BulletNumMax;
    }
    return s;
}

std::vector<int> BattleDriver::Offers() const {
    GM::FightPanel* screen = Screen();
    // Cards already chosen or about to be tapped are reported as no offer, which is also what
    // stops Choose from tapping twice.
    if (!screen || _options.Pick != PickPolicy::Player || screen->Choosing() || _tapOnItsWay) return {};
    return screen->OfferIds();
}

bool BattleDriver::Choose(size_t index) {
    if (index >= Offers().size()) return false;
    Tap(index);
    return true;
}

// The index must lie within the current offer; callers check this first. For cards 12, 7 and 30
// and index 1 the log reads "offer 12 7 30 -> 7".
void BattleDriver::Tap(size_t index) {
    GM::FightPanel* screen = Screen();
    eng::GameObject* card = screen ? screen->Card(index) : nullptr;
    if (!card) return;
    const std::vector<int>& offers = screen->OfferIds();
    std::string line = "offer";
    for (int id : offers) {
        line += ' ';
        line += std::to_string(id);
    }
    Log(line + " -> " + std::to_string(offers[index]));
    // Cards shown within this frame are laid out late in it: place them now so the tap finds its card.
    if (eng::Transform* list = card->GetTransform().Parent())
        if (eng::RectTransform* rect = eng::RectTransform::Of(*list->GetGameObject()))
            eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    // A press and a release at the card's centre, as a finger gives them; they land next frame.
    eng::EventSystem::Click(*card);
    // Blocks further clicks until the next engine frame has delivered this one.
    _tapOnItsWay = true;
}

void BattleDriver::Pause(const std::string& source) {
    if (_fm) _fm->Pause(source);
}

void BattleDriver::Resume(const std::string& source) {
    if (_fm) _fm->Resume(source);
}

// Steps the engine directly instead of through Step, so neither the pick policy nor the trial
// policy acts and SettleClick alone decides what is pressed. The frame limit keeps a form that
// never closes from holding the loop forever.
BattleReport BattleDriver::Settle() {
    if (!_fm) return _report;
    _offerWaiting = false;
    if (_dragging) EndDrag();
    const long frames = static_cast<long>(SettleSeconds / eng::Engine::HeadlessFrameSeconds);
    for (long frame = 0; _fm && frame < frames; ++frame) {
        SettleClick();
        eng::Engine::Step(eng::Engine::HeadlessFrameSeconds);
        _tapOnItsWay = false;
        CheckEnded();
    }
    if (_fm) eng::Log::Error("BattleDriver: the battle did not end through its result form");
    return _report;
}

// The handle goes null when the manager is destroyed, while the raw pointer would dangle, so
// everything tied to the battle is dropped here. The report and the finished flag stay readable.
void BattleDriver::CheckEnded() {
    if (!_fm || _fmRef.Get()) return;
    _fm = nullptr;
    _mode = nullptr;
    _trialPolicy.reset();
    _screen = {};
    _offerWaiting = _tapOnItsWay = false;
    if (_dragging) _dragging = false;
}

// Hidden controls are refused. True means that a click was queued, not that the control has
// reacted to it.
bool BattleDriver::ClickAt(eng::GameObject* object) {
    if (!object || !object->ActiveInHierarchy()) return false;
    // Laid out before the press, so it lands on the control's centre.
    if (eng::Transform* parent = object->GetTransform().Parent())
        if (eng::RectTransform* rect = eng::RectTransform::Of(*parent->GetGameObject()))
            eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    eng::EventSystem::Click(*object);
    _tapOnItsWay = true;
    return true;
}

// Called once per frame, it works out the next click from what the screen shows now instead of
// keeping a step counter. Each branch returns, so a later stage waits until the earlier one has
// disappeared.
void BattleDriver::SettleClick() {
    GM::FightPanel* screen = Screen();
    if (!screen || _tapOnItsWay) return;
    // Whatever waits on the battle first: an offer takes its first card, a draw is stopped and closed.
    if (!screen->OfferIds().empty() && !screen->Choosing()) {
        Tap(0);
        return;
    }
    if (BossDraw()) {
        // Passes true whatever the pick policy, since a draw left to the player would hold up the
        // settling.
        AnswerBossDraw(true);
        return;
    }
    eng::GameObject* finish = screen->Child("Finish");
    if (!screen->HasFinished()) {
        // Given up as the pause form's button would: the form, then its give-up button.
        eng::GameObject* pause = screen->Child("Finish/Content/Pause");
        // Giving up takes two clicks in separate frames: the top button while the pause form is
        // hidden, then the form's exit button once it shows.
        if (finish && finish->ActiveSelf() && pause && pause->ActiveInHierarchy()) {
            if (!_captured) _report.Finished = false;
            ClickAt(screen->Child("Finish/Content/Pause/ExitBtn"));
        } else if (_fm && !_fm->IsFinishing()) {
            ClickAt(screen->Child("Top/BaoXiang"));
        }
        return;
    }
    // OK is pressed once, and not while rewards are still flying.
    if (_confirmed || screen->Flying()) return;
    // The result form once it is shown and scaled in.
    eng::GameObject* content = screen->Child("Finish/Content");
    eng::GameObject* ok = screen->Child("Finish/Content/OkBtn");
    if (!content || !content->ActiveInHierarchy() || !ok || !ok->ActiveInHierarchy()) return;
    // The form is still growing below this scale; at 0.95, for example, the press waits for a
    // later frame.
    if (content->GetTransform().LocalScale().X < 0.999f) return;
    // The rewards are read from the screen, so they must be captured before OK leads to its
    // closing.
    if (!_captured) CaptureResult(screen->FinishType());
    if (ClickAt(ok)) _confirmed = true;
}

// Fills the totals once per battle. Combat figures come from the manager and are stored even
// without a screen; rewards come from the screen and then keep their defaults.
void BattleDriver::CaptureResult(FinishTypeEnum type) {
    FightManager* fm = _fm;
    GM::FightPanel* screen = Screen();
    if (!fm || _captured) return;
    _captured = true;
    _result = type;
    _report.SimSeconds = Seconds();
    _report.Finished = _finished;
    _report.Result = type;
    _report.Kills = fm->KillZombieCount;
    _report.HeroLevel = fm->RoleLevel();
    _report.Skills.clear();
    for (auto& [id, entry] : fm->SkillChooseInfos) _report.Skills.push_back({id, entry->Level(), entry->TotalDamage});
    if (fm->HouseHealtherInst) {
        _report.WallHealth = std::max(0, fm->HouseHealtherInst->Health);
        _report.WallHealthMax = fm->HouseHealtherInst->HealthMax;
    }
    if (!screen) return;
    const RewardGenerator& rewards = screen->Rewards();
    _report.Exp = rewards.Exp();
    _report.JinBi = rewards.JinBi();
    _report.ZuanShi = rewards.ZuanShi();
    _report.Materials.clear();
    // Joins the three reward lists into one in this order, without merging equal materials;
    // JingShi are only counted.
    for (const std::vector<MaterialInst>* list :
         {&rewards.MaterialInsts(), &rewards.SkillMaterialInsts(), &rewards.EquipMaterialInsts()})
        _report.Materials.insert(_report.Materials.end(), list->begin(), list->end());
    _report.JingShis = static_cast<int>(rewards.JingShiInsts().size());
}

void BattleDriver::AnswerOffer() {
    GM::FightPanel* screen = Screen();
    // The flag stays set through these returns, so the offer is tried again next frame.
    if (!_offerWaiting || _tapOnItsWay || !screen || screen->Choosing()) return;
    const size_t cards = screen->OfferIds().size();
    if (cards == 0) return;
    _offerWaiting = false;
    // Three cards give a random index from 0 to 2.
    Tap(_options.Pick == PickPolicy::First ? 0 : static_cast<size_t>(_pickRandom.Range(0, static_cast<int>(cards))));
}

// A draw already being destroyed is passed over, so a closing one is not pressed again.
GM::BossRewardModal* BattleDriver::BossDraw() {
    for (GM::BossRewardModal* modal : eng::FindObjectsOfType<GM::BossRewardModal>(true))
        if (modal && !modal->IsDestroying()) return modal;
    return nullptr;
}

// Three handles remember which draw was logged, stopped and closed, so each happens once per draw
// and a new one starts afresh. Logging comes before the policy check, which puts draws stopped by
// the player in the event log too.
void BattleDriver::AnswerBossDraw(bool policy) {
    GM::BossRewardModal* modal = BossDraw();
    if (!modal) return;
    eng::Handle<GM::BossRewardModal> ref(modal);
    // Waits until every reel has stopped. A line may read "boss reward skill 12 material 3x5".
    if (modal->IsStoping() && _drawLogged.Get() != modal && modal->StopCount() >= modal->ReelCount()) {
        _drawLogged = ref;
        std::string line = "boss reward";
        for (const GM::BossRewardInst& reward : modal->GenRewardInsts()) {
            if (reward.SubSkillId > 0)
                line += " skill " + std::to_string(reward.SubSkillId);
            else
                line += " material " + std::to_string(reward.MaterialId) + "x" + std::to_string(reward.Num);
        }
        Log(line);
    }
    if (!policy || _tapOnItsWay) return;
    if (!modal->IsStoping()) {
        // The draw is remembered only if the click went out, so a button not yet shown is tried
        // again next frame. The close button below works the same way.
        if (_drawStopped.Get() != modal && ClickAt(modal->Child("Chou/StopBtn"))) _drawStopped = ref;
        return;
    }
    eng::GameObject* close = modal->Child("Close");
    if (_drawClosed.Get() != modal && close && close->ActiveInHierarchy() && ClickAt(close)) _drawClosed = ref;
}

}  // namespace Main::Fight
