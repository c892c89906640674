// Repair of a loaded record: every entry that does not fit the tables or the record's own rules is mended
// or dropped, one note each, so the rest of the record is kept and every query answers.
#include <algorithm>
#include <set>
#include <stdexcept>

#include "Base/Util/TablesUtil.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/Random.h"

namespace {

// Goes through a loaded record area by area and makes it fit the tables, with notes going to one
// shared NoteLog. Most lists are handled alike: entries that fit are copied to a new list called
// kept, which then replaces the old one, so the first of two duplicates wins. Crystals and house
// devices can be listed in several places, so the ids of each kind are collected in one set across
// all of them. Sockets and house slots are read before the bags, which decides the copy that
// stays.
const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }

std::string Str(int64_t v) { return std::to_string(v); }

// Clamps v into [lo, hi]; a note when it moved.
template <typename I>
void Clamp(I& v, I lo, I hi, const std::string& where, save_json::NoteLog& notes) {
    // hi must not be below lo, as std::clamp has no defined result then; this matters for callers
    // with a computed upper bound. The old value is kept because the note names both. For 7 in
    // 0..6 the value becomes 6.
    if (v >= lo && v <= hi) return;
    const I was = v;
    v = std::clamp(v, lo, hi);
    notes.Add(where + ": " + Str(was) + " is outside " + Str(lo) + ".." + Str(hi) + "; set to " + Str(v));
}

// Unix seconds within the years -6000 .. 9999 (an unsynchronised clock reads year 1): time sums (a card's 30 days, a production's hours) stay in range.
constexpr int64_t TimeMax = 253402300799;
// Counters that only grow by small steps.
constexpr int64_t CountMax = int64_t{1} << 53;

// NowJingShiKey and the socket lists of each piece use the same keys, so both are checked against
// this array.
constexpr const char* JingShiKeys[] = {"1", "2", "3"};

bool IsJingShiKey(const std::string& key) {
    return std::find(std::begin(JingShiKeys), std::end(JingShiKeys), key) != std::end(JingShiKeys);
}

// The new-game piece of each slot.
struct SlotPiece {
    EquipTypeEnum Type;
    int DataId;
};
// Used twice in RepairEquipment: to put a mistyped new-game piece back in its slot and to fill a
// slot that has no piece.
constexpr SlotPiece NewGamePieces[] = {{EquipTypeEnum::XiangLian, 1},
                                       {EquipTypeEnum::ShouTao, 2},
                                       {EquipTypeEnum::YiFu, 3},
                                       {EquipTypeEnum::YaoDai, 4},
                                       {EquipTypeEnum::XieZi, 5}};

}  // namespace

// Runs the repair with a log of its own and hands back the lines, for callers that keep no
// NoteLog.
std::vector<std::string> GameRuntimeData::Repair() {
    save_json::NoteLog notes;
    Repair(notes);
    return notes.Lines();
}

void GameRuntimeData::Repair(save_json::NoteLog& notes) {
    // The numbers come first, so UnlockLevelId is in range by the time RepairHouseDevices calls
    // UnlockHouseParts, which SetLevelInfo also calls right after moving that level on.
    RepairNumbers(notes);
    RepairMaterials(notes);
    RepairEquipment(notes);
    RepairSkills(notes);
    RepairHouseDevices(notes);
    RepairBuildings(notes);
    RepairMercenaries(notes);
    RepairProgress(notes);
}

