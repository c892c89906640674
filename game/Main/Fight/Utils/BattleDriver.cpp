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
constexpr const char* BossRewardPauseSource = "BossReward";
}  // namespace

BattleDriver::BattleDriver() = default;

BattleDriver::~BattleDriver() {
    if (_slotInstalled && BattleState::FightScreen() == &GM::CanvasFightScreen::Shared())
        BattleState::SetFightScreen(_previousSlot);
    NormalFightMode::ShowBossRewardDialog = nullptr;
}

void BattleDriver::SeedAll(uint64_t seed) {
    FightManager::SetNextSeed(seed);
    eng::Random::Shared().Seed(seed);
    eng::SeedGuids(seed);
}

GM::FightPanel* BattleDriver::Screen() const { return _fm ? _screen.Get() : nullptr; }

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
    for (long step = 0; !_finished && Seconds() < options.MaxSeconds && step < maxSteps; ++step) {
        if (OnStep) OnStep(*_fm);
        for (int frame = 0; frame < 60; ++frame) Step(eng::Engine::HeadlessFrameSeconds);
        if (eng::Time::TimeScale() <= 0 && !_finished) Log("paused at " + std::to_string(step));
    }
    return Settle();
}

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

void BattleDriver::Reset(const BattleOptions& options) {
    _options = options;
    _report = {};
    _finished = false;
    _result = FinishTypeEnum::Fail;
    _offerWaiting = _tapOnItsWay = _speedSet = _dragging = false;
    _bossPending.clear();
}

void BattleDriver::Start(const BattleOptions& options) {
    if (_fm) throw std::invalid_argument("a battle is already running");
    if (options.Trial != 0) {
        StartTrial(options);
        return;
    }
    if (std::string why = CanStart(options.LevelId); !why.empty()) throw std::invalid_argument(why);
    Reset(options);
    _pickRandom.Seed(options.Seed ^ 0x5DEECE66DULL);
    const cfg::CfgLevel& level = Base::Util::TablesUtil::Tables().TbLevel().Get(options.LevelId);
    GameRuntimeData& player = GameRuntimeData::Instance();
    EnsureScreenSlot();

    // The level tab's start.
    if (!player.CostTiLi(StaminaCost)) throw std::invalid_argument("too little stamina");
    player.LastFightHasUnlock = false;
    player.LastFightLevelId = level.Id;
    SeedAll(options.Seed);
    auto mode = std::make_shared<NormalFightMode>(level);
    NormalFightMode::ShowBossRewardDialog = [this](const cfg::CfgLevel& l, std::function<void(const Goods&)> onReward) {
        BossDialog(l, onReward);
    };
    FightManager* fm = FightManager::StartFight(mode, nullptr, 1.5f);
    _fm = fm;
    _mode = mode;
    eng::GameObject* panel = fm->FightPanel();
    _screen = eng::Handle<GM::FightPanel>(panel ? panel->GetComponent<GM::FightPanel>() : nullptr);
    if (!_screen) eng::Log::Error("BattleDriver: the battle screen did not open; offers cannot be answered");

    // The battle's speed is in force from its first frame; the screen's start (before that frame's
    // updates) shows the same, and a speed of the driver's own is set on the screen after it.
    const float speed = options.Speed > 0 ? options.Speed : (mode->IsFastSpeed() ? 1.5f : 1.0f);
    fm->CurrentSpeed = speed;
    eng::Time::SetTimeScale(speed);

    // What the driver reports, heard after the screen (which subscribed as it opened).
    fm->OnWave.Add([this](int wave, int total) {
        _report.Waves = std::max(_report.Waves, wave);
        Log("wave " + std::to_string(wave) + "/" + std::to_string(total));
    });
    fm->OnLevelUp.Add([this](int lv) { Log("level " + std::to_string(lv)); });
    fm->OnChooseSkill.Add([this](const std::vector<int>& offers) {
        if (!offers.empty() && _options.Pick != PickPolicy::Player) _offerWaiting = true;
    });
    fm->OnFinish.Add([this](FinishTypeEnum type) {
        _finished = true;
        _result = type;
        Log("finish " + std::to_string(static_cast<int>(type)));
    });
    _start = eng::Time::ScaledTime();
}

