// Stock of the player record: materials, gold, diamonds, stamina and experience.
#include <algorithm>
#include <climits>

#include "Base/Util/TablesUtil.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordHooks.h"
#include "Save/RecordLookups.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"

namespace {

const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }

// a + b for b >= 0, held at `cap`.
int AddCapped(int a, int b, int cap) { return static_cast<int>(std::min<int64_t>(int64_t{a} + b, cap)); }

// True means refused, so callers leave at once when it returns true. Zero passes as a valid
// amount.
bool RefuseNegative(const char* what, int amount) {
    if (amount >= 0) return false;
    eng::Log::Error(std::string(what) + ": negative amount " + std::to_string(amount) + " refused");
    return true;
}

}  // namespace

int GameRuntimeData::MaterialNum(int dataId) const {
    for (const auto& m : MaterialInsts)
        if (m.DataId == dataId) return m.Num;
    return 0;
}

::MaterialInst* GameRuntimeData::MaterialInst(int dataId) {
    // The pointer leads to the stored entry, so writing through it changes the record. Do not hold
    // it across a change to MaterialInsts.
    for (auto& m : MaterialInsts)
        if (m.DataId == dataId) return &m;
    return nullptr;
}

::MaterialInst GameRuntimeData::MaterialInstDefault(int dataId) const {
    for (const auto& m : MaterialInsts)
        if (m.DataId == dataId) return m;
    // A missing material yields an entry with count 0 that is not stored; a found one is returned
    // as a copy, so edits to either do not reach the record.
    return ::MaterialInst(dataId, 0);
}

void GameRuntimeData::AddMaterial(int dataId, int num) { AddMaterials({::MaterialInst(dataId, num)}); }

// Sorts each entry by id: gold, diamonds and experience go to their own fields, ids from
// WeaponIDStart up may unlock a weapon, and the rest become stacks. A refused entry is skipped and
// the remaining ones are still granted, so a list can be applied in part.
void GameRuntimeData::AddMaterials(const std::vector<::MaterialInst>& list) {
    for (const auto& entry : list) {
        const int id = entry.DataId;
        if (id == ::MaterialInst::ID_LaJi) continue;
        if (RefuseNegative("AddMaterials", entry.Num)) continue;
        if (id == ::MaterialInst::ID_JinBi) {
            // AddJinBi sends its own notification, so this branch skips the material notifications
            // at the end of the loop; diamonds and experience do likewise.
            AddJinBi(entry.Num);
            continue;
        }
        if (id == ::MaterialInst::ID_ZuanShi) {
            AddZuanShi(entry.Num);
            continue;
        }
        if (id == ::MaterialInst::ID_Exp) {
            AddExp(entry.Num);
            continue;
        }
        if (auto* stack = MaterialInst(id)) {
            // The sum is formed in 64 bits and held at INT_MAX, so a full stack stays full and
            // does not wrap to a negative count.
            stack->Num = AddCapped(stack->Num, entry.Num, INT_MAX);
        } else if (id < ::MaterialInst::WeaponIDStart) {
            if (!T().TbMaterial().ContainsKey(id)) {
                eng::Log::Error("AddMaterials: unknown material id " + std::to_string(id) + " refused");
                continue;
            }
            MaterialInsts.emplace_back(id, entry.Num);
        } else {
            // The offset is taken off to get the table id: WeaponIDStart + 3 means weapon 3. The
            // entry's count plays no part, and an owned weapon is not added twice.
            int weaponId = id - ::MaterialInst::WeaponIDStart;
            if (!T().TbWeapon().ContainsKey(weaponId)) {
                eng::Log::Error("AddMaterials: unknown weapon id " + std::to_string(weaponId) + " refused");
                continue;
            }
            if (!Weapon(weaponId)) WeaponInsts.push_back(std::make_shared<WeaponInst>(weaponId));
        }
        // Stamina has its own change handler; other ids refresh the tab hint instead.
        // OnMaterialChange follows in both cases, after the stock has been updated.
        if (id == ::MaterialInst::ID_TILI)
            OnTiLiChange();
        else
            OnUpdateMainTabTip();
        OnMaterialChange(id);
    }
}