// Numbers with a range.
void GameRuntimeData::RepairNumbers(save_json::NoteLog& notes) {
    const auto& t = T();
    auto note = [&](const std::string& text) { notes.Add(text); };
    RuntimeVersion = std::max(RuntimeVersion, 0);
    Clamp(ZuanShi, 0, StockMax, "ZuanShi", notes);
    Clamp(JinBi, 0, StockMax, "JinBi", notes);
    Clamp(QianGuanZuanShi, 0, QianGuanZuanShiMax(), "QianGuanZuanShi", notes);
    // The highest row id is used, not the row count, so gaps in the ids do no harm. An empty table
    // leaves 0 and so forces Level to 0.
    int lastLevel = 0;
    for (const auto& row : t.TbLevelUp().DataList()) lastLevel = std::max(lastLevel, row.Id);
    Clamp(Level, 0, lastLevel, "Level", notes);
    Clamp(Exp, 0, INT_MAX, "Exp", notes);
    Clamp(TiLiMax, 0, INT_MAX, "TiLiMax", notes);
    Clamp(YueKa2Level, 0, 2, "YueKa2Level", notes);
    Clamp(SignDayIndex, 0, 6, "SignDayIndex", notes);
    int lastLevelId = 0;
    for (const auto& row : t.TbLevel().DataList()) lastLevelId = std::max(lastLevelId, row.Id);
    // One past the last level is allowed because SetLevelInfo stores id + 1 after a win: with
    // levels 1 to 50, beating 50 leaves 51.
    Clamp(UnlockLevelId, 1, lastLevelId + 1, "UnlockLevelId", notes);
    for (auto* time :
         {&SaveTime, &TiLiStartRecoverTime, &TiLiYanFaStartTime, &TiLiLastFinishTime, &RewardLastRefreshTime,
          &YueKaLastReceiveTime, &SignLastTime, &ShareTime, &LunTanTime, &UploadSaveTime})
        Clamp(*time, -TimeMax, TimeMax, "a time of the record", notes);
    for (auto& pack : FaDianJiInsts) Clamp(pack.FinishTime, -TimeMax, TimeMax, "FaDianJiInsts.FinishTime", notes);
    for (auto& [key, time] : MapKeyToBuyTime) Clamp(time, -TimeMax, TimeMax, "MapKeyToBuyTime[" + key + "]", notes);
    for (auto* count : {&KillMonsterCount, &JingHeComposeCount, &BaoXiangOpenCount, &GameDuration})
        Clamp(*count, int64_t{0}, CountMax, "a counter of the record", notes);
    // 0 stands for no level here and is accepted without a table lookup.
    if (LastFightLevelId != 0 && !t.TbLevel().ContainsKey(LastFightLevelId)) {
        note("LastFightLevelId: unknown level id " + Str(LastFightLevelId) + "; set to 0");
        LastFightLevelId = 0;
    }
    // RepairEquipment removes socket lists under other keys, so a key outside the array could not
    // name a kept one.
    if (!IsJingShiKey(NowJingShiKey)) {
        note("NowJingShiKey: \"" + NowJingShiKey + "\" is not a loadout; set to \"1\"");
        NowJingShiKey = "1";
    }
}

// Material stacks: known ids, no grant-only ids, one stack per id.
void GameRuntimeData::RepairMaterials(save_json::NoteLog& notes) {
    const auto& t = T();
    auto note = [&](const std::string& text) { notes.Add(text); };
    {
        std::vector<::MaterialInst> kept;
        for (size_t i = 0; i < MaterialInsts.size(); ++i) {
            const auto& m = MaterialInsts[i];
            const std::string where = "MaterialInsts[" + Str(static_cast<int64_t>(i)) + "]";
            if (!t.TbMaterial().ContainsKey(m.DataId) || m.DataId <= ::MaterialInst::ID_Exp ||
                m.DataId == ::MaterialInst::ID_LaJi) {
                note(where + ": unknown material id " + Str(m.DataId) + "; dropped");
                continue;
            }
            int num = m.Num;
            Clamp(num, 0, INT_MAX, where + ".Num", notes);
            auto same =
                std::find_if(kept.begin(), kept.end(), [&](const ::MaterialInst& k) { return k.DataId == m.DataId; });
            if (same != kept.end()) {
                note(where + ": second stack of id " + Str(m.DataId) + "; merged into the first");
                // Two stacks of 2000000000 merge to INT_MAX, as the sum is taken in 64 bits first.
                same->Num = static_cast<int>(std::min<int64_t>(int64_t{same->Num} + num, INT_MAX));
                continue;
            }
            kept.emplace_back(m.DataId, num);
        }
        MaterialInsts = std::move(kept);
    }
}

