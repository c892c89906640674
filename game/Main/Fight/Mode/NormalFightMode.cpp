/*
 * Runs a level battle: it sets up the hero and allies, spawns the waves, turns kills into levels
 * and settles the result. The constructor parses the level's per-wave lists, and OnInit reseeds
 * the generator and preloads the zombie kinds before the Generate routine walks the waves.
 * Generate sets _zombieGenFinish after the last wave, and CheckFinish lets the battle end only
 * when that flag is set and no zombie is left. OnZombieDead drives boss rewards, that finish test
 * and experience. Boss rewards collected on the way wait in _bossRewards until OnGenerateReward
 * lists them beside the level's own.
 */
#include "Main/Fight/Mode/NormalFightMode.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/NumberText.h"
#include "Gen/Tables.h"
#include "Main/Common/AudioManager.h"
#include "Main/Common/TableHelper.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HeroSkill/HeroSkillFactory.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/JingShi/JingShiModifier.h"
#include "Main/Fight/Mode/RewardGenerator.h"
#include "Main/Fight/Role/RoleAttackAI.h"
#include "Main/Fight/Role/RoleController.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Skill/SkillTrigger.h"
#include "Main/Fight/YongBing/YongBingComponents.h"
#include "Main/Fight/Zombie/ZombieInst.h"
#include "SDK/RankManager.h"
#include "Save/FightData.h"
#include "Save/GameRuntimeData.h"
#include "Save/HouseEquipInst.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/time/Time.h"

namespace Main::Fight {

namespace {

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
// Health values and percentages here go through it, so a plain cast or std::round in one place
// would give slightly different numbers.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// Items that are not whole numbers are left out and add no zero.
std::vector<int> ParseInts(const std::string& text) {
    std::vector<int> out;
    for (auto item : cfg::NumberText::Split(text, cfg::NumberText::WideComma))
        if (auto n = cfg::NumberText::ParseInt(item)) out.push_back(*n);
    return out;
}

// The entry of a per-wave list; the last entry repeats; 0 for an empty list.
float WaveEntry(const std::vector<float>& list, int wave) {
    if (list.empty()) return 0;
    // Waves count from 1 and the list from 0. With three entries, wave 2 reads index 1 and wave 9
    // is held at index 2; wave 0, before any wave has been recorded, reads the first entry.
    return list[std::clamp(wave - 1, 0, static_cast<int>(list.size()) - 1)];
}

using Audio = Base::Util::AudioManager;

BattleState* Fm() { return BattleState::Current(); }

std::string ZombiePath(int id) { return "Prefabs/Fight/Zombie/" + std::to_string(id); }

// Walks the whole template tree, since a skeleton may sit on a child node. Load is called only for
// its effect of having the data ready; the result is not used.
void PreloadSkeletons(const eng::TemplateNode& node) {
    for (const auto& c : node.Components) {
        if (c.Type != "SkeletonAnimation") continue;
        auto it = c.Fields.find("SkeletonData");
        if (it != c.Fields.end() && it->is_string()) eng::SkeletonData::Load(it->get<std::string>());
    }
    for (const auto& child : node.Children) PreloadSkeletons(child);
}

// A zombie kind's template and the skeletons it names, loaded before the battle so no spawn frame reads
// them from disk. One that fails is logged here and skipped at spawn as before.
void PreloadZombie(int id) {
    if (id < 1 || !eng::Templates::Exists(ZombiePath(id))) return;
    if (auto tpl = eng::Templates::Load(ZombiePath(id))) PreloadSkeletons(tpl->Root());
}

}  // namespace

// Keeps a pointer to the table row, so the row must outlive the mode.
NormalFightMode::NormalFightMode(const cfg::CfgLevel& level) : _level(&level) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // This clock seed holds only until OnInit replaces it with one drawn from the battle's own
    // generator.
    _zombieRandom.Seed(static_cast<uint64_t>(ms % 1000));
    for (auto item : cfg::NumberText::Split(level.WaveHealthAddition, cfg::NumberText::WideComma))
        _healthAddPcts.push_back(GM::MyUtil::PercentShowToFloat(std::string(item)));
    for (auto item : cfg::NumberText::Split(level.WaveAttackAddition, cfg::NumberText::WideComma))
        _attackAddPcts.push_back(GM::MyUtil::PercentShowToFloat(std::string(item)));
    for (auto item : cfg::NumberText::Split(level.WaveInterval, cfg::NumberText::WideComma))
        _waveIntervals.push_back(static_cast<float>(cfg::NumberText::ParseNumber(item).value_or(0)));
}

