/*
 * Turns a zombie kind's number into a fresh ability handler. A fixed table pairs the numbers with
 * a handler name, a list of named float arguments and a function that builds the handler, so one
 * class can serve several kinds with different figures. CreateSkillHandler first asks the map of
 * overrides and, when that has nothing usable, finds the row, strips the argument names and hands
 * the bare values to the row's maker. Makers read their values by position, so the order in a row
 * and in its maker must agree.
 */
#include "Main/Fight/ZombieSkill/ZombieSkillHandlerFactory.h"

#include <algorithm>
#include <cmath>

#include "Gen/CfgZombie.h"
#include "Main/Fight/ZombieSkill/Zombie10SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie11SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie12SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie17SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie19SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie1SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie20SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie21SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie22SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie26SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie34SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie36SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie44SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie47SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie48SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie49SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie4SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie51SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie53SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie62SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie63SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie64SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie65SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie66SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie67SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie69SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie6SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie71SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie8SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie9SkillHandler.h"
#include "Main/Fight/ZombieSkill/ZombieAnswerSkillHandlers.h"

namespace Main::Fight {

namespace {

// Adapter for handlers with a default constructor. It ignores the span, so arguments listed in a
// row that uses it would have no effect. Each instantiation is an ordinary function, whose address
// fits the row's Make pointer.
template <class T>
std::shared_ptr<ISkillHandler> Plain(std::span<const float>) {
    return std::make_shared<T>();
}

// Arguments are stored as float even where a constructor takes a whole number. Rounding to the
// nearest keeps a value that lands just under its integer: 22.9999 gives 23, where a bare cast
// would give 22.
int Count(float v) { return static_cast<int>(std::lround(v)); }

std::shared_ptr<ISkillHandler> MakeBomber(std::span<const float> a) {
    // Needs three values in the span, as operator[] does not check the length, in the order
    // radius, house share, zombie share. Kind 4 passes 1.6, 0.05 and 0.2.
    return std::make_shared<Zombie4SkillHandler>(a[0], a[1], a[2]);
}
std::shared_ptr<ISkillHandler> MakeSplitter(std::span<const float> a) {
    // The value has to be whole to survive Count unchanged: 23.0 becomes 23 for kind 9, 46.0
    // becomes 46 for kind 32.
    return std::make_shared<Zombie9SkillHandler>(Count(a[0]));
}
std::shared_ptr<ISkillHandler> MakeSelfHealer(std::span<const float> a) {
    // The fraction stays a float and only the trigger number is rounded: kind 17 passes 0.1 and 5,
    // kind 40 passes 0.2 and 3.
    return std::make_shared<Zombie17SkillHandler>(a[0], Count(a[1]));
}
std::shared_ptr<ISkillHandler> MakeReflector(std::span<const float> a) {
    // The probability is written as 50 or 80, not as a fraction like the Pct arguments. A fraction
    // would be lost in the rounding: 0.8 would become 1.
    return std::make_shared<Zombie19SkillHandler>(Count(a[0]));
}
std::shared_ptr<ISkillHandler> MakeLastStand(std::span<const float> a) {
    return std::make_shared<Zombie20SkillHandler>(a[0]);
}
std::shared_ptr<ISkillHandler> MakeEnergyEater(std::span<const float> a) {
    return std::make_shared<Zombie49SkillHandler>(a[0], a[1]);
}

std::shared_ptr<ISkillHandler> MakeSummoner(std::span<const float> a) {
    return std::make_shared<Zombie8SkillHandler>(a[0]);
}
std::shared_ptr<ISkillHandler> MakeShieldAura(std::span<const float> a) {
    // The whole number comes first here, the reverse of MakeSelfHealer. Kind 10 passes 4 and 0.6;
    // swapping the two in its row would still compile, but 0.6 would round to 1.
    return std::make_shared<Zombie10SkillHandler>(Count(a[0]), a[1]);
}
std::shared_ptr<ISkillHandler> MakeHealer(std::span<const float> a) {
    return std::make_shared<Zombie11SkillHandler>(Count(a[0]), a[1]);
}
std::shared_ptr<ISkillHandler> MakeHasteAura(std::span<const float> a) {
    return std::make_shared<Zombie12SkillHandler>(a[0]);
}

using Args = std::vector<std::pair<std::string, float>>;

// A kind's number belongs in one row only: Row stops at the first match, so a repeat lower down
// would never be reached. The brace initialisers fill ZombieSkillRow by field order: kinds, name,
// arguments, maker.
std::vector<ZombieSkillRow> BuildTable() {
    // Lines without a maker name handlers whose families come later; those kinds get none until then.
    return {
        {{1, 24}, "Zombie1SkillHandler", {}, &Plain<Zombie1SkillHandler>},
        {{4},
         "Zombie4SkillHandler",
         Args{{"radius", 1.6f}, {"houseDamagePct", 0.05f}, {"zombieDamagePct", 0.2f}},
         &MakeBomber},
        {{27},
         "Zombie4SkillHandler",
         Args{{"radius", 2.2f}, {"houseDamagePct", 0.075f}, {"zombieDamagePct", 0.3f}},
         &MakeBomber},
        {{5, 28}, "Zombie5SkillHandler", {}, &Plain<Zombie5SkillHandler>},
        {{6, 29}, "Zombie6SkillHandler", {}, &Plain<Zombie6SkillHandler>},
        {{8}, "Zombie8SkillHandler", Args{{"ignoreTargetDefensePct", 0.5f}}, &MakeSummoner},
        {{31}, "Zombie8SkillHandler", Args{{"ignoreTargetDefensePct", 1.0f}}, &MakeSummoner},
        {{9}, "Zombie9SkillHandler", Args{{"generateZombieDataId", 23.0f}}, &MakeSplitter},
        {{32}, "Zombie9SkillHandler", Args{{"generateZombieDataId", 46.0f}}, &MakeSplitter},
        {{10}, "Zombie10SkillHandler", Args{{"maxEffectNum", 4.0f}, {"damageReducePct", 0.6f}}, &MakeShieldAura},
        {{33}, "Zombie10SkillHandler", Args{{"maxEffectNum", 8.0f}, {"damageReducePct", 1.0f}}, &MakeShieldAura},
        {{11}, "Zombie11SkillHandler", Args{{"treatNum", 1.0f}, {"treatPct", 0.1f}}, &MakeHealer},
        {{12}, "Zombie12SkillHandler", Args{{"radius", 1.5f}}, &MakeHasteAura},
        {{35}, "Zombie12SkillHandler", Args{{"radius", 2.5f}}, &MakeHasteAura},
        {{13}, "Zombie13SkillHandler", {}, &Plain<Zombie13SkillHandler>},
        {{14, 37}, "Zombie14SkillHandler", {}, &Plain<Zombie14SkillHandler>},
        {{15, 38}, "Zombie15SkillHandler", {}, &Plain<Zombie15SkillHandler>},
        {{16},
         "Zombie16SkillHandler",
         Args{{"armorNum", 6.0f}},
         [](std::span<const float> a) -> std::shared_ptr<ISkillHandler> {
             // 6.0 becomes 6, which the handler keeps until OnInit writes it to the unit's Armor.
             return std::make_shared<Zombie16SkillHandler>(Count(a[0]));
         }},
        {{39},
         "Zombie16SkillHandler",
         Args{{"armorNum", 10.0f}},
         [](std::span<const float> a) -> std::shared_ptr<ISkillHandler> {
             return std::make_shared<Zombie16SkillHandler>(Count(a[0]));
         }},
        {{17}, "Zombie17SkillHandler", Args{{"treatPct", 0.1f}, {"triggerNum", 5.0f}}, &MakeSelfHealer},
        {{40}, "Zombie17SkillHandler", Args{{"treatPct", 0.2f}, {"triggerNum", 3.0f}}, &MakeSelfHealer},
        {{18}, "Zombie18SkillHandler", {}, &Plain<Zombie18SkillHandler>},
        {{41}, "Zombie41SkillHandler", {}, &Plain<Zombie41SkillHandler>},
        {{19}, "Zombie19SkillHandler", Args{{"reboundProb", 50.0f}}, &MakeReflector},
        {{42}, "Zombie19SkillHandler", Args{{"reboundProb", 80.0f}}, &MakeReflector},
        {{20}, "Zombie20SkillHandler", Args{{"effectDuration", 3.0f}}, &MakeLastStand},
        {{43}, "Zombie20SkillHandler", Args{{"effectDuration", 6.0f}}, &MakeLastStand},
        {{21}, "Zombie21SkillHandler", {}, &Plain<Zombie21SkillHandler>},
        {{22, 45}, "Zombie22SkillHandler", {}, &Plain<Zombie22SkillHandler>},
        {{26}, "Zombie26SkillHandler", {}, &Plain<Zombie26SkillHandler>},
        {{34}, "Zombie34SkillHandler", {}, &Plain<Zombie34SkillHandler>},
        {{36}, "Zombie36SkillHandler", {}, &Plain<Zombie36SkillHandler>},
        {{44}, "Zombie44SkillHandler", {}, &Plain<Zombie44SkillHandler>},
        {{47, 54}, "Zombie47SkillHandler", {}, &Plain<Zombie47SkillHandler>},
        {{48}, "Zombie48SkillHandler", {}, &Plain<Zombie48SkillHandler>},
        {{55}, "Zombie55SkillHandler", {}, &Plain<Zombie55SkillHandler>},
        {{49}, "Zombie49SkillHandler", Args{{"addHealthPct", 0.5f}, {"maxScale", 3.0f}}, &MakeEnergyEater},
        {{56}, "Zombie49SkillHandler", Args{{"addHealthPct", 1.0f}, {"maxScale", 4.0f}}, &MakeEnergyEater},
        {{50, 57}, "Zombie50SkillHandler", {}, &Plain<Zombie50SkillHandler>},
        {{51, 58}, "Zombie51SkillHandler", {}, &Plain<Zombie51SkillHandler>},
        {{53, 60}, "Zombie53SkillHandler", {}, &Plain<Zombie53SkillHandler>},
        {{62}, "Zombie62SkillHandler", {}, &Plain<Zombie62SkillHandler>},
        {{63}, "Zombie63SkillHandler", {}, &Plain<Zombie63SkillHandler>},
        {{64}, "Zombie64SkillHandler", {}, &Plain<Zombie64SkillHandler>},
        {{65},
         "Zombie65SkillHandler",
         Args{{"splitNo", 1.0f}},
         [](std::span<const float> a) -> std::shared_ptr<ISkillHandler> {
             // The table gives splitNo 1 and nothing else, so a handler with another number has to
             // be constructed directly or come from a registered maker.
             return std::make_shared<Zombie65SkillHandler>(Count(a[0]));
         }},
        {{66}, "Zombie66SkillHandler", {}, &Plain<Zombie66SkillHandler>},
        {{67}, "Zombie67SkillHandler", {}, &Plain<Zombie67SkillHandler>},
        {{69}, "Zombie69SkillHandler", {}, &Plain<Zombie69SkillHandler>},
        {{71}, "Zombie71SkillHandler", {}, &Plain<Zombie71SkillHandler>},
    };
}

}  // namespace

// A local static is built on first use, so Register works even from another file's static
// initialiser, whatever order the files are initialised in.
std::map<int, ZombieSkillHandlerFactory::Maker>& ZombieSkillHandlerFactory::Makers() {
    static std::map<int, Maker> makers;
    return makers;
}

const std::vector<ZombieSkillRow>& ZombieSkillHandlerFactory::Table() {
    // Built on the first call and const from then on, so the row pointers and references handed
    // out stay valid until static destruction at exit.
    static const std::vector<ZombieSkillRow> table = BuildTable();
    return table;
}

// Scans the rows in order, and each row's list of kinds: 28 is found in the row for 5 and 28. The
// result points into the static table, so callers must not delete it. Overrides are not consulted,
// so a registered kind can still give null here.
const ZombieSkillRow* ZombieSkillHandlerFactory::Row(int zombieId) {
    for (const auto& row : Table())
        if (std::find(row.ZombieIds.begin(), row.ZombieIds.end(), zombieId) != row.ZombieIds.end()) return &row;
    return nullptr;
}

std::shared_ptr<ISkillHandler> ZombieSkillHandlerFactory::CreateSkillHandler(const cfg::CfgZombie& zombie) {
    // Only the record's Id matters; going through the other overload keeps overrides in force for
    // both.
    return CreateSkillHandler(zombie.Id);
}

std::shared_ptr<ISkillHandler> ZombieSkillHandlerFactory::CreateSkillHandler(int zombieId) {
    auto it = Makers().find(zombieId);
    // An entry holding an empty function is passed over in favour of the table, since calling it
    // would throw. A maker that returns null is final, though: the table is not tried after it.
    if (it != Makers().end() && it->second) return it->second();
    const ZombieSkillRow* row = Row(zombieId);
    if (!row || !row->Maker) return nullptr;
    std::vector<float> args;
    args.reserve(row->Args.size());
    // The names serve readers of the table; only the values go on, in list order. For kind 10 the
    // result is 4 and 0.6.
    for (const auto& [name, value] : row->Args) args.push_back(value);
    // The maker sees args through a span, a mere view of this local vector. It must copy what the
    // handler needs, because the storage is gone when this function returns.
    return row->Maker(args);
}

// A second call for the same kind replaces the earlier maker. Handlers already created are not
// touched.
void ZombieSkillHandlerFactory::Register(int zombieId, Maker maker) { Makers()[zombieId] = std::move(maker); }

// Only the overrides go; the table answers for those kinds again.
void ZombieSkillHandlerFactory::Clear() { Makers().clear(); }

}  // namespace Main::Fight