// Crystals, weapons and pieces, and the crystal bag: each crystal owned once, known, in range.
void GameRuntimeData::RepairEquipment(save_json::NoteLog& notes) {
    const auto& t = T();
    auto note = [&](const std::string& text) { notes.Add(text); };
    // Filled by crystalFits for sockets, dropped pieces and the bag alike. It must live for the
    // whole method, or a crystal both socketed and in the bag would be accepted twice.
    std::set<std::string> crystalIds;
    std::vector<JingShiInstPtr> toBag;  // socketed crystals that must go back to the bag
    // Answers whether a crystal may stay and mends it on the way, so it has to be called once for
    // each place where a crystal is listed. A second call for the same entry would find its id in
    // crystalIds and report a copy. A false result means that the entry is gone, not that it
    // belongs in the bag.
    auto crystalFits = [&](const JingShiInstPtr& c, const std::string& where) {
        if (!c || !t.TbJingShi().ContainsKey(c->DataId)) {
            note(where + ": unknown crystal id " + (c ? Str(c->DataId) : std::string("(none)")) + "; dropped");
            return false;
        }
        Clamp(c->Quality, 1, EquipInst::MaxQuality, where + ".Quality", notes);
        // Tries the quality on a temporary crystal, leaving the real one alone. An exception from
        // the lookup counts as a missing quality.
        auto hasText = [&](int q) {
            try {
                return !JingShiInst(c->DataId, q).QualityParamStr().empty();
            } catch (const std::exception&) {
                return false;
            }
        };
        if (!hasText(c->Quality)) {
            // Searches downwards first, then upwards from the original value. With text for 3 and
            // 5 alone, quality 4 becomes 3, and quality 2 becomes 3 as well because nothing lies
            // below it.
            int q = c->Quality;
            while (q > 1 && !hasText(q)) --q;
            if (!hasText(q)) q = c->Quality;
            while (q < EquipInst::MaxQuality && !hasText(q)) ++q;
            if (!hasText(q)) {
                note(where + ": crystal " + Str(c->DataId) + " has no quality in the table; dropped");
                return false;
            }
            note(where + ".Quality: crystal " + Str(c->DataId) + " has no quality " + Str(c->Quality) + "; set to " +
                 Str(q));
            c->Quality = q;
        }
        // Has to come before the set insert: two crystals with empty ids would otherwise look like
        // copies of each other.
        if (c->Id.empty()) {
            c->Id = eng::NewGuid();
            note(where + ": crystal without an id; given one");
        }
        // insert gives false in second when the id is already known, so the first crystal met
        // keeps it.
        if (!crystalIds.insert(c->Id).second) {
            note(where + ": crystal \"" + c->Id + "\" is owned twice; the copy is dropped");
            return false;
        }
        return true;
    };

    // ---- weapons and pieces ----
    auto repairPiece = [&](EquipInst& e, const std::string& where) {
        // Quality is settled first because the star limit is read from it, and MaxLevel is asked
        // once both are in range.
        Clamp(e.Quality, 1, EquipInst::MaxQuality, where + ".Quality", notes);
        Clamp(e.QualityStar, 0, EquipInst::MaxStar(e.Quality), where + ".QualityStar", notes);
        int maxLevel = 0;
        // A failing lookup gives a limit of 0, which takes the piece back to level 0 and lets the
        // repair go on.
        try {
            maxLevel = e.MaxLevel();
        } catch (const std::exception&) {
            maxLevel = 0;
        }
        // The range alone is not enough when the table has gaps: with rows up to 5 and then 8,
        // level 7 is inside a limit of 8, and the loop below walks it down to 5.
        Clamp(e.Level, 0, maxLevel, where + ".Level", notes);
        while (e.Level > 0 && !t.TbEquipLevelUp().ContainsKey(e.Level)) --e.Level;
        // erase returns the next entry, so the iterator is advanced only for lists that stay.
        for (auto it = e.KeyToJingShiInsts.begin(); it != e.KeyToJingShiInsts.end();) {
            const std::string listWhere = where + ".KeyToJingShiInsts[" + it->first + "]";
            // Crystals under an unknown key are still checked one by one below, so the good ones
            // reach the bag before the list is erased.
            const bool keyFits = IsJingShiKey(it->first);
            std::vector<JingShiInstPtr> kept;
            for (size_t i = 0; i < it->second.size(); ++i) {
                const auto& c = it->second[i];
                const std::string cw = listWhere + "[" + Str(static_cast<int64_t>(i)) + "]";
                if (!crystalFits(c, cw)) continue;
                // Good crystals in the wrong place are moved, not lost. Sockets are given in list
                // order, so the ones beyond MaxJingShiPerPiece are those at the end.
                if (!keyFits || c->EqupType() != e.Type || kept.size() >= EquipInst::MaxJingShiPerPiece) {
                    note(cw + ": crystal cannot be socketed here; moved to the bag");
                    toBag.push_back(c);
                    continue;
                }
                kept.push_back(c);
            }
            if (!keyFits) {
                note(listWhere + ": \"" + it->first + "\" is not a loadout; removed");
                it = e.KeyToJingShiInsts.erase(it);
                continue;
            }
            it->second = std::move(kept);
            ++it;
        }
    };
    // Crystals of a dropped piece go to the bag.
    auto salvage = [&](const EquipInst& e, const std::string& where) {
        // crystalFits runs here too, so a crystal already accepted in an earlier piece is not
        // rescued a second time. The lists of all loadouts are covered, not only the one in use.
        for (const auto& [key, list] : e.KeyToJingShiInsts)
            for (size_t i = 0; i < list.size(); ++i)
                if (crystalFits(list[i],
                                where + ".KeyToJingShiInsts[" + key + "][" + Str(static_cast<int64_t>(i)) + "]"))
                    toBag.push_back(list[i]);
    };
    {
        std::vector<WeaponInstPtr> kept;
        for (size_t i = 0; i < WeaponInsts.size(); ++i) {
            auto& w = WeaponInsts[i];
            const std::string where = "WeaponInsts[" + Str(static_cast<int64_t>(i)) + "]";
            const bool known = w && t.TbWeapon().ContainsKey(w->DataId);
            const bool twice = known && std::any_of(kept.begin(), kept.end(),
                                                    [&](const WeaponInstPtr& k) { return k->DataId == w->DataId; });
            if (!known || twice) {
                note(where + (known ? ": weapon " + Str(w->DataId) + " is owned twice" : ": unknown weapon") +
                     "; dropped");
                if (w) salvage(*w, where);
                continue;
            }
            // Set before repairPiece, which compares each crystal's type with the type of the
            // piece; a wrong type would send the weapon's own crystals to the bag.
            if (w->Type != EquipTypeEnum::Weapon) {
                note(where + ".Type: not the weapon slot; set to it");
                w->Type = EquipTypeEnum::Weapon;
            }
            repairPiece(*w, where);
            kept.push_back(w);
        }
        WeaponInsts = std::move(kept);
    }
    {
        std::vector<EquipInstPtr> kept;
        for (size_t i = 0; i < EquipInsts.size(); ++i) {
            auto& e = EquipInsts[i];
            const std::string where = "EquipInsts[" + Str(static_cast<int64_t>(i)) + "]";
            const int type = e ? static_cast<int>(e->Type) : 0;
            const bool known = e && t.TbEquip().ContainsKey(e->DataId) && type >= 2 && type <= 6;
            const bool twice = known && std::any_of(kept.begin(), kept.end(),
                                                    [&](const EquipInstPtr& k) { return k->DataId == e->DataId; });
            if (!known || twice) {
                note(where + (twice ? ": piece " + Str(e->DataId) + " is owned twice" : ": unknown piece or slot") +
                     "; dropped");
                if (e) salvage(*e, where);
                continue;
            }
            // The new-game pieces belong to their own slot; one saved with another slot's type goes back.
            for (const auto& slot : NewGamePieces)
                if (slot.DataId == e->DataId && slot.Type != e->Type) {
                    note(where + ".Type: piece " + Str(e->DataId) + " belongs to slot " +
                         Str(static_cast<int>(slot.Type)) + ", not " + Str(type) + "; set to it");
                    // As with weapons, the type must be right before the crystals are compared
                    // with it.
                    e->Type = slot.Type;
                }
            repairPiece(*e, where);
            kept.push_back(e);
        }
        EquipInsts = std::move(kept);
        // Works on the mended list, which holds no null, so e can be used directly. A piece is
        // given only if the slot is empty, its id is not owned and the table knows it.
        for (const auto& slot : NewGamePieces) {
            const bool present = std::any_of(EquipInsts.begin(), EquipInsts.end(),
                                             [&](const EquipInstPtr& e) { return e->Type == slot.Type; });
            const bool owned = std::any_of(EquipInsts.begin(), EquipInsts.end(),
                                           [&](const EquipInstPtr& e) { return e->DataId == slot.DataId; });
            if (present || owned || !t.TbEquip().ContainsKey(slot.DataId)) continue;
            note("EquipInsts: no piece for slot " + Str(static_cast<int>(slot.Type)) + "; a new one is given");
            EquipInsts.push_back(std::make_shared<EquipInst>(slot.DataId, slot.Type));
        }
    }
    // An empty weapon list leaves nothing for WeaponId to name, so it is filled before the id is
    // checked.
    if (WeaponInsts.empty() && t.TbWeapon().ContainsKey(8)) {
        note("WeaponInsts: no weapon owned; weapon 8 is given");
        WeaponInsts.push_back(std::make_shared<WeaponInst>(8));
    }
    if (!WeaponInsts.empty() && !Weapon(WeaponId)) {
        note("WeaponId: weapon " + Str(WeaponId) + " is not owned; the first owned one is equipped");
        WeaponId = WeaponInsts.front()->DataId;
    }
    // Runs after missing pieces were given, so a new one can be worn at once. If YiFuId names a
    // piece of the XieZi slot, the first owned YiFu piece takes its place; with none owned the
    // field stays as it is.
    for (int* field : {&XiangLianId, &ShouTaoId, &YiFuId, &YaoDaiId, &XieZiId}) {
        const EquipTypeEnum type = field == &XiangLianId ? EquipTypeEnum::XiangLian
                                   : field == &ShouTaoId ? EquipTypeEnum::ShouTao
                                   : field == &YiFuId    ? EquipTypeEnum::YiFu
                                   : field == &YaoDaiId  ? EquipTypeEnum::YaoDai
                                                         : EquipTypeEnum::XieZi;
        auto owned = Equip(*field);
        if (owned && owned->Type == type) continue;
        for (const auto& e : EquipInsts)
            if (e->Type == type) {
                note("equipped piece " + Str(*field) + " of slot " + Str(static_cast<int>(type)) +
                     " is not owned there; piece " + Str(e->DataId) + " is equipped");
                *field = e->DataId;
                break;
            }
    }
    {
        // The bag is read last, so a crystal listed both in a socket and in the bag stays
        // socketed.
        std::vector<JingShiInstPtr> bag;
        for (size_t i = 0; i < JingShiInsts.size(); ++i)
            if (crystalFits(JingShiInsts[i], "JingShiInsts[" + Str(static_cast<int64_t>(i)) + "]"))
                bag.push_back(JingShiInsts[i]);
        // These passed crystalFits when they were collected; another call would reject them as
        // copies.
        bag.insert(bag.end(), toBag.begin(), toBag.end());
        JingShiInsts = std::move(bag);
    }
}