// Searches MaterialInsts only, which is why gold and diamonds have their own cost methods. Both
// checks come before the subtraction, so a false result means nothing was spent.
bool GameRuntimeData::CostMaterial(int dataId, int num) {
    if (RefuseNegative("CostMaterial", num)) return false;
    if (MaterialNum(dataId) < num) return false;
    // The pointer can be null here only for a cost of 0 on a material with no stack, which counts
    // as paid. A stack spent down to 0 stays in the list.
    if (auto* stack = MaterialInst(dataId)) stack->Num -= num;
    if (dataId == ::MaterialInst::ID_TILI)
        OnTiLiChange();
    else
        OnUpdateMainTabTip();
    OnMaterialChange(dataId);
    return true;
}

bool GameRuntimeData::CostTiLi(int cost) {
    if (!CostMaterial(::MaterialInst::ID_TILI, cost)) return false;
    // Progress on task 1 grows by the stamina spent, and only after the payment went through.
    FinishTask(1, cost);
    return true;
}

void GameRuntimeData::AddZuanShi(int add) {
    if (RefuseNegative("AddZuanShi", add)) return;
    AddZuanShiNoNotify(add);
    // The handler receives the amount asked for, not the part that fitted under StockMax.
    OnZuanShiAdd(add);
}

// Leaves out OnZuanShiAdd but still reports the new diamond total, so AddZuanShi must not report
// it a second time.
void GameRuntimeData::AddZuanShiNoNotify(int add) {
    if (RefuseNegative("AddZuanShiNoNotify", add)) return;
    ZuanShi = AddCapped(ZuanShi, add, StockMax);
    ReportDiamond();
}

bool GameRuntimeData::CostZuanShi(int cost) {
    if (RefuseNegative("CostZuanShi", cost)) return false;
    if (ZuanShi < cost) return false;
    ZuanShi -= cost;
    // Spending uses the same handler as adding, with the sign turned: a cost of 30 arrives as -30.
    OnZuanShiAdd(-cost);
    ReportDiamond();
    return true;
}

void GameRuntimeData::AddJinBi(int num) {
    if (RefuseNegative("AddJinBi", num)) return;
    AddJinBiNoNotify(num);
    OnJinBiAdd(num);
}

void GameRuntimeData::AddJinBiNoNotify(int num) {
    if (RefuseNegative("AddJinBiNoNotify", num)) return;
    JinBi = AddCapped(JinBi, num, StockMax);
}

bool GameRuntimeData::CostJinBi(int num) {
    if (RefuseNegative("CostJinBi", num)) return false;
    if (JinBi < num) return false;
    JinBi -= num;
    OnJinBiAdd(-num);
    return true;
}

// Exp holds only the progress within the current level. The row for Level + 1 gives the price of
// the next step, and the surplus carries over: with prices 100 and 150, a total of 270 climbs two
// levels and leaves 20.
void GameRuntimeData::AddExp(int exp) {
    if (exp <= 0) return;
    Exp = AddCapped(Exp, exp, INT_MAX);
    const auto& levels = T().TbLevelUp();
    bool levelled = false;
    // The row is fetched again after each step because Level has moved. With no further row the
    // loop ends, and experience keeps collecting up to INT_MAX.
    for (const auto* next = levels.GetOrDefault(Level + 1); next && Exp >= next->LevelUpExp;
         next = levels.GetOrDefault(Level + 1)) {
        Level += 1;
        Exp -= next->LevelUpExp;
        levelled = true;
    }
    // One level notification covers all the levels gained, and it is sent once Level and Exp have
    // settled.
    if (levelled) OnLevelChange();
    OnExpChange();
}

void GameRuntimeData::AddJingShis(const std::vector<JingShiInstPtr>& list) {
    bool added = false;
    for (const auto& crystal : list) {
        if (!crystal) continue;
        if (!T().TbJingShi().ContainsKey(crystal->DataId) || crystal->Quality < 1 ||
            crystal->Quality > EquipInst::MaxQuality) {
            eng::Log::Error("AddJingShis: crystal " + std::to_string(crystal->DataId) + " of quality " +
                            std::to_string(crystal->Quality) + " is not in the tables; refused");
            continue;
        }
        // The caller's own object is marked, given a fresh id and stored, not a copy. Handing in
        // the same pointer twice would put one object in the list twice, with the later id.
        crystal->isNew = true;
        crystal->Id = eng::NewGuid();
        JingShiInsts.push_back(crystal);
        added = true;
    }
    if (added) OnJingShiChange();
}