float NormalFightMode::ZombieHealthPctAdd(const cfg::CfgZombie&, int wave) {
    return _level->HealthAddition + WaveEntry(_healthAddPcts, wave);
}

float NormalFightMode::ZombieAttackPctAdd(const cfg::CfgZombie&, int wave) {
    return _level->AttackAddition + WaveEntry(_attackAddPcts, wave);
}

float NormalFightMode::WaveInterval(int wave) const { return WaveEntry(_waveIntervals, wave); }

// Waves past BaseWave have no columns of their own: they reuse those of BaseWave and get extra
// monsters on top. ids and nums are overwritten, so callers can pass the same vectors again, and
// both come back with equal length.
void NormalFightMode::WaveGroups(int wave, std::vector<int>& ids, std::vector<int>& nums) const {
    const int source = std::min(wave, BaseWave);
    const std::string* idText = _level->StringField("Level" + std::to_string(source) + "MonsterId");
    const std::string* numText = _level->StringField("Level" + std::to_string(source) + "MonsterNum");
    ids = idText ? ParseInts(*idText) : std::vector<int>{};
    nums = numText ? ParseInts(*numText) : std::vector<int>{};
    const size_t n = std::min(ids.size(), nums.size());  // the load refuses rows where they differ
    ids.resize(n);
    nums.resize(n);
    // The extras are dealt round the groups in turn: 4 extras over 3 groups add 2, 1 and 1. The n
    // > 0 test also keeps the remainder from dividing by zero.
    if (wave > BaseWave && n > 0)
        for (int k = 0; k < WaveAddMonsterNum(wave); ++k) ++nums[k % n];
}

// Up to BaseWave a level needs as many kills as the wave of the same number has group monsters;
// from BaseWave on, each level needs 12 more than the one before. If the BaseWave groups hold 40,
// level BaseWave needs 52, the next 64 and the one after 76. At MaxRoleLevel it returns 0, so
// callers must test for that level first, as AddExp does.
int NormalFightMode::KillsNeeded(int level) const {
    if (level >= MaxRoleLevel) return 0;
    std::vector<int> ids, nums;
    WaveGroups(std::min(level, BaseWave), ids, nums);
    int total = 0;
    for (int n : nums) total += n;
    if (level < BaseWave) return total;
    return (level - BaseWave) * 12 + total + 12;
}

// ---- Set-up ----

void NormalFightMode::OnInit(FightData*) {
    BattleState* fm = Fm();
    if (!fm) return;
    // Every draw of the battle follows its seed, the enlarge generator included.
    _zombieRandom.Seed(static_cast<uint64_t>(fm->Random().Range(0, 1000)));
    GameRuntimeData& player = GameRuntimeData::Instance();
    if (fm->RoleHealtherInst) {
        if (eng::GameObject* hero = fm->RoleHealtherInst->Transform.Get()) {
            hero->AddComponent<RoleAttackAI>();
            if (auto* controller = hero->GetComponent<RoleController>()) controller->InitWeapon(player.WeaponId);
        }
        if (auto handler = HeroSkillFactory::Create(player.HeroId))
            fm->RoleHealtherInst->SkillHandlers.push_back(handler);
    }
    // Only parts with equipment join the battle, and they are shared with the player's record, not
    // copied.
    for (auto& part : player.HousePartInsts)
        if (part && part->EquipInst) fm->HousePartInstList.push_back(part);
    for (auto& merc : player.YongBingInsts)
        if (merc && merc->IsUp()) PlaceYongBing(*merc);
    // Kind 1 is always in the list because SpawnFormation uses it even when no wave names it.
    // Elite or boss columns below 1 mean none and are turned away by PreloadZombie.
    std::vector<int> kinds{1, _level->Jingyin1, _level->Jingyin2, _level->Boss}, ids, nums;
    for (int wave = 1; wave <= TotalWaves; ++wave) {
        WaveGroups(wave, ids, nums);
        kinds.insert(kinds.end(), ids.begin(), ids.end());
    }
    // std::unique removes only neighbouring duplicates, so the sort has to come first.
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    for (int id : kinds) PreloadZombie(id);
}