// Hero skills.
void GameRuntimeData::RepairSkills(save_json::NoteLog& notes) {
    const auto& t = T();
    auto note = [&](const std::string& text) { notes.Add(text); };
    {
        std::vector<SkillInstPtr> kept;
        for (size_t i = 0; i < SkillInsts.size(); ++i) {
            auto& s = SkillInsts[i];
            const std::string where = "SkillInsts[" + Str(static_cast<int64_t>(i)) + "]";
            // row is null for a null skill as well as for an unknown id, so one test on row covers
            // both.
            const auto* row = s ? t.TbSkill().GetOrDefault(s->DataId) : nullptr;
            const bool twice = row && std::any_of(kept.begin(), kept.end(),
                                                  [&](const SkillInstPtr& k) { return k->DataId == s->DataId; });
            // The null test has to stay first, as the others read row and s. A MaxLevel under 1 is
            // refused because the range from 1 to MaxLevel would be empty for the Clamp below.
            if (!row || row->Id != row->MainId || twice || s->MaxLevel() < 1) {
                note(where + (twice ? ": skill owned twice" : ": unknown main skill") + "; dropped");
                continue;
            }
            Clamp(s->Level, 1, s->MaxLevel(), where + ".Level", notes);
            while (s->Level > 1 && !SkillInst::FindLevel(s->DataId, s->Level)) --s->Level;
            kept.push_back(s);
        }
        SkillInsts = std::move(kept);
    }
}

