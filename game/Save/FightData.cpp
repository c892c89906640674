/*
 * Saves and reads the battle snapshot and settles an interrupted battle as a defeat.
 * SettleInterrupted ties it together: it reads the snapshot, compares its key with the one in the
 * player record, validates it, grants the rewards, saves the record and only then deletes the
 * file. The key, made by the first Save or derived from the text in Read, is what prevents a
 * second grant.
 */
#include "Save/FightData.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/Random.h"

#include "Base/Util/TablesUtil.h"
#include "Save/GameRuntimeData.h"
#include "engine/io/Json.h"
#include "engine/io/SaveFile.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace {

// FNV-1a of a text, as the key of a snapshot saved without an Id.
std::string TextKey(const std::string& text) {
    // The same bytes give the same key at every start, so a file without an Id that outlived its
    // settlement is still recognised.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char out[32];
    std::snprintf(out, sizeof out, "text-%016llx", static_cast<unsigned long long>(h));
    return out;
}

}  // namespace

FightSkillChooseInfo::FightSkillChooseInfo(int id) : Id(id), StartTime(static_cast<float>(eng::Time::ScaledTime())) {}

bool FightData::Save() {
    // Set before the text is made, so the key is in the file; later saves of the same object keep
    // it.
    if (Id.empty()) Id = eng::NewGuid();
    return eng::SaveFile::WriteText(SaveId, save_json::ToText(*this));
}

std::unique_ptr<FightData> FightData::Read() {
    auto text = eng::SaveFile::ReadText(SaveId);
    if (!text) return nullptr;
    nlohmann::json json;
    try {
        json = eng::Json::Parse(*text, SaveId, {eng::SaveFile::MaxBytes, eng::SaveFile::MaxDepth});
    } catch (const eng::BrokenFile& e) {
        eng::Log::Error("Battle snapshot \"fightData\" is unusable: " + e.Reason());
        return nullptr;
    }
    if (!json.is_object()) {
        eng::Log::Error("Battle snapshot \"fightData\" is unusable: not a JSON object");
        return nullptr;
    }
    auto data = std::make_unique<FightData>();
    // Has to exist before Read so that the notes can be logged afterwards. They do not reject the
    // snapshot; Validate judges the values.
    save_json::NoteSink sink;
    save_json::Read(json, *data);
    for (const auto& line : sink.Notes.Lines()) eng::Log::Error("Battle snapshot \"fightData\": " + line);
    if (data->Id.empty()) data->Id = TextKey(*text);
    return data;
}

bool FightData::Exist() { return eng::SaveFile::Exists(SaveId); }

void FightData::Del() {
    if (Exist()) eng::SaveFile::Delete(SaveId);
}

std::string FightData::Validate() const {
    if (!Base::Util::TablesUtil::Tables().TbLevel().ContainsKey(LevelId))
        return "unknown level id " + std::to_string(LevelId);
    // Keeps the killWave passed on by SettleInterrupted within 0..24.
    if (RoleLevel < 1 || RoleLevel > 25) return "hero level " + std::to_string(RoleLevel) + " is outside 1..25";
    if (RoleBulletNum < 0 || RoleBulletNumMax < 0 || HouseHealth < 0) return "negative bullet or wall numbers";
    // NaN would pass the comparison with zero, hence the separate finiteness test.
    if (!std::isfinite(GameTime) || GameTime < 0.0f) return "impossible battle time";
    return {};
}

FightData::Settled FightData::SettleInterrupted(
    GameRuntimeData& record, const std::function<FightSettlement(int levelId, int killWave)>& rewardsOfDefeat) {
    if (!Exist()) return Settled::None;
    auto data = Read();
    if (!data) {
        eng::Log::Error("Battle snapshot \"fightData\" discarded: it cannot be read");
    } else if (data->Id == record.FightDataSettledId) {
        // Reached when the process ended after the record was saved but before the file was
        // deleted.
        eng::Log::Info("Battle snapshot \"fightData\" was settled already; deleted");
    } else if (std::string why = data->Validate(); !why.empty()) {
        eng::Log::Error("Battle snapshot \"fightData\" discarded: " + why);
    } else if (data->LevelId <= record.UnlockLevelId && rewardsOfDefeat) {
        // Without this, a failure of an older write could show up in the flush below and undo this
        // grant.
        eng::SaveFile::Flush();  // earlier writes answer for themselves
        // A snapshot at hero level 8 is settled with killWave 7.
        FightSettlement rewards = rewardsOfDefeat(data->LevelId, data->RoleLevel - 1);
        // Granted in memory and saved with the snapshot's key in one write, or not at all.
        GameRuntimeData before = record;
        record.AddMaterials(rewards.Materials);
        record.AddJingShis(rewards.JingShis);
        record.AddJinBi(rewards.JinBi);
        record.AddExp(rewards.Exp);
        record.AddZuanShiToQianGuan(rewards.ZuanShi);
        // Must precede OpSave: rewards saved without the key would be granted again at the next
        // start.
        record.FightDataSettledId = data->Id;
        // Settling runs at start-up: it waits for its write, and deletes the snapshot only once it landed.
        if (!record.OpSave() || !eng::SaveFile::Flush()) {
            // Puts back the old settled key too, so the kept snapshot is tried again at the next
            // start.
            record = std::move(before);
            eng::Log::Error(
                "Battle snapshot \"fightData\" not settled: the player record cannot be saved; kept for the next "
                "start");
            return Settled::SaveFailed;
        }
        Del();
        eng::SaveFile::Flush();
        return Settled::Granted;
    }
    // Unreadable, already settled, invalid and still locked snapshots all end here, as does an
    // empty rewardsOfDefeat.
    Del();
    eng::SaveFile::Flush();
    return Settled::NothingDue;
}