void NormalFightMode::OnFightPanelStart(eng::Transform* fightPanel) {
    BattleState* fm = Fm();
    if (fightPanel) {
        if (eng::Transform* bomb = fightPanel->TryFind("HeDan")) {
            // The button shows only once building 7 exists in the player's record and is built.
            auto build = GameRuntimeData::Instance().BuildInst(7);
            bomb->GetGameObject()->SetActive(build && build->IsBuild);
        }
        if (eng::Transform* tip = fightPanel->TryFind("TouchTip"))
            tip->GetGameObject()->SetActive(_level->Id == 1 && eng::Settings::GetInt("TipWalk", 0) == 0);
    }
    if (fm) fm->OnWave.Invoke(1, TotalWaves);
}

// Looks the hero up afresh on each drag and does nothing when the battle, the hero's object or its
// controller is gone.
void NormalFightMode::OnStartDrag(Base::UI::IMoveTouch& moveTouch) {
    if (BattleState* fm = Fm(); fm && fm->RoleHealtherInst)
        if (eng::GameObject* hero = fm->RoleHealtherInst->Transform.Get())
            if (auto* controller = hero->GetComponent<RoleController>()) controller->StartMove(&moveTouch);
}

void NormalFightMode::OnEndDrag() {
    if (BattleState* fm = Fm(); fm && fm->RoleHealtherInst)
        if (eng::GameObject* hero = fm->RoleHealtherInst->Transform.Get())
            if (auto* controller = hero->GetComponent<RoleController>()) controller->StopMove();
}

bool NormalFightMode::IsStartDfy() { return _level->Id == 1 ? true : IFightMode::IsStartDfy(); }

// ---- Waves ----

eng::Routine NormalFightMode::OnGenZombie(FightData* fightData, int startWaveIndex) {
    return Generate(this, fightData, startWaveIndex);
}

// The early return keeps the list free of duplicates and spares a save for kinds already known.
void NormalFightMode::Unlock(int zombieId) {
    GameRuntimeData& player = GameRuntimeData::Instance();
    if (std::find(player.ZombieUnlockIds.begin(), player.ZombieUnlockIds.end(), zombieId) !=
        player.ZombieUnlockIds.end())
        return;
    player.ZombieUnlockIds.push_back(zombieId);
    player.OpSave();
}

// All lookups come before the warning, so a kind without a row or template shows no boss warning.
// At the centre x is fixed at 0 and no number is drawn for it, so the two cases use up the
// battle's generator differently.
void NormalFightMode::SpawnSingle(int zombieId, int wave, float maxY, bool atCentre) {
    BattleState* fm = Fm();
    const cfg::CfgZombie* row = Base::Util::TablesUtil::Tables().TbZombie().GetOrDefault(zombieId);
    if (!row || !eng::Templates::Exists(ZombiePath(zombieId))) return;
    auto tpl = eng::Templates::Load(ZombiePath(zombieId));
    if (!tpl) return;
    fm->ShowBossWarning();
    const float x = atCentre ? 0.0f : fm->Random().Range(fm->ZombieMinX, fm->ZombieMaxX);
    const float y = fm->Random().Range(10.0f, maxY);
    fm->CreateZombie(std::make_shared<ZombieInst>(*row, wave, this), {x, y, 0}, tpl.get(), true);
    Unlock(zombieId);
}

void NormalFightMode::SpawnFormation(float maxY, int wave) {
    BattleState* fm = Fm();
    const cfg::CfgZombie* row = Base::Util::TablesUtil::Tables().TbZombie().GetOrDefault(1);
    if (!row || !eng::Templates::Exists(ZombiePath(1))) return;
    auto tpl = eng::Templates::Load(ZombiePath(1));
    if (!tpl) return;
    // The widest row has five zombies 0.6 apart and so spans 2.4; holding the left edge 3 below
    // ZombieMaxX keeps the whole group inside the field.
    const float x0 = fm->Random().Range(fm->ZombieMinX, fm->ZombieMaxX - 3);
    const float y0 = fm->Random().Range(10.0f, maxY);
    struct FormationRow {
        float Dy;
        int Count;
        float Dx;
    };
    // Five rows make 19 zombies in a rough hexagon. The Dx values centre the shorter rows: five
    // from 0, four from 0.3 and three from 0.6 all have their middle at x0 + 1.2.
    static constexpr FormationRow rows[] = {
        {0.5f, 4, 0.3f}, {1.0f, 3, 0.6f}, {0, 5, 0}, {-0.5f, 4, 0.3f}, {-1.0f, 3, 0.6f}};
    for (const FormationRow& r : rows)
        for (int j = 0; j < r.Count; ++j) {
            auto z = std::make_shared<ZombieInst>(*row, wave, this);
            // Formation zombies are weak fillers: a maximum of 1000 becomes 300, and attack
            // shrinks by the same factor. This happens before CreateZombie receives the record.
            z->HealthMax = z->Health = RoundEven(0.3 * z->HealthMax);
            z->Attack *= 0.3f;
            // OnZombieDead then gives neither experience nor a boss reward for them, so
            // KillsNeeded need not count them.
            z->IsAddExp = false;
            const float jitter = fm->Random().Range(-0.1f, 0.1f);
            fm->CreateZombie(z, {x0 + r.Dx + 0.6f * static_cast<float>(j), y0 + r.Dy + jitter, 0}, tpl.get(), true);
        }
}