// House devices: each owned once, in the bag or in exactly one slot.
void GameRuntimeData::RepairHouseDevices(save_json::NoteLog& notes) {
    const auto& t = T();
    auto note = [&](const std::string& text) { notes.Add(text); };
    // Shared by slots and bag, so one device cannot be mounted and stored at the same time. Slots
    // are checked first and win.
    std::set<std::string> deviceIds;
    // Like crystalFits, it mends the device, records its id and must see each listed place once.
    auto deviceFits = [&](const HouseEquipInstPtr& d, const std::string& where) {
        // The kinds that may be owned come from ValidHouseEquip, the same list that
        // AddHouseEquipInst checks before it hands out a device.
        const auto valid = HouseEquipInst::ValidHouseEquip();
        const bool known = d && std::any_of(valid.begin(), valid.end(),
                                            [&](const cfg::CfgHouseEquip* r) { return r->Id == d->DataId; });
        if (!known) {
            note(where + ": unknown house device; dropped");
            return false;
        }
        Clamp(d->Quality, 1, EquipInst::MaxQuality, where + ".Quality", notes);
        Clamp(d->Level, 0, HouseEquipInst::MaxLevelCap, where + ".Level", notes);
        while (d->Level > 0 && !HouseEquipInst::LevelUpInfo(d->Level)) --d->Level;
        std::vector<int> skills;
        for (int id : d->SkillIds) {
            if (t.TbHouseEquipSkill().ContainsKey(id))
                skills.push_back(id);
            else
                note(where + ".SkillIds: unknown affix " + Str(id) + "; dropped");
        }
        d->SkillIds = std::move(skills);
        if (d->Id.empty()) {
            d->Id = eng::NewGuid();
            note(where + ": device without an id; given one");
        }
        if (!deviceIds.insert(d->Id).second) {
            note(where + ": device \"" + d->Id + "\" is owned twice; the copy is dropped");
            return false;
        }
        return true;
    };
    {
        std::vector<HousePartInstPtr> kept;
        // Checked only after the bag, so when the bag holds the same id the stored one is kept.
        std::vector<HouseEquipInstPtr> unmounted;
        for (size_t i = 0; i < HousePartInsts.size(); ++i) {
            auto& p = HousePartInsts[i];
            const std::string where = "HousePartInsts[" + Str(static_cast<int64_t>(i)) + "]";
            const int part = p ? static_cast<int>(p->Part) : -1;
            const bool twice = p && std::any_of(kept.begin(), kept.end(),
                                                [&](const HousePartInstPtr& k) { return k->Part == p->Part; });
            if (part < 0 || part > static_cast<int>(HousePartEnum::JiGuan) || twice) {
                note(where + (twice ? ": slot unlocked twice" : ": unknown house slot") + "; dropped");
                if (p && p->EquipInst) unmounted.push_back(p->EquipInst);
                continue;
            }
            // The slot survives without its device, since the two are judged apart.
            if (p->EquipInst && !deviceFits(p->EquipInst, where + ".EquipInst")) p->EquipInst = nullptr;
            kept.push_back(p);
        }
        HousePartInsts = std::move(kept);
        std::vector<HouseEquipInstPtr> bag;
        for (size_t i = 0; i < HouseEquipInsts.size(); ++i)
            if (deviceFits(HouseEquipInsts[i], "HouseEquipInsts[" + Str(static_cast<int64_t>(i)) + "]"))
                bag.push_back(HouseEquipInsts[i]);
        for (auto& d : unmounted)
            if (deviceFits(d, "a device of a dropped slot")) bag.push_back(d);
        HouseEquipInsts = std::move(bag);
        // Called after HousePartInsts was replaced; a slot added earlier would be lost in the move
        // from kept.
        UnlockHouseParts();
    }
    {
        std::vector<int> kept;
        for (int id : HouseEquipUnlockIds) {
            if (t.TbHouseEquip().ContainsKey(id) && std::find(kept.begin(), kept.end(), id) == kept.end())
                kept.push_back(id);
            else
                note("HouseEquipUnlockIds: device id " + Str(id) + " is unknown or listed twice; dropped");
        }
        HouseEquipUnlockIds = std::move(kept);
    }
    {
        const int maxHouse = ::HouseInst::MaxLevel();
        // The inner max keeps the range valid when the highest house level comes out below 1.
        Clamp(HouseInst.Level, 1, std::max(1, maxHouse), "HouseInst.Level", notes);
        while (HouseInst.Level > 1 && !t.TbHouseLevelUp().ContainsKey(HouseInst.Level)) --HouseInst.Level;
    }
}