void GameRuntimeData::AddZuanShiToQianGuan(int add) {
    if (RefuseNegative("AddZuanShiToQianGuan", add)) return;
    QianGuanZuanShi = AddCapped(QianGuanZuanShi, add, QianGuanZuanShiMax());
}

void GameRuntimeData::ReportDiamond() const { RecordHooks::ReportScore("Diamond", ZuanShi); }

// ---- lookups ----

WeaponInstPtr GameRuntimeData::Weapon(int dataId) const {
    for (const auto& w : WeaponInsts)
        if (w && w->DataId == dataId) return w;
    return nullptr;
}

void GameRuntimeData::WeaponUnlock(int dataId) {
    // An owned weapon ends the call here, so its new mark and the achievement reports are not
    // repeated.
    if (Weapon(dataId)) return;
    auto weapon = std::make_shared<WeaponInst>(dataId);
    weapon->IsNew = true;
    WeaponInsts.push_back(weapon);
    OnUpdateMainTabTip();
    // Reported after the weapon is in the list, so a count taken now includes it.
    RecordLookups::ReportAchievement(13);
    RecordLookups::ReportAchievement(14);
}

SkillInstPtr GameRuntimeData::Skill(int dataId) const {
    for (const auto& s : SkillInsts)
        if (s && s->DataId == dataId) return s;
    return nullptr;
}

// Asking for a valid type that has no record creates and stores one, so this lookup can change the
// save.
BuildInstPtr GameRuntimeData::BuildInst(int type) {
    for (const auto& b : BuildInsts)
        if (b && static_cast<int>(b->Type) == type) return b;
    if (type < 1 || type > 10) {
        // Stored, it would make the save unloadable: an unstored record answers instead.
        eng::Log::Error("BuildInst: unknown building type " + std::to_string(type) + "; not recorded");
        // A new object is made on each such call, so changes to it are lost unless the caller
        // keeps the pointer.
        return std::make_shared<::BuildInst>(static_cast<BuildTypeEnum>(type));
    }
    auto build = std::make_shared<::BuildInst>(static_cast<BuildTypeEnum>(type));
    BuildInsts.push_back(build);
    return build;
}

YongBingInstPtr GameRuntimeData::YongBingInst(int dataId) const {
    for (const auto& y : YongBingInsts)
        if (y && y->Id == dataId) return y;
    return nullptr;
}

// Finds the record or adds it on first use, so the caller can write to the result directly.
TaskInst& GameRuntimeData::Task(int taskId) {
    for (auto& t : TaskInsts)
        if (t.DataId == taskId) return t;
    if (!T().TbTask().ContainsKey(taskId)) {
        eng::Log::Error("Task: unknown task id " + std::to_string(taskId) + "; not recorded");
        // All unknown ids share this one object, and it is reset on each such call; a reference
        // kept from an earlier call then shows the newer id.
        static TaskInst scratch;
        scratch = TaskInst(taskId);
        return scratch;
    }
    return TaskInsts.emplace_back(taskId);
}

void GameRuntimeData::FinishTask(int taskId, int num) {
    // A task the table does not know is not recorded (the save would not load again).
    if (num <= 0 || !T().TbTask().ContainsKey(taskId)) return;
    TaskInst& t = Task(taskId);
    const int total = t.TotalNum();
    if (t.FinishNum >= total) return;
    // Progress stops at the total: 8 of 10 plus 5 gives 10. The 64-bit sum keeps a huge step from
    // wrapping.
    t.FinishNum = static_cast<int>(std::min<int64_t>(int64_t{t.FinishNum} + num, total));
}

// Works like Task: a known id is stored on first use, while an unknown one gets a shared scratch
// object whose changes are not saved.
AchievementInst& GameRuntimeData::Achievement(int id) {
    for (auto& a : Achievements)
        if (a.Id == id) return a;
    if (!T().TbAchievement().ContainsKey(id)) {
        eng::Log::Error("Achievement: unknown achievement id " + std::to_string(id) + "; not recorded");
        static AchievementInst scratch;
        scratch = AchievementInst(id);
        return scratch;
    }
    return Achievements.emplace_back(id);
}