void BattleDriver::StartTrial(const BattleOptions& options) {
    if (std::string why = LiLianTrial::CanStart(options.Trial); !why.empty()) throw std::invalid_argument(why);
    Reset(options);
    EnsureScreenSlot();
    SeedAll(options.Seed);
    FightManager* fm = LiLianTrial::Start(Base::Util::TablesUtil::Tables().TbLiLian().Get(options.Trial));
    if (!fm) throw std::invalid_argument("trial " + std::to_string(options.Trial) + " did not start");
    _fm = fm;
    _mode = fm->FightModePtr();
    eng::GameObject* panel = fm->FightPanel();
    _screen = eng::Handle<GM::FightPanel>(panel ? panel->GetComponent<GM::FightPanel>() : nullptr);
    if (!_screen) eng::Log::Error("BattleDriver: the battle screen did not open; the trial gets no input");
    if (options.Pick != PickPolicy::Player) _trialPolicy = std::make_unique<TrialPolicy>(options.Trial, options.Seed);
    fm->OnFinish.Add([this](FinishTypeEnum type) {
        _finished = true;
        _result = type;
        Log("finish " + std::to_string(static_cast<int>(type)));
    });
    _start = eng::Time::ScaledTime();
}

void BattleDriver::Step(double realDeltaSeconds) {
    if (_fm) {
        AnswerOffer();
        DrawPendingBoss();
        if (_trialPolicy && !_finished) _trialPolicy->Step(*this);
    }
    eng::Engine::Step(realDeltaSeconds);
    _tapOnItsWay = false;
    // A speed of the driver's own replaces the one the screen's start set.
    if (!_speedSet && _options.Speed > 0)
        if (GM::FightPanel* screen = Screen()) {
            _speedSet = true;
            screen->SetSpeed(_options.Speed >= 2      ? GM::FightSpeedTypeEnum::UpSecond
                             : _options.Speed >= 1.5f ? GM::FightSpeedTypeEnum::UpFirst
                                                      : GM::FightSpeedTypeEnum::Normal);
        }
}

double BattleDriver::Seconds() const { return eng::Time::ScaledTime() - _start; }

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
    if (!screen || _options.Pick != PickPolicy::Player || screen->Choosing() || _tapOnItsWay) return {};
    return screen->OfferIds();
}

bool BattleDriver::Choose(size_t index) {
    if (index >= Offers().size()) return false;
    Tap(index);
    return true;
}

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
    _tapOnItsWay = true;
}

void BattleDriver::Pause(const std::string& source) {
    if (_fm) _fm->Pause(source);
}

void BattleDriver::Resume(const std::string& source) {
    if (_fm) _fm->Resume(source);
}