// Buildings.
void GameRuntimeData::RepairBuildings(save_json::NoteLog& notes) {
    auto note = [&](const std::string& text) { notes.Add(text); };
    {
        std::vector<BuildInstPtr> kept;
        for (size_t i = 0; i < BuildInsts.size(); ++i) {
            auto& b = BuildInsts[i];
            const std::string where = "BuildInsts[" + Str(static_cast<int64_t>(i)) + "]";
            // Null reads as type 0 and is dropped with the unknown ones. 1 to 10 is also the range
            // that BuildHasBuildable walks.
            const int type = b ? static_cast<int>(b->Type) : 0;
            const bool twice =
                b && std::any_of(kept.begin(), kept.end(), [&](const BuildInstPtr& k) { return k->Type == b->Type; });
            if (type < 1 || type > 10 || twice) {
                note(where + (twice ? ": building built twice" : ": unknown building type") + "; dropped");
                continue;
            }
            // The limit depends on the type: HeDan has its own, the other types share HuaMaxLevel.
            Clamp(
                b->Level, 0,
                type == static_cast<int>(BuildTypeEnum::HeDan) ? ::BuildInst::HeDanMaxLevel : ::BuildInst::HuaMaxLevel,
                where + ".Level", notes);
            Clamp(b->Num, 0, INT_MAX, where + ".Num", notes);
            Clamp(b->GenHour, 0, ::BuildInst::HuaMaxGenHour, where + ".GenHour", notes);
            Clamp(b->BuildStartTime, -TimeMax, TimeMax, where + ".BuildStartTime", notes);
            Clamp(b->BuildTime, int64_t{0}, TimeMax, where + ".BuildTime", notes);
            Clamp(b->LastGenTime, -TimeMax, TimeMax, where + ".LastGenTime", notes);
            kept.push_back(b);
        }
        BuildInsts = std::move(kept);
    }
}