// Waves count from 1, so a result of 0 matches no wave and means no elite. The integer draw leaves
// out its upper bound, which puts the first elite on AddWave + 7 to AddWave + 11.
void NormalFightMode::DrawEliteWaves(const cfg::CfgLevel& level, eng::Random& random, int& first, int& second) {
    const int elites = (level.Jingyin1 >= 1 ? 1 : 0) + (level.Jingyin2 >= 1 ? 1 : 0);
    first = second = 0;
    if (elites >= 1) {
        first = random.Range(AddWave + 7, AddWave + 12);
        eng::Log::Info(std::to_string(first) + "波次出精英1");
    }
    if (elites == 2) {
        // The second elite comes at least four waves after the first and at the latest on AddWave
        // + 15. A first elite on AddWave + 11 leaves just that one wave, and last + 1 is what lets
        // the draw reach it.
        const int from = first + 4, last = AddWave + 15;
        second = from <= last ? random.Range(from, last + 1) : last;
        eng::Log::Info(std::to_string(second) + "波次出精英2");
    }
}

// The draw gives 0 to 199 and succeeds up to and including d, so d = 25 means 26 in 200, or 13
// percent, and d = 34 means 17.5 percent. Other types return before the draw and use up no number.
// Health grows by 1.3, so 100 becomes 130; the size grows by 1.1 only if the object exists.
bool NormalFightMode::Enlarge(ZombieInst& zombie, const cfg::CfgZombie& row, eng::GameObject* object, int d) {
    if (row.Type != "1" || _zombieRandom.Range(0, 200) > d) return false;
    zombie.HealthMax = zombie.Health = RoundEven(1.3 * zombie.Health);
    if (object) object->GetTransform().SetLocalScale(object->GetTransform().LocalScale() * 1.1f);
    return true;
}