BattleReport BattleDriver::Settle() {
    if (!_fm || !_mode) return _report;
    FightManager* fm = _fm;
    std::shared_ptr<IFightMode> mode = _mode;
    _offerWaiting = _tapOnItsWay = false;
    _bossPending.clear();
    if (_dragging) EndDrag();
    FinishTypeEnum result = _result;
    _report.SimSeconds = Seconds();
    _report.Finished = _finished;
    _report.Result = result;
    _report.Kills = fm->KillZombieCount;
    _report.HeroLevel = fm->RoleLevel();
    for (auto& [id, entry] : fm->SkillChooseInfos) _report.Skills.push_back({id, entry->Level(), entry->TotalDamage});
    if (fm->HouseHealtherInst) {
        _report.WallHealth = std::max(0, fm->HouseHealtherInst->Health);
        _report.WallHealthMax = fm->HouseHealtherInst->HealthMax;
    }
    if (!_finished) {
        // Given up as the pause menu's quit would.
        result = FinishTypeEnum::Fail;
        _report.Result = result;
    }
    const int fightSecond = static_cast<int>(eng::Time::ScaledTime() - fm->FightStartTime);
    mode->OnFinish(result, fightSecond);
    RewardGenerator rewards;
    // A battle given up asks as the pause view does.
    mode->OnGenerateReward(result, rewards, !_finished);
    _report.Exp = rewards.Exp();
    _report.JinBi = rewards.JinBi();
    _report.ZuanShi = rewards.ZuanShi();
    const RewardGenerator& shown = rewards;
    for (const std::vector<MaterialInst>* list :
         {&shown.MaterialInsts(), &shown.SkillMaterialInsts(), &shown.EquipMaterialInsts()})
        _report.Materials.insert(_report.Materials.end(), list->begin(), list->end());
    _report.JingShis = static_cast<int>(rewards.JingShiInsts().size());
    Confirm(*fm, *mode, result, rewards);
    _mode = nullptr;
    _trialPolicy.reset();
    return _report;
}

void BattleDriver::AnswerOffer() {
    GM::FightPanel* screen = Screen();
    if (!_offerWaiting || _tapOnItsWay || !screen || screen->Choosing()) return;
    const size_t cards = screen->OfferIds().size();
    if (cards == 0) return;
    _offerWaiting = false;
    Tap(_options.Pick == PickPolicy::First ? 0 : static_cast<size_t>(_pickRandom.Range(0, static_cast<int>(cards))));
}

std::vector<GM::BossRewardInst> BattleDriver::DrawBossRewards(FightManager& fm, const cfg::CfgLevel& level) {
    std::vector<GM::BossRewardInst> pool;
    eng::Random& random = fm.Random();
    for (const cfg::CfgBossReward& row : Base::Util::TablesUtil::Tables().TbBossReward().DataList()) {
        if (row.Prob < 0) continue;
        if (row.MaterialId == 0) {
            const float share = row.Prob / static_cast<float>(std::max<size_t>(1, fm.SkillChooseInfos.size()));
            for (auto& [id, entry] : fm.SkillChooseInfos) pool.emplace_back(id, share);
        } else if (row.MaterialId == MaterialInst::ID_JinBi) {
            const float n =
                random.Range(0.2f * static_cast<float>(level.Jinbi), 0.4f * static_cast<float>(level.Jinbi));
            pool.emplace_back(MaterialInst::ID_JinBi, static_cast<int>(std::nearbyint(n)), row.Prob);
        } else {
            pool.emplace_back(row.MaterialId, row.Num, row.Prob);
        }
    }
    std::vector<GM::BossRewardInst> results;
    std::vector<int> taken;
    std::vector<GM::BossRewardInst> candidates = pool;
    for (int reel = 0; reel < 5; ++reel) {
        while (true) {
            float total = 0;
            for (auto& e : candidates) total += std::max(0.0f, e.Prob);
            if (candidates.empty() || !(total > 0)) break;
            float r = random.Range(0.0f, 1.0f) * total;
            size_t index = candidates.size();
            for (size_t i = 0; i < candidates.size(); ++i) {
                const float w = std::max(0.0f, candidates[i].Prob);
                if (w > 0 && r < w) {
                    index = i;
                    break;
                }
                r -= w;
            }
            if (index == candidates.size()) {
                for (size_t i = candidates.size(); i-- > 0;)
                    if (candidates[i].Prob > 0) {
                        index = i;
                        break;
                    }
            }
            GM::BossRewardInst e = candidates[index];
            if (e.SkillId <= 0) {
                results.push_back(e);
                break;
            }
            std::vector<int> ids;
            if (SkillChooseInfo* entry = fm.SkillChooseInfo(e.SkillId))
                for (int id : entry->CanChooseSubSkillIds())
                    if (std::find(taken.begin(), taken.end(), id) == taken.end()) ids.push_back(id);
            if (!ids.empty()) {
                e.SubSkillId = ids[random.Range(0, static_cast<int>(ids.size()))];
                taken.push_back(e.SubSkillId);
                results.push_back(e);
                break;
            }
            candidates.erase(candidates.begin() + static_cast<long>(index));
        }
    }
    return results;
}