// Mercenaries.
void GameRuntimeData::RepairMercenaries(save_json::NoteLog& notes) {
    const auto& t = T();
    auto note = [&](const std::string& text) { notes.Add(text); };
    {
        std::vector<YongBingInstPtr> kept;
        // Each place can be held by one mercenary, and the first in the list gets it: Left, Left,
        // Right ends as Left, NO, Right.
        bool left = false, right = false;
        for (size_t i = 0; i < YongBingInsts.size(); ++i) {
            auto& y = YongBingInsts[i];
            const std::string where = "YongBingInsts[" + Str(static_cast<int64_t>(i)) + "]";
            const bool known = y && t.TbYongBing().ContainsKey(y->Id);
            const bool twice = known && std::any_of(kept.begin(), kept.end(),
                                                    [&](const YongBingInstPtr& k) { return k->Id == y->Id; });
            if (!known || twice) {
                note(where + (twice ? ": mercenary owned twice" : ": unknown mercenary") + "; dropped");
                continue;
            }
            Clamp(y->Level, 1, ::YongBingInst::MaxLevel, where + ".Level", notes);
            // The result is ignored: the call is made for its exception, which tells that the
            // level has no row.
            try {
                ::YongBingInst::FindByLevel(y->Level);
            } catch (const std::exception&) {
                note(where + ".Level: no row for level " + Str(y->Level) + "; set to 1");
                y->Level = 1;
            }
            try {
                ::YongBingInst::FindByQualityStar(y->Quality, y->QualityStar);
            } catch (const std::exception&) {
                // A fresh mercenary supplies the starting step. Quality and star are replaced
                // together because the table is searched by the pair.
                const ::YongBingInst start(y->Id);
                note(where + ": step " + Str(y->Quality) + "_" + Str(y->QualityStar) + " is not in the table; set to " +
                     Str(start.Quality) + "_" + Str(start.QualityStar));
                y->Quality = start.Quality;
                y->QualityStar = start.QualityStar;
            }
            const int pos = static_cast<int>(y->UpPos);
            // For a place of 0 the reference is neither read nor written, so it does not matter
            // that it then names right.
            bool& taken = y->UpPos == YongBingUpPosEnum::Left ? left : right;
            if (pos < 0 || pos > 2 || (pos != 0 && taken)) {
                note(where + ".UpPos: place " + Str(pos) + " is unknown or taken; not placed");
                y->UpPos = YongBingUpPosEnum::NO;
            } else if (pos != 0) {
                taken = true;
            }
            kept.push_back(y);
        }
        YongBingInsts = std::move(kept);
    }
}

