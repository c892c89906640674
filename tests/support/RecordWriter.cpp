/*
 * Turns a JSON description into a player record by running the record's own unlock, level-up and
 * equip operations on a new game. BuildRecord wraps the description in a Fields reader and hands
 * nested objects to one helper each, which checks values against the tables and the record
 * classes' limits as it applies them. A refused value leaves through Fail as BadDescription with
 * the field's path in front, and by then the shared record may be partly built. Order matters: the
 * level unlocks and hero level come first, because devices, skills and level results are checked
 * against what they produced.
 */
#include "support/RecordWriter.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <ctime>
#include <set>

#include "Base/Util/TablesUtil.h"
#include "Base/Util/TimeUtil.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordLookups.h"
#include "engine/core/Random.h"
#include "engine/io/Json.h"
#include "engine/time/Clock.h"
#include "holdout_paths.h"

namespace support {
namespace {

const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }

// Being noreturn, it lets a function with a result, such as PartNamed, end in a refusal without
// returning a value.
[[noreturn]] void Fail(const std::string& where, const std::string& why) { throw BadDescription(where + ": " + why); }

// One object of the description: its fields are taken by name, and any left over is an unknown field.
class Fields {
public:
    // Keeps a reference to the JSON, not a copy, so the description must outlive the reader. A
    // list element or section that is not an object is refused here, before its helper runs.
    Fields(const nlohmann::json& j, std::string where) : _j(j), _where(std::move(where)) {
        if (!_j.is_object()) Fail(Where(), "an object belongs here");
    }
    std::string Where() const { return _where.empty() ? std::string("the description") : _where; }
    // Builds the name used in messages: "level" inside "pieces[0]" gives "pieces[0].level", while
    // at the top, where the path is empty, "seed" stays "seed" without a leading dot.
    std::string Path(const std::string& name) const { return _where.empty() ? name : _where + "." + name; }
    // Asking counts as knowing the field, present or not, so a later Done() accepts it. Marking an
    // absent name does no harm, since Done() walks only the names the JSON holds.
    bool Has(const std::string& name) {
        _taken.insert(name);
        return _j.contains(name);
    }
    const nlohmann::json& At(const std::string& name) {
        _taken.insert(name);
        return _j.at(name);
    }
    // The range applies only to a value that is given; the fallback is returned as it stands, even
    // when it lies outside min..max.
    int Int(const std::string& name, int min, int max, int fallback) {
        if (!Has(name)) return fallback;
        const auto& v = _j.at(name);
        if (!v.is_number_integer()) Fail(Path(name), "a whole number belongs here");
        // Read as 64 bits so that a number too large for int meets the range test instead of being
        // cut down: 4294967297 would otherwise turn into 1 and pass.
        const int64_t n = v.get<int64_t>();
        if (n < min || n > max)
            Fail(Path(name), std::to_string(n) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
        return static_cast<int>(n);
    }
    int Required(const std::string& name, int min, int max) {
        if (!_j.contains(name)) Fail(Path(name), "missing");
        // The fallback of 0 is never returned, because the field is known to be present by now.
        return Int(name, min, max, 0);
    }
    bool Bool(const std::string& name, bool fallback) {
        if (!Has(name)) return fallback;
        if (!_j.at(name).is_boolean()) Fail(Path(name), "true or false belongs here");
        return _j.at(name).get<bool>();
    }
    // Each element of a list field, as its own object.
    template <typename F>
    void List(const std::string& name, F each) {
        // A missing list means no elements and no error.
        if (!Has(name)) return;
        const auto& v = _j.at(name);
        if (!v.is_array()) Fail(Path(name), "a list belongs here");
        for (size_t i = 0; i < v.size(); ++i) {
            // The index goes into the path, so a bad second entry is reported as, for example,
            // "devices[1].id".
            Fields item(v[i], Path(name) + "[" + std::to_string(i) + "]");
            each(item);
            // Checked after the helper has asked for its fields; before that, known names would be
            // refused too.
            item.Done();
        }
    }
    // Refuses names no helper asked for. Since a helper may ask for a field only in some cases, a
    // field that does not apply is refused as well: "left" on a building whose state is "built"
    // ends up here.
    void Done() const {
        for (auto it = _j.begin(); it != _j.end(); ++it)
            if (!_taken.count(it.key())) Fail(Path(it.key()), "unknown field");
    }

private:
    const nlohmann::json& _j;
    std::string _where;
    // Names asked for so far, through Has() or At().
    std::set<std::string> _taken;
};

// Steps a piece up from its start to (quality, star), then levels it up to level, as the forge does.
void RaisePiece(EquipInst& piece, Fields& f) {
    // The lower bound is the quality the piece already has, since the steps below only go up.
    const int quality = f.Int("quality", piece.Quality, EquipInst::MaxQuality, piece.Quality);
    // The star limit is that of the target quality, not of the piece's present one.
    const int star = f.Int("star", 0, EquipInst::MaxStar(quality), 0);
    // Quality and star are compared as a pair, quality first. For a target of quality 4, star 1, a
    // piece at (3, 2) or (4, 0) takes another step and one at (4, 1) stops.
    while (piece.Quality < quality || (piece.Quality == quality && piece.QualityStar < star))
        if (!piece.LevelUpQuality(false)) Fail(f.Path("quality"), "cannot be reached");
    // The level limit is asked of the piece after its quality steps, so this has to stay below
    // that loop.
    const int level = f.Int("level", 0, piece.MaxLevel(), 0);
    while (piece.Level < level)
        if (!piece.LevelUp(false)) Fail(f.Path("level"), "cannot be reached");
}

void Weapon(GameRuntimeData& r, Fields& f) {
    const int id = f.Required("id", INT_MIN, INT_MAX);
    // Tested before the unlock, so an id the table lacks never reaches the record.
    if (!T().TbWeapon().ContainsKey(id)) Fail(f.Path("id"), "unknown weapon id " + std::to_string(id));
    r.WeaponUnlock(id);
    // The described weapon also becomes the one the record has selected.
    r.WeaponId = id;
    auto weapon = r.Weapon(id);
    weapon->IsNew = false;
    RaisePiece(*weapon, f);
    // Set as stored, past what the forge reaches (the benchmarks' records carry a gun strong enough to reach
    // a late level's last waves).
    weapon->Attack = f.Int("attack", 0, INT_MAX, weapon->Attack);
}

// Raises a piece the record already has instead of creating one. A second entry for the same id
// goes on from where the first left off, so a lower quality there is refused.
void Piece(GameRuntimeData& r, Fields& f) {
    const int id = f.Required("id", INT_MIN, INT_MAX);
    auto piece = r.Equip(id);
    if (!piece) Fail(f.Path("id"), "unknown piece id " + std::to_string(id));
    RaisePiece(*piece, f);
}

void Skill(GameRuntimeData& r, Fields& f) {
    const int id = f.Required("id", INT_MIN, INT_MAX);
    const auto* row = T().TbSkill().GetOrDefault(id);
    // Only main rows can be learned here. A row whose MainId is another row, as with a sub row
    // such as 2003 under main row 2000, is refused like an id that does not exist.
    if (!row || row->MainId != id) Fail(f.Path("id"), "unknown skill id " + std::to_string(id));
    auto skill = r.Skill(id);
    // The skill may be there already, from the new game or from the hero level handled earlier in
    // BuildRecord; adding another would give the record two entries for one id.
    if (!skill) {
        skill = std::make_shared<SkillInst>(id);
        r.SkillInsts.push_back(skill);
    }
    // A skill is never lowered: the lowest level accepted is the one it has.
    const int level = f.Int("level", skill->Level, skill->MaxLevel(), skill->Level);
    while (skill->Level < level)
        if (!skill->LevelUp()) Fail(f.Path("level"), "cannot be reached");
}

void House(GameRuntimeData& r, Fields& f) {
    const int level = f.Int("level", r.HouseInst.Level, ::HouseInst::MaxLevel(), r.HouseInst.Level);
    while (r.HouseInst.Level < level) {
        // A due stage up takes a round of its own. The loop tests Level again each time, so it
        // works whether or not the stage up itself moves the level.
        const bool up = r.HouseInst.NeedStageUp() ? r.HouseInst.StageUp() : r.HouseInst.LevelUp();
        if (!up) Fail(f.Path("level"), "cannot be reached");
    }
    // Set as stored, past what the upgrades reach (a wall that holds a crowd at it).
    r.HouseInst.Health = f.Int("health", 1, INT_MAX, r.HouseInst.Health);
}

// Matches the spelling exactly, case included, and lists the accepted names when nothing fits.
HousePartEnum PartNamed(const std::string& name, const std::string& where) {
    static const std::pair<const char*, HousePartEnum> parts[] = {{"LeftPaoTa", HousePartEnum::LeftPaoTa},
                                                                  {"RightPaoTa", HousePartEnum::RightPaoTa},
                                                                  {"HeXin", HousePartEnum::HeXin},
                                                                  {"JiGuan", HousePartEnum::JiGuan}};
    for (const auto& [text, part] : parts)
        if (name == text) return part;
    Fail(where, "unknown part \"" + name + "\" (LeftPaoTa, RightPaoTa, HeXin or JiGuan)");
}

void Device(GameRuntimeData& r, Fields& f) {
    const int id = f.Required("id", INT_MIN, INT_MAX);
    // The accepted ids come from the game's own list of valid devices, not from a plain table
    // lookup.
    const auto valid = HouseEquipInst::ValidHouseEquip();
    if (std::none_of(valid.begin(), valid.end(), [&](const cfg::CfgHouseEquip* row) { return row->Id == id; }))
        Fail(f.Path("id"), "unknown device id " + std::to_string(id));
    const int quality = f.Int("quality", 1, HouseEquipInst::MaxQuality, 1);
    auto device = std::make_shared<HouseEquipInst>(id, quality);
    r.AddHouseEquipInst({device});
    device->isNew = false;
    if (f.Has("affixes")) {
        // Without this field the device keeps the affixes it was created with, which the seed
        // makes repeatable. An empty list is different: it leaves the device with none.
        const auto& list = f.At("affixes");
        if (!list.is_array() || list.size() > 2)
            Fail(f.Path("affixes"), "a list of at most two affix ids belongs here");
        // Which affixes are allowed depends on the quality and on the device's type, so the device
        // has to exist before its list is checked.
        const auto allowed = HouseEquipInst::QualitySkillIds(quality, device->Data().Type);
        // The given affixes replace the existing ones instead of joining them.
        device->SkillIds.clear();
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string where = f.Path("affixes") + "[" + std::to_string(i) + "]";
            if (!list[i].is_number_integer()) Fail(where, "an affix id belongs here");
            const int affix = list[i].get<int>();
            if (std::find(allowed.begin(), allowed.end(), affix) == allowed.end())
                Fail(where, "unknown affix id " + std::to_string(affix) + " for this device and quality");
            // Compares with the affixes accepted so far, so the later copy is the one reported:
            // for [3, 3], with 3 allowed, the message names "affixes[1]".
            if (std::find(device->SkillIds.begin(), device->SkillIds.end(), affix) != device->SkillIds.end())
                Fail(where, "affix " + std::to_string(affix) + " given twice");
            device->SkillIds.push_back(affix);
        }
    }
    const int level = f.Int("level", 0, HouseEquipInst::MaxLevelCap, 0);
    while (device->Level < level)
        if (!device->LevelUp()) Fail(f.Path("level"), "cannot be reached");
    // Mounting comes last, once the device has its affixes and level.
    if (f.Has("part")) {
        const auto& name = f.At("part");
        if (!name.is_string()) Fail(f.Path("part"), "a part name belongs here");
        const HousePartEnum part = PartNamed(name.get<std::string>(), f.Path("part"));
        // Stays null when the record has no slot for the part, which is reported below as not
        // unlocked. The slots depend on the level wins BuildRecord records before it reads the
        // devices.
        HousePartInstPtr slot;
        for (const auto& s : r.HousePartInsts)
            if (s && s->Part == part) slot = s;
        if (!slot) Fail(f.Path("part"), "\"" + name.get<std::string>() + "\" is not unlocked at this unlockLevel");
        // Two devices in one description cannot share a part; the later one is refused instead of
        // replacing the first.
        if (slot->HasEquip()) Fail(f.Path("part"), "\"" + name.get<std::string>() + "\" already holds a device");
        if (!slot->Equip(device)) Fail(f.Path("part"), "the device cannot be mounted");
    }
}

void Mercenary(GameRuntimeData& r, Fields& f) {
    const int id = f.Required("id", INT_MIN, INT_MAX);
    if (!T().TbYongBing().ContainsKey(id)) Fail(f.Path("id"), "unknown mercenary id " + std::to_string(id));
    // Checked before the unlock: a mercenary already in the record is refused, unlike a piece,
    // which a second entry may raise further.
    if (r.YongBingInst(id)) Fail(f.Path("id"), "mercenary " + std::to_string(id) + " given twice");
    auto merc = r.YongBingUnlock(id);
    const int quality = f.Int("quality", merc->Quality, ::YongBingInst::MaxQuality, merc->Quality);
    // Stars below the starting one are refused only while the quality stays the same. For a
    // mercenary starting at quality 2, star 1, asking for quality 2 keeps star 1 by default, while
    // asking for quality 3 counts stars from 0.
    const int star = f.Int("star", quality == merc->Quality ? merc->QualityStar : 0, ::YongBingInst::MaxStar,
                           quality == merc->Quality ? merc->QualityStar : 0);
    while (merc->Quality < quality || (merc->Quality == quality && merc->QualityStar < star))
        if (!merc->StageUp(false)) Fail(f.Path("quality"), "cannot be reached");
    const int level = f.Int("level", 1, ::YongBingInst::MaxLevel, 1);
    while (merc->Level < level)
        if (!merc->LevelUp(false)) Fail(f.Path("level"), "cannot be reached");
    if (f.Bool("placed", false)) {
        // Counts those already placed in the whole record, so list order decides: with none placed
        // at the start, the third entry marked "placed" is the one refused.
        const int placed = static_cast<int>(std::count_if(r.YongBingInsts.begin(), r.YongBingInsts.end(),
                                                          [](const YongBingInstPtr& y) { return y && y->IsUp(); }));
        if (placed >= 2) Fail(f.Path("placed"), "two mercenaries are placed already");
        r.YongBingUp(*merc);
    }
}

void Crystal(GameRuntimeData& r, Fields& f) {
    const int id = f.Required("id", INT_MIN, INT_MAX);
    if (!T().TbJingShi().ContainsKey(id)) Fail(f.Path("id"), "unknown crystal id " + std::to_string(id));
    const int quality = f.Int("quality", 1, EquipInst::MaxQuality, 1);
    auto crystal = std::make_shared<JingShiInst>(id, quality);
    // A quality exists for a crystal when its parameter text can be read and is not empty. An
    // exception from the lookup means the same as an empty text, so both end in the one message
    // below.
    bool hasQuality = false;
    try {
        hasQuality = !crystal->QualityParamStr().empty();
    } catch (const std::exception&) {}
    if (!hasQuality)
        Fail(f.Path("quality"), "crystal " + std::to_string(id) + " has no quality " + std::to_string(quality));
    // Added only after the quality has passed, so a refused crystal does not enter the record.
    r.AddJingShis({crystal});
    crystal->isNew = false;
    // The equip call runs only when "socketed" is true; left out or false, the crystal stays loose
    // in the record.
    if (f.Bool("socketed", false) && !r.EquipJingShi(crystal))
        Fail(f.Path("socketed"), "the piece of its slot holds five crystals already");
}

// A fortress building at its default place: "built", or "building" with its whole build time ahead or
// "left" seconds to go (a longer build time then); times are counted back from the device clock (the clock the game falls back to).
void Building(GameRuntimeData& r, Fields& f) {
    const int type = f.Required("type", INT_MIN, INT_MAX);
    if (!T().TbBuild().ContainsKey(type)) Fail(f.Path("type"), "unknown building type " + std::to_string(type));
    if (type == static_cast<int>(BuildTypeEnum::House)) Fail(f.Path("type"), "the house is no building");
    // A start time above zero marks a building as described already, since both states below set
    // one from the clock.
    for (const auto& b : r.BuildInsts)
        if (b && static_cast<int>(b->Type) == type && b->BuildStartTime > 0)
            Fail(f.Path("type"), "building " + std::to_string(type) + " given twice");
    if (!f.Has("state")) Fail(f.Path("state"), "missing");
    const auto& state = f.At("state");
    // Compares JSON values, so a number or null equals neither text and gets this message too.
    if (state != "built" && state != "building") Fail(f.Path("state"), "\"built\" or \"building\" belongs here");
    BuildInst& b = *r.BuildInst(type);
    const int64_t now = eng::Clock::NowSeconds();
    // The table counts in hours and the record in seconds: 2 becomes 7200. The minimum of one
    // second keeps a zero entry from giving a building no build time.
    b.BuildTime = std::max<int64_t>(int64_t{T().TbBuild().Get(type).BuildTime} * 3600, 1);
    if (state == "building") {
        // With no "left" the whole build time lies ahead.
        const int left = f.Int("left", 1, 30 * 24 * 3600, static_cast<int>(std::min<int64_t>(b.BuildTime, INT_MAX)));
        // The build time grows to "left" when that is longer, so the start computed below never
        // falls after now.
        b.BuildTime = std::max<int64_t>(b.BuildTime, left);
        b.IsBuild = false;
        // Chosen so that start plus build time equals now plus left. With a build time of 7200 and
        // 5400 left, the start is 1800 seconds ago; with 10000 left, the build time becomes 10000
        // and the start is now.
        b.BuildStartTime = now + left - b.BuildTime;
    } else {
        b.IsBuild = true;
        // Two build times back, so the work ended one full build time ago and not right at the
        // present second.
        b.BuildStartTime = now - 2 * b.BuildTime;
        b.LastGenTime = now;
    }
    // A given 0 is accepted for any building, because the flower test applies only above zero.
    const int hours = f.Int("hours", 0, 10 * 24, 0);
    if (hours > 0) {
        if (type != static_cast<int>(BuildTypeEnum::Hua) || !b.IsBuild)
            Fail(f.Path("hours"), "only a finished flower stores hours");
        // A minute more, so that the last hour is whole when the game reads the clock.
        b.LastGenTime = now - int64_t{hours} * 3600 - 60;
    }
    const eng::Vector3 p = RecordLookups::BuildDefaultPos(static_cast<BuildTypeEnum>(type));
    b.PosX = p.X;
    b.PosY = p.Y;
}

void Material(GameRuntimeData& r, Fields& f) {
    const int id = f.Required("id", INT_MIN, INT_MAX);
    // Ids up to ID_Exp are refused along with unknown ones.
    if (!T().TbMaterial().ContainsKey(id) || id <= ::MaterialInst::ID_Exp || id == ::MaterialInst::ID_LaJi)
        Fail(f.Path("id"), "unknown material id " + std::to_string(id) +
                               " (a stock of gold, diamonds or experience has its own field)");
    const int num = f.Required("num", 0, INT_MAX);
    // Sets the amount instead of adding to it, so the last of several entries for one id wins.
    if (auto* stack = r.MaterialInst(id))
        stack->Num = num;
    else
        r.MaterialInsts.emplace_back(id, num);
}

// Zombie kinds as ids of the zombie table.
std::vector<int> ZombieIds(Fields& f, const std::string& name) {
    std::vector<int> ids;
    // An absent field gives an empty list, the same as an empty one; BuildRecord asks Has() first,
    // so that an absent field keeps the new game's value.
    if (!f.Has(name)) return ids;
    const auto& list = f.At(name);
    if (!list.is_array()) Fail(f.Path(name), "a list of zombie ids belongs here");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = f.Path(name) + "[" + std::to_string(i) + "]";
        if (!list[i].is_number_integer()) Fail(where, "a zombie id belongs here");
        const int id = list[i].get<int>();
        if (!T().TbZombie().ContainsKey(id)) Fail(where, "unknown zombie id " + std::to_string(id));
        ids.push_back(id);
    }
    return ids;
}