// A static routine that reaches the mode through self, so the mode, the battle and fightData must
// stay alive across all its waits.
eng::Routine NormalFightMode::Generate(NormalFightMode* self, FightData* fightData, int startWaveIndex) {
    BattleState* fm = Fm();
    if (!fm) co_return;
    const cfg::CfgLevel& level = *self->_level;
    if (fightData) fightData->LevelId = level.Id;
    co_await eng::WaitForSeconds{2};
    if (level.Id == 1)
        while (eng::Settings::GetInt("TipWalk", 0) == 0) co_await eng::WaitForSeconds{0.1f};
    fm->OnWave.Invoke(fm->RoleLevel(), TotalWaves);
    // A local copy of the unlocked kinds, so Unlock is called once for a new kind and not again
    // each time a later wave brings it.
    std::vector<int> known = GameRuntimeData::Instance().ZombieUnlockIds;
    eng::Random& random = fm->Random();
    std::vector<int> groupWaves;
    // Preview kind 1 marks a level with formations. Each chosen wave is erased from the list, so
    // the five waves are all different.
    if (std::find(level.PreviewMonster.begin(), level.PreviewMonster.end(), 1) != level.PreviewMonster.end()) {
        std::vector<int> waves;
        for (int w = 1; w <= TotalWaves; ++w) waves.push_back(w);
        for (int i = 0; i < 5; ++i) {
            const int k = random.Range(0, static_cast<int>(waves.size()));
            groupWaves.push_back(waves[k]);
            waves.erase(waves.begin() + k);
        }
    }
    DrawEliteWaves(level, random, self->_eliteWave1, self->_eliteWave2);
    // startWaveIndex counts from 0, so 3 starts with wave 4, and a negative value starts at the
    // first wave.
    for (int i = std::max(0, startWaveIndex); i < TotalWaves; ++i) {
        const int wave = i + 1;
        fm->OnWave.Invoke(wave, TotalWaves);
        std::vector<int> ids, nums;
        self->WaveGroups(wave, ids, nums);
        int sum = 0;
        for (int n : nums) sum += n;
        // Bigger waves spread further up. The division is between integers: 47 monsters give 12 +
        // 4 = 16.
        const float maxY = static_cast<float>(12 + sum / 10);
        const int d = random.Range(25, 35);
        if (std::find(groupWaves.begin(), groupWaves.end(), wave) != groupWaves.end()) self->SpawnFormation(maxY, wave);
        if (wave == self->_eliteWave1 && level.Jingyin1 >= 1) self->SpawnSingle(level.Jingyin1, wave, maxY, false);
        if (wave == self->_eliteWave2 && level.Jingyin2 >= 1) self->SpawnSingle(level.Jingyin2, wave, maxY, false);
        // The index counts from 0, so the boss comes with wave 20, at the centre.
        if (i == 19 && level.Boss >= 1) self->SpawnSingle(level.Boss, wave, maxY, true);
        for (size_t g = 0; g < ids.size(); ++g) {
            const int id = ids[g];
            if (std::find(known.begin(), known.end(), id) == known.end()) {
                known.push_back(id);
                self->Unlock(id);
            }
            const cfg::CfgZombie* row = Base::Util::TablesUtil::Tables().TbZombie().GetOrDefault(id);
            // A kind that cannot be loaded is skipped, and the other groups of the wave still
            // spawn.
            if (!row || !eng::Templates::Exists(ZombiePath(id))) continue;
            auto tpl = eng::Templates::Load(ZombiePath(id));
            if (!tpl) continue;
            for (int n = 0; n < nums[g]; ++n) {
                auto z = std::make_shared<ZombieInst>(*row, wave, self);
                const float x = random.Range(fm->ZombieMinX, fm->ZombieMaxX);
                const float y = random.Range(10.0f, maxY);
                eng::GameObject* object = fm->CreateZombie(z, {x, y, 0}, tpl.get(), true);
                self->Enlarge(*z, *row, object, d);
            }
        }
        // Marks the moment the wave is fully out; OnSaveFightData works out the time left to the
        // next wave from it.
        if (fightData) fightData->ZombieWaitWaveStartTime = static_cast<float>(eng::Time::ScaledTime());
        if (wave == TotalWaves) {
            // The voice line plays only while the house has at least half its health.
            if (fm->HouseHealtherInst && static_cast<float>(fm->HouseHealtherInst->HealthMax) * 0.5f <=
                                             static_cast<float>(fm->HouseHealtherInst->Health))
                Audio::PlayAudioEffect("戴夫语1", true);
            // Set only after the last group is out. Any earlier, a short gap with no zombies would
            // count as the end of the battle.
            self->_zombieGenFinish = true;
            co_return;
        }
        self->_nowWave = wave;
        const float interval = self->WaveInterval(wave);
        float timer = 0;
        // The next wave comes as soon as the field is empty, or once the interval is over. The
        // check runs every 0.2 seconds, so even an interval of 0 waits one step while zombies are
        // left.
        while (!fm->ZombieInsts.empty()) {
            co_await eng::WaitForSeconds{0.2f};
            timer += 0.2f;
            if (timer >= interval) break;
        }
    }
}

// ---- Deaths, experience and the finish ----

void NormalFightMode::OnZombieDead(ZombieInst& zombieInst) {
    if (zombieInst.IsAddExp && (zombieInst.IsJingYing || zombieInst.IsBoss)) ShowBossReward();
    CheckFinish();
    if (zombieInst.IsAddExp) AddExp();
}