// Levels, tasks, achievements.
void GameRuntimeData::RepairProgress(save_json::NoteLog& notes) {
    const auto& t = T();
    auto note = [&](const std::string& text) { notes.Add(text); };
    for (auto it = IdToLevelInfos.begin(); it != IdToLevelInfos.end();) {
        const std::string where = "IdToLevelInfos[" + Str(it->first) + "]";
        const int finish = static_cast<int>(it->second.FinishType);
        // The same limits as in SetLevelInfo, so a result recorded there is not dropped here while
        // its level stays in the table.
        if (!t.TbLevel().ContainsKey(it->first) || finish < 0 || finish > 2) {
            note(where + ": unknown level or result; dropped");
            it = IdToLevelInfos.erase(it);
            continue;
        }
        // The key decides, because LevelInfo finds entries by it.
        if (it->second.Id != it->first) {
            note(where + ".Id: " + Str(it->second.Id) + " is not its key; set to it");
            it->second.Id = it->first;
        }
        Clamp(it->second.HouseRemainBloodPct, 0, 100, where + ".HouseRemainBloodPct", notes);
        Clamp(it->second.FinishSecond, 0, INT_MAX, where + ".FinishSecond", notes);
        ++it;
    }
    {
        // Of two entries for one task the first is kept, whatever the second holds; achievements
        // below follow the same rule.
        std::vector<TaskInst> kept;
        for (const auto& task : TaskInsts) {
            const bool twice =
                std::any_of(kept.begin(), kept.end(), [&](const TaskInst& k) { return k.DataId == task.DataId; });
            if (!t.TbTask().ContainsKey(task.DataId) || twice) {
                note("TaskInsts: task " + Str(task.DataId) + " is unknown or listed twice; dropped");
                continue;
            }
            kept.push_back(task);
        }
        TaskInsts = std::move(kept);
    }
    {
        std::vector<AchievementInst> kept;
        for (const auto& a : Achievements) {
            const bool twice =
                std::any_of(kept.begin(), kept.end(), [&](const AchievementInst& k) { return k.Id == a.Id; });
            if (!t.TbAchievement().ContainsKey(a.Id) || twice) {
                note("Achievements: achievement " + Str(a.Id) + " is unknown or listed twice; dropped");
                continue;
            }
            kept.push_back(a);
        }
        Achievements = std::move(kept);
    }
}