// The sign-in cycle: today's place and the days whose rewards are taken (both, when the senior track is
// open).
void SignIn(GameRuntimeData& r, Fields& f) {
    // Read before the claimed days, because it decides how many rewards each of them marks.
    r.SignSeniorIsUnlock = f.Bool("senior", false);
    r.SignDayIndex = f.Int("dayIndex", 0, 6, 0);
    if (!f.Has("claimedDays")) return;
    const auto& days = f.At("claimedDays");
    if (!days.is_array()) Fail(f.Path("claimedDays"), "a list belongs here");
    for (const auto& d : days) {
        // A day after today's place cannot have been claimed, so dayIndex has to be read first.
        if (!d.is_number_integer() || d.get<int>() < 0 || d.get<int>() > r.SignDayIndex)
            Fail(f.Path("claimedDays"), "a day index from 0 to dayIndex belongs here");
        // Each day owns two reward indexes, 2 * day and, for the senior track, 2 * day + 1.
        // Claimed days [1, 3] give 2 and 6, or 2, 3, 6 and 7 with the senior track open.
        r.SignReceivedIndexs.push_back(2 * d.get<int>());
        if (r.SignSeniorIsUnlock) r.SignReceivedIndexs.push_back(2 * d.get<int>() + 1);
    }
}