// One kill adds one point and can raise the level by at most one.
void NormalFightMode::AddExp() {
    BattleState* fm = Fm();
    if (!fm) return;
    ++_killZombieCounter;
    const int level = fm->RoleLevel();
    if (level >= MaxRoleLevel) return;
    const int needed = KillsNeeded(level);
    // Raised before the level test, so listeners also see the full count, such as 20 of 20, before
    // it drops.
    fm->OnLevelUpExp.Invoke(_killZombieCounter, needed);
    if (_killZombieCounter < needed) return;
    fm->SetRoleLevel(level + 1);
    // Subtracts the cost and does not reset to 0, so any surplus carries over to the next level.
    _killZombieCounter -= needed;
    fm->OnLevelUp.Invoke(level + 1);
    SkillFactory::WeaponSkill().OnLevelUp();
    for (auto& group : JingShiCombineList(fm->JingShiCombineInstList))
        if (group && group->JingShiModifier) group->JingShiModifier->OnFinishBoChi(*group, level);
    fm->WaitChooseSkill(1);
}

// Reached from every zombie death and from every save, and it returns at once until all conditions
// hold. With a maximum of 1000 the house needs 950 health for Perfect; anything less is Success.
void NormalFightMode::CheckFinish() {
    BattleState* fm = Fm();
    if (!fm || !_zombieGenFinish || !fm->NoZombieLeft() || !fm->HouseHealtherInst) return;
    const auto& house = *fm->HouseHealtherInst;
    const int perfectAt = RoundEven(static_cast<float>(house.HealthMax) * 0.95f);
    fm->Finish(house.Health >= perfectAt ? FinishTypeEnum::Perfect : FinishTypeEnum::Success, 3);
}

// True only for a finish other than Fail while zombies are still on the field; a Fail gives false
// whatever is left.
bool NormalFightMode::OnPreFinish(FinishTypeEnum typeEnum) {
    BattleState* fm = Fm();
    return typeEnum != FinishTypeEnum::Fail && fm && !fm->NoZombieLeft();
}

void NormalFightMode::OnFinish(FinishTypeEnum typeEnum, int fightSecond) {
    BattleState* fm = Fm();
    GameRuntimeData& player = GameRuntimeData::Instance();
    // Stays 0 without a house or with a maximum of 0, which also avoids dividing by zero. A house
    // at 750 of 1000 gives 75.
    int healthPct = 0;
    if (fm && fm->HouseHealtherInst && fm->HouseHealtherInst->HealthMax > 0)
        healthPct = RoundEven(static_cast<float>(fm->HouseHealtherInst->Health) * 100.0f /
                              static_cast<float>(fm->HouseHealtherInst->HealthMax));
    player.SetLevelInfo(_level->Id, typeEnum, fightSecond, healthPct);
    if (typeEnum != FinishTypeEnum::Fail) {
        Base::Util::RankManager::ReportScore("Stage", _level->Id);
        GM::TableHelper::Report(9);
        GM::TableHelper::Report(10);
    }
    // Kills count after a lost battle too, and they are added before the report so that the score
    // includes this battle.
    player.KillMonsterCount += fm ? fm->KillZombieCount : 0;
    Base::Util::RankManager::ReportScore("Monster", player.KillMonsterCount);
    GM::TableHelper::Report(3);
    GM::TableHelper::Report(4);
}

void NormalFightMode::OnGenerateReward(FinishTypeEnum typeEnum, RewardGenerator& rewardGenerator, bool) {
    BattleState* fm = Fm();
    rewardGenerator.IsZuanShiToQianGuan = true;
    // Must run before the loop below, which adds the boss rewards on top of what is generated
    // here.
    rewardGenerator.GenerateReward(typeEnum, *_level, fm ? fm->KillWave() : 0);
    // Boss rewards were granted when drawn: listed as copies, marked so the confirm skips them.
    for (const Goods& goods : _bossRewards)
        for (const MaterialInst& m : goods.MaterialInsts) {
            if (m.DataId == MaterialInst::ID_ZuanShi) {
                rewardGenerator.SetZuanShi(rewardGenerator.ZuanShi() + m.Num);
                // The amount goes into both the shown total and the granted one; changing only one
                // would pay it twice or leave it out of the list.
                rewardGenerator.GrantedZuanShi += m.Num;
            } else {
                rewardGenerator.MaterialInsts().push_back(m);
                rewardGenerator.GrantedMaterials.push_back(m);
            }
        }
}