void BattleDriver::BossDialog(const cfg::CfgLevel& level, const std::function<void(const Goods&)>& onReward) {
    FightManager* fm = FightManager::Instance();
    if (!fm) return;
    // Drawn at once under the dialog's own hold, unless an offer shows: a sub-skill taken by the draw
    // would close it, so the draw waits for its card.
    fm->Pause(BossRewardPauseSource);
    _bossPending.push_back({level, onReward});
    if (!fm->IsShowingChooseSkill()) DrawPendingBoss();
}

void BattleDriver::DrawPendingBoss() {
    FightManager* fm = FightManager::Instance();
    if (!fm || _bossPending.empty() || fm->IsShowingChooseSkill()) return;
    std::vector<BossDraw> pending = std::move(_bossPending);
    _bossPending.clear();
    for (const BossDraw& draw : pending) {
        TakeBossRewards(*fm, draw.Level, draw.OnReward);
        fm->Resume(BossRewardPauseSource);
    }
}

void BattleDriver::TakeBossRewards(FightManager& fm, const cfg::CfgLevel& level,
                                   const std::function<void(const Goods&)>& onReward) {
    std::vector<MaterialInst> materials;
    std::string line = "boss reward";
    const auto drawn = DrawBossRewards(fm, level);
    for (const GM::BossRewardInst& reward : drawn) {
        if (reward.SubSkillId > 0) {
            line += " skill " + std::to_string(reward.SubSkillId);
            fm.ChooseSkill(reward.SubSkillId, 0);
        } else {
            line += " material " + std::to_string(reward.MaterialId) + "x" + std::to_string(reward.Num);
            materials.emplace_back(reward.MaterialId, reward.Num);
        }
    }
    Log(line);
    if (!materials.empty()) {
        Goods goods = MaterialInst::Format(materials);
        // Granted and saved once, now; the result lists copies.
        GameRuntimeData& player = GameRuntimeData::Instance();
        player.AddMaterials(goods.MaterialInsts);
        player.AddJingShis(goods.JingShiInsts);
        player.OpSave();
        if (onReward) onReward(goods);
    }
}

void BattleDriver::Confirm(FightManager& fm, IFightMode& mode, FinishTypeEnum type, RewardGenerator& rewards) {
    GameRuntimeData& player = GameRuntimeData::Instance();
    rewards.Grant(player);
    eng::Time::SetTimeScale(1);
    // The grant and the snapshot's settlement go out in one write before the snapshot goes.
    if (auto snapshot = FightData::Read(); snapshot && !snapshot->Id.empty()) player.FightDataSettledId = snapshot->Id;
    player.OpSave();
    FightData::Del();
    Base::Util::AudioManager::StopAllAudioEffect();
    eng::Object::Destroy(fm.GetGameObject());
    if (eng::GameObject* panel = fm.FightPanel())
        if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->ClosePanel(panel);
    _screen = {};
    eng::Engine::RunFrames(1);
    _fm = nullptr;
    mode.OnFightExit(type);
    for (const cfg::CfgSkill& row : Base::Util::TablesUtil::Tables().TbSkill().DataList()) {
        if (row.Id != row.MainId || row.UnlockLevel <= 0 || row.UnlockLevel > player.Level) continue;
        const bool owned = std::any_of(player.SkillInsts.begin(), player.SkillInsts.end(),
                                       [&](const SkillInstPtr& s) { return s && s->DataId == row.Id; });
        if (!owned) player.SkillInsts.push_back(std::make_shared<SkillInst>(row.Id));
    }
    player.OpSave();
}

}  // namespace Main::Fight