// Diamonds counted by the top-up events on a day some days before the device clock's today.
void TopUp(GameRuntimeData& r, Fields& f) {
    const int diamonds = f.Required("diamonds", 1, 1000000);
    const int daysAgo = f.Int("daysAgo", 0, 365, 0);
    // Steps back in units of 86400 seconds; the exact moment does not matter, as only the
    // beginning of that day is passed on.
    const int64_t then = static_cast<int64_t>(std::time(nullptr)) - int64_t{86400} * daysAgo;
    r.ChongZhiSummation(diamonds, GM::TimeUtil::BeginOfDay(then));
}

// A level's best result and the chests claimed: {"id", "result": "Perfect" | "Success" | "Fail", "seconds",
// "wall" (percent), "claimed": [chest numbers 1 to 3]}.
void Level(GameRuntimeData& r, Fields& f) {
    const int id = f.Required("id", INT_MIN, INT_MAX);
    // Compares with the unlock the record has reached, so the "levels" list must come after
    // "unlockLevel" is applied.
    if (!T().TbLevel().ContainsKey(id) || id >= r.UnlockLevelId)
        Fail(f.Path("id"), "level " + std::to_string(id) + " is not a played level below unlockLevel");
    static const std::pair<const char*, FinishTypeEnum> results[] = {
        {"Perfect", FinishTypeEnum::Perfect}, {"Success", FinishTypeEnum::Success}, {"Fail", FinishTypeEnum::Fail}};
    const auto& name = f.At("result");
    // A result that is not a string matches no entry and gets the same message as an unknown name.
    const auto* result = std::find_if(std::begin(results), std::end(results), [&](const auto& e) {
        return name.is_string() && name.get<std::string>() == e.first;
    });
    if (result == std::end(results)) Fail(f.Path("result"), "Perfect, Success or Fail belongs here");
    const int seconds = f.Int("seconds", 0, 86400, 0);
    // A lost level defaults to a wall at 0 percent, a won one to 100.
    const int wall = f.Int("wall", 0, 100, result->second == FinishTypeEnum::Fail ? 0 : 100);
    // BuildRecord has recorded the levels it passed as Perfect in 200 seconds with a full wall.
    // Dropping that entry lets the described result, even a Fail, be recorded without the earlier
    // one beside it.
    r.IdToLevelInfos.erase(id);
    if (!r.SetLevelInfo(id, result->second, seconds, wall)) Fail(f.Path("id"), "the result cannot be recorded");
    ::LevelInfo& info = r.IdToLevelInfos[id];
    if (f.Has("claimed")) {
        const auto& claimed = f.At("claimed");
        if (!claimed.is_array()) Fail(f.Path("claimed"), "a list of chest numbers belongs here");
        for (const auto& chest : claimed) {
            // Anything but a whole number becomes 0, which the range test below refuses.
            const int n = chest.is_number_integer() ? chest.get<int>() : 0;
            if (n < 1 || n > 3) Fail(f.Path("claimed"), "chests are 1 to 3");
            (n == 1 ? info.IsReceiveReward1 : n == 2 ? info.IsReceiveReward2 : info.IsReceiveReward3) = true;
        }
    }
}

}  // namespace

