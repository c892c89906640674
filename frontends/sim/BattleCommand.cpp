// holdout-sim battle: one normal level (or one trial, --trial) played headless from a new record or a copy of a save, in a scratch
// data folder with in-memory settings, so the same options print the same result.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/Util/TablesUtil.h"
#include "Main/Common/GameLayers.h"
#include "Main/Fight/Mode/LiLianTrial.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Utils/BattleDriver.h"
#include "Main/Fight/Utils/FightComponents.h"
#include "Main/Fight/Utils/GameScene.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordFile.h"
#include "SimCommands.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"
#include "engine/platform/CommandLine.h"
#include "engine/time/Time.h"

namespace sim {

// Its return value is the exit code for bad arguments.
int UsageError(const std::string& message);

namespace {

// Anything but Perfect and Success reads as "fail", so a new kind of ending needs its own case
// here.
const char* ResultName(FinishTypeEnum type) {
    switch (type) {
        case FinishTypeEnum::Perfect: return "perfect";
        case FinishTypeEnum::Success: return "success";
        default: return "fail";
    }
}

constexpr uint64_t MaxLevel = 100000;
// Up to 2^53 a double holds each whole number exactly, so a seed printed as JSON survives readers
// that keep numbers as doubles.
constexpr uint64_t MaxSeed = uint64_t{1} << 53;
constexpr uint64_t MaxBattleSeconds = 3600;  // the driver's own limit

// ", not 'value'" for a value given, else nothing.
std::string Given(const std::string* value) { return value ? ", not '" + *value + "'" : ""; }

// A scratch folder removed when the command ends.
struct ScratchDir {
    std::filesystem::path Path;
    // create_directory returns false for a folder that already exists, so the loop moves on to the
    // next number: process 42 tries holdout-battle-42-0, then holdout-battle-42-1. The process id
    // keeps runs side by side apart. After 1000 attempts the constructor throws, and no command
    // runs without its folder.
    ScratchDir() {
        std::error_code ec;
        auto base = eng::Paths::ScratchBase();
        for (int i = 0; i < 1000 && Path.empty(); ++i) {
            auto p = base / ("holdout-battle-" + std::to_string(::getpid()) + "-" + std::to_string(i));
            if (std::filesystem::create_directory(p, ec)) Path = p;
        }
        if (Path.empty()) throw std::runtime_error("cannot make a scratch folder");
    }
    ~ScratchDir() {
        // Saves still being written must land before the folder goes, or they would be writing
        // into a tree that is being deleted. The error code form of remove_all keeps a failed
        // deletion from throwing out of the destructor.
        eng::SaveFile::Flush();
        std::error_code ec;
        std::filesystem::remove_all(Path, ec);
    }
};

}  // namespace

int BattleCommand(const std::vector<std::string>& args) {
    Main::Fight::BattleOptions options;
    bool json = false;
    std::string savePath;
    bool levelGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves the loop past it; null means the option stood last.
        // The next argument is taken whatever it looks like, so in "--level --json" the text
        // "--json" is the value, and the number check turns it down.
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) return nullptr;
            (void)name;
            return &args[++i];
        };
        if (a == "--level") {
            const std::string* v = value("--level");
            const auto n = v ? eng::CommandLine::WholeNumber(*v, 1, MaxLevel) : std::nullopt;
            if (!n) return UsageError("--level needs a whole number from 1 to " + std::to_string(MaxLevel) + Given(v));
            options.LevelId = static_cast<int>(*n);
            levelGiven = true;
        } else if (a == "--trial") {
            const std::string* v = value("--trial");
            const auto n =
                v ? eng::CommandLine::WholeNumber(*v, Main::Fight::LiLianTrial::MinId, Main::Fight::LiLianTrial::MaxId)
                  : std::nullopt;
            if (!n) return UsageError("--trial needs a trial from 1 to 4" + Given(v));
            // Trials start at 1, so a Trial of 0 means that none was asked for; the later branches
            // rely on that. For levels the separate levelGiven flag does the same job.
            options.Trial = static_cast<int>(*n);
        } else if (a == "--seed") {
            const std::string* v = value("--seed");
            const auto n = v ? eng::CommandLine::WholeNumber(*v, 1, MaxSeed) : std::nullopt;
            if (!n) return UsageError("--seed needs a whole number from 1 to 2^53" + Given(v));
            options.Seed = *n;
        } else if (a == "--speed") {
            const std::string* v = value("--speed");
            const auto n = v ? eng::CommandLine::Decimal(*v, 1, 2) : std::nullopt;
            // The exact comparisons hold because 1, 1.5 and 2 have exact binary forms.
            if (!n || (*n != 1 && *n != 1.5 && *n != 2)) return UsageError("--speed must be 1, 1.5 or 2" + Given(v));
            options.Speed = static_cast<float>(*n);
        } else if (a == "--max-seconds") {
            const std::string* v = value("--max-seconds");
            const auto n = v ? eng::CommandLine::WholeNumber(*v, 1, MaxBattleSeconds) : std::nullopt;
            if (!n)
                return UsageError("--max-seconds needs a whole number from 1 to " + std::to_string(MaxBattleSeconds) +
                                  Given(v));
            options.MaxSeconds = static_cast<double>(*n);
        } else if (a == "--pick") {
            const std::string* v = value("--pick");
            if (!v || (*v != "first" && *v != "random")) return UsageError("--pick must be first or random");
            options.Pick = *v == "first" ? Main::Fight::PickPolicy::First : Main::Fight::PickPolicy::Random;
        } else if (a == "--save") {
            const std::string* v = value("--save");
            if (!v || v->empty()) return UsageError("--save needs a file");
            savePath = *v;
        } else if (a == "--json") {
            json = true;
        } else {
            return UsageError(
                "battle: unknown argument '" + a +
                "' (battle --level N | --trial N [--seed S] [--speed 1|1.5|2] [--pick first|random] [--save FILE] "
                "[--max-seconds S] [--json])");
        }
    }
    // Checked after the loop, so the order of the options does not matter. Past these two lines
    // exactly one of level and trial is set.
    if (levelGiven && options.Trial != 0) return UsageError("--trial and --level cannot be combined");
    if (!levelGiven && options.Trial == 0) return UsageError("battle needs --level N or --trial N");

    // The given save is only read; the battle writes into a scratch folder.
    std::string saveText;
    // Reading comes before any folder is made, so an unreadable file ends the command early. The
    // text is held in memory until the data folder has been switched, and is installed there.
    if (!savePath.empty())
        if (std::string why = RecordFile::Read(savePath, saveText); !why.empty()) return UsageError("--save: " + why);

    // Declared ahead of everything that writes, so it is destroyed after all of that, on the early
    // returns below as well.
    ScratchDir scratch;
    // The scratch folder is deleted afterwards: its writes need not wait for the disk.
    eng::Files::SetDurable(false);
    // Both folders must point into the scratch before settings, tables or the player record are
    // touched; otherwise the run would read and change the user's own data.
    eng::Paths::SetDataDir(scratch.Path / "data");
    eng::Paths::SetConfigDir(scratch.Path / "config");
    eng::Settings::Reload();
    Base::Util::TablesUtil::Load();
    // Drops a record that is already in memory, so the one used below belongs to the new folder.
    GameRuntimeData::Clear();
    // Seeded before the record is set up, so random draws from here on repeat with the same seed.
    Main::Fight::BattleDriver::SeedAll(options.Seed);
    if (!savePath.empty())
        if (std::string why = RecordFile::Install(savePath, saveText); !why.empty())
            return UsageError("--save: " + why);
    GameRuntimeData& player = GameRuntimeData::Instance();
    // Without a given save the record exists in memory alone, so it is written once before the
    // battle.
    if (savePath.empty()) player.OpSave();
    eng::Settings::SetInt("TipWalk", 1);
    // CanStart returns the reason against a start, and an empty string means go ahead. It is asked
    // after the record is in place, since the answer can depend on the player, and before the
    // scene is built.
    if (std::string why = options.Trial != 0 ? Main::Fight::LiLianTrial::CanStart(options.Trial)
                                             : Main::Fight::BattleDriver::CanStart(options.LevelId);
        !why.empty())
        return UsageError(why);

    // Starts from an engine without objects. Layers, components and skills are registered before
    // Build, because the scene is put together from them.
    eng::Engine::Reset();
    GM::GameLayers::Register();
    Main::Fight::RegisterFightComponents();
    Main::Fight::SkillFactory::Init();
    if (!Main::Fight::GameScene::Build()) {
        std::fprintf(stderr, "holdout-sim: the game scene could not be built\n");
        return 1;
    }
    Main::Fight::BattleReport report;
    const auto wallStart = std::chrono::steady_clock::now();
    {
        // The driver lives in its own block so that it is destroyed before the flush and the
        // engine reset below; the report is a value and outlives it.
        Main::Fight::BattleDriver driver;
        report = driver.Play(options);
    }
    eng::SaveFile::Flush();  // the run ends once its saves have landed
    // Taken after the flush, so the wall time includes waiting for the saves.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    eng::Engine::Reset();

    if (json) {
        // ordered_json prints keys in the order they are added, where plain json would sort them.
        // wallSeconds is measured, so it differs from run to run even when the battle does not.
        nlohmann::ordered_json out;
        out["result"] = ResultName(report.Result);
        out["finished"] = report.Finished;
        if (options.Trial != 0)
            out["trial"] = options.Trial;
        else
            out["level"] = options.LevelId;
        out["seed"] = options.Seed;
        out["waves"] = report.Waves;
        out["kills"] = report.Kills;
        out["heroLevel"] = report.HeroLevel;
        out["skills"] = nlohmann::ordered_json::array();
        for (auto& s : report.Skills)
            out["skills"].push_back({{"id", s.Id}, {"picks", s.Picks}, {"damage", s.TotalDamage}});
        out["wall"] = {{"health", report.WallHealth}, {"max", report.WallHealthMax}};
        nlohmann::ordered_json materials = nlohmann::ordered_json::array();
        for (auto& m : report.Materials) materials.push_back({{"id", m.DataId}, {"num", m.Num}});
        out["rewards"] = {{"exp", report.Exp},
                          {"gold", report.JinBi},
                          {"diamonds", report.ZuanShi},
                          {"crystals", report.JingShis},
                          {"materials", materials}};
        char sim[32];
        // Rounds to two decimals by way of text: 12.3456 is printed as "12.35" and read back as
        // 12.35, so the output has no long tail of digits.
        std::snprintf(sim, sizeof sim, "%.2f", report.SimSeconds);
        out["simSeconds"] = std::stod(sim);
        out["wallSeconds"] = wall;
        std::printf("%s\n", out.dump().c_str());
    } else {
        std::printf("battle %s %d seed %llu: %s%s\n", options.Trial != 0 ? "trial" : "level",
                    options.Trial != 0 ? options.Trial : options.LevelId, static_cast<unsigned long long>(options.Seed),
                    ResultName(report.Result), report.Finished ? "" : " (given up)");
        // A trial is reported without waves and hero level; the JSON output carries both fields in
        // either case.
        if (options.Trial != 0)
            std::printf("kills %d, wall %d/%d\n", report.Kills, report.WallHealth, report.WallHealthMax);
        else
            std::printf("waves %d/25, kills %d, hero level %d, wall %d/%d\n", report.Waves, report.Kills,
                        report.HeroLevel, report.WallHealth, report.WallHealthMax);
        for (auto& s : report.Skills)
            std::printf("skill %d: %d picks, %lld damage\n", s.Id, s.Picks, static_cast<long long>(s.TotalDamage));
        // The line is left open so that the materials can be added to it, and the next printf
        // starts with the line break that ends it.
        std::printf("rewards: exp %d, gold %d, diamonds %d, crystals %d", report.Exp, report.JinBi, report.ZuanShi,
                    report.JingShis);
        for (auto& m : report.Materials) std::printf(", material %d x%d", m.DataId, m.Num);
        std::printf("\nsimulated %.2f s, wall clock %.3f s\n", report.SimSeconds, wall);
    }
    // A lost or abandoned battle also returns 0: the exit code says that the command ran, and the
    // outcome is in the printed result.
    return 0;
}

}  // namespace sim