// Unlocks follow only a battle that was not lost. Without the OpenExitDialog hook the dialogs are
// merely logged, but the unlocks still take effect.
void NormalFightMode::OnFightExit(FinishTypeEnum typeEnum) {
    if (typeEnum == FinishTypeEnum::Fail) return;
    GameRuntimeData& player = GameRuntimeData::Instance();
    auto open = [](const std::string& path, int id) {
        if (OpenExitDialog)
            OpenExitDialog(path, id);
        else
            eng::Log::Info("Open " + path + " " + std::to_string(id));
    };
    for (const cfg::CfgHouseEquip* row : HouseEquipInst::ValidHouseEquip()) {
        if (!row || row->UnlockLevel != _level->Id) continue;
        auto& ids = player.HouseEquipUnlockIds;
        // Equipment already unlocked is passed over, so winning the level again does not show its
        // dialog a second time.
        if (std::find(ids.begin(), ids.end(), row->Id) != ids.end()) continue;
        ids.push_back(row->Id);
        open("Prefabs/UIPanel/TipUnlockHouseEquipModal", row->Id);
    }
    for (const cfg::CfgWeapon& row : Base::Util::TablesUtil::Tables().TbWeapon().DataList()) {
        // The pass level is stored as text; a row whose text is not a number matches no level.
        auto n = cfg::NumberText::ParseInt(row.UnlockPassLevel);
        if (!n || *n != _level->Id) continue;
        player.WeaponUnlock(row.Id);
        open("Prefabs/UIPanel/TipUnlockWeaponModal", row.Id);
    }
    if (_level->Id > 2 && eng::Settings::GetInt("PingLun", 0) == 0) open("Prefabs/UIPanel/TipPingLunModal", 0);
}

// ---- Boss rewards and the snapshot ----

void NormalFightMode::ShowBossReward() {
    BattleState* fm = Fm();
    if (!fm) return;
    fm->PlayBossDeadAudio();
    fm->StartCoroutine(OpenBossReward(this));
}

// Waits one second before opening the dialog. The callback keeps self, so the mode must live until
// the dialog has handed over its goods. Without the hook the opening is only logged and no reward
// is added.
eng::Routine NormalFightMode::OpenBossReward(NormalFightMode* self) {
    co_await eng::WaitForSeconds{1};
    if (!ShowBossRewardDialog) {
        eng::Log::Info("Open Prefabs/UIPanel/BossRewardModal");
        co_return;
    }
    ShowBossRewardDialog(*self->_level, [self](const Goods& goods) { self->AddBossReward(goods); });
}

// Tests the finish first, so a battle that is already decided is settled before its state is
// written.
void NormalFightMode::OnSaveFightData(FightData& fightData) {
    CheckFinish();
    BattleState* fm = Fm();
    if (!fm) return;
    const double now = eng::Time::ScaledTime();
    fightData.GameTime = static_cast<float>(now - fm->FightStartTime);
    fightData.RoleLevel = fm->RoleLevel();
    if (fm->RoleHealtherInst) {
        fightData.RoleBulletNum = fm->RoleHealtherInst->BulletNum;
        fightData.RoleBulletNumMax = fm->RoleHealtherInst->BulletNumMax;
    }
    // With an interval of 20, a wave that was out at 100 and a clock at 107, 13 seconds are left.
    // The value is not held at 0 and can turn negative.
    fightData.ZombieNextWaveRemainTime =
        static_cast<float>(WaveInterval(_nowWave) - (now - fightData.ZombieWaitWaveStartTime));
    if (fm->HouseHealtherInst) fightData.HouseHealth = fm->HouseHealtherInst->Health;
    // The list is rebuilt from scratch, since the same FightData may be saved again and would
    // otherwise collect duplicates.
    fightData.SkillChooseInfos.clear();
    for (auto& [id, entry] : fm->SkillChooseInfos) {
        FightSkillChooseInfo info;
        info.Id = id;
        info.SubIdToNum = entry->SubIdToNum;
        info.StartTime = entry->StartTime;
        info.ElapsedTime = static_cast<float>(now - entry->StartTime);
        info.TotalDamage = entry->TotalDamage;
        // Set only while the skill is cooling down; otherwise the field keeps the default of a new
        // record.
        if (auto* trigger = fm->SkillTrigger(id); trigger && trigger->IsCoolingDown())
            info.ElapsedCoolDownTime = static_cast<float>(now - trigger->CoolDownStartTime());
        fightData.SkillChooseInfos.push_back(info);
    }
    fightData.Save();
    eng::Log::Info("FightData Save");
}

}  // namespace Main::Fight