GameRuntimeData& BuildRecord(const nlohmann::json& description) {
    // The empty path makes top-level fields appear in messages by their bare names.
    Fields f(description, "");
    // Guids and the device affixes drawn for a description are the same on every run.
    const int seed = f.Int("seed", 1, INT_MAX, 1);
    // Both generators are seeded before the new game is created, so that whatever it draws is
    // repeatable too.
    eng::Random::Shared().Seed(static_cast<uint64_t>(seed));
    eng::SeedGuids(static_cast<uint64_t>(seed));
    GameRuntimeData::Clear();
    GameRuntimeData& r = GameRuntimeData::CreateNew();

    int lastLevelId = 0;
    // Takes the largest id instead of the last row, so the order of the table does not matter.
    for (const auto& row : T().TbLevel().DataList()) lastLevelId = std::max(lastLevelId, row.Id);
    // The levels before the unlocked one are won, as a player who got there has won them.
    const int unlock = f.Int("unlockLevel", 1, lastLevelId, r.UnlockLevelId);
    // Wins levels one by one from the new game's own unlock: from 1 to a target of 30, levels 1 to
    // 29 are recorded.
    for (int id = r.UnlockLevelId; id < unlock; ++id) r.SetLevelInfo(id, FinishTypeEnum::Perfect, 200, 100);
    // Catches a chain of wins that stopped short as well as a target below the new game's own
    // unlock, for which the loop does nothing.
    if (r.UnlockLevelId != unlock) Fail("unlockLevel", "cannot be reached");
    // Cleared so that the wins recorded above do not look like a fight just finished; the "levels"
    // entries record results too, so it is cleared again near the end.
    r.LastFightHasUnlock = false;
    int lastHeroLevel = 0;
    for (const auto& row : T().TbLevelUp().DataList()) lastHeroLevel = std::max(lastHeroLevel, row.Id);
    r.Level = f.Int("heroLevel", 0, lastHeroLevel, r.Level);
    // The hero skills the game hands out by level after a battle.
    for (const cfg::CfgSkill& row : T().TbSkill().DataList())
        if (row.Id == row.MainId && row.UnlockLevel > 0 && row.UnlockLevel <= r.Level && !r.Skill(row.Id))
            r.SkillInsts.push_back(std::make_shared<SkillInst>(row.Id));
    r.JinBi = f.Int("gold", 0, GameRuntimeData::StockMax, r.JinBi);
    r.ZuanShi = f.Int("diamonds", 0, GameRuntimeData::StockMax, r.ZuanShi);
    // Stamina is kept as a material stack, not as a field of its own, so the stack is created when
    // the new game has none.
    if (f.Has("stamina")) {
        const int stamina = f.Int("stamina", 0, INT_MAX, 0);
        if (auto* stack = r.MaterialInst(::MaterialInst::ID_TILI))
            stack->Num = stamina;
        else
            r.MaterialInsts.emplace_back(::MaterialInst::ID_TILI, stamina);
    }
    f.List("materials", [&](Fields& m) { Material(r, m); });
    if (f.Has("weapon")) {
        Fields w(f.At("weapon"), "weapon");
        Weapon(r, w);
        w.Done();
    }
    f.List("pieces", [&](Fields& p) { Piece(r, p); });
    // Comes after the hero level, whose skills are then present and only need raising.
    f.List("skills", [&](Fields& s) { Skill(r, s); });
    if (f.Has("house")) {
        Fields h(f.At("house"), "house");
        House(r, h);
        h.Done();
    }
    f.List("devices", [&](Fields& d) { Device(r, d); });
    f.List("mercenaries", [&](Fields& m) { Mercenary(r, m); });
    f.List("crystals", [&](Fields& c) { Crystal(r, c); });
    f.List("buildings", [&](Fields& b) { Building(r, b); });
    // The given list replaces the record's whole list.
    if (f.Has("zombiesMet")) r.ZombieUnlockIds = ZombieIds(f, "zombiesMet");
    if (f.Has("zombiesRewarded")) r.ZombieRewardReceivedIds = ZombieIds(f, "zombiesRewarded");
    if (f.Has("kills")) r.KillMonsterCount = f.Int("kills", 0, INT_MAX, 0);
    r.QianGuanZuanShi = f.Int("piggyBank", 0, GameRuntimeData::QianGuanZuanShiMax(), r.QianGuanZuanShi);
    if (f.Has("signIn")) {
        Fields s(f.At("signIn"), "signIn");
        SignIn(r, s);
        s.Done();
    }
    f.List("topUps", [&](Fields& t) { TopUp(r, t); });
    f.List("levels", [&](Fields& l) { Level(r, l); });
    r.LastFightHasUnlock = false;
    // Has to be last: a field not yet asked for would count as unknown.
    f.Done();
    return r;
}

GameRuntimeData& WriteRecord(const nlohmann::json& description) {
    GameRuntimeData& r = BuildRecord(description);
    if (!r.OpSave()) throw std::runtime_error("the record could not be saved");
    return r;
}

nlohmann::json ReadDescription(const std::filesystem::path& file) {
    try {
        return eng::Json::ReadFile(file);
    } catch (const eng::BrokenFile& e) {
        // Only a broken file becomes BadDescription; other exceptions from the read pass through
        // unchanged.
        throw BadDescription(e.what());
    }
}

std::filesystem::path DescriptionPath(const std::string& name) {
    return std::filesystem::path(HOLDOUT_TEST_DIR) / "data" / "records" / (name + ".json");
}

}  // namespace support
