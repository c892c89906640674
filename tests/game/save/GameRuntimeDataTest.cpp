/*
 * Tests how the player record is saved, loaded and repaired. Many tests fill a record with
 * SetEveryField, write it or an edited copy of its JSON to "Game-Save" in a test folder, drop the
 * instance with Clear and let the next Instance() call read the file. The result is compared
 * member by member, or checked against the expected repairs and log lines. OpSave can leave the
 * writing to a queue, so Flush is called where the file must have landed or a failed write must
 * show. The record, the folder and the collected log are shared state, which several loops reset
 * before each case.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>

#include "Main/Common/TableHelper.h"
#include "Main/GameApp.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "support/SaveFixture.h"

namespace {

// Makes a folder unwritable (or writable again); with root's rights through the immutable flag.
void SetReadOnly(const std::filesystem::path& dir, bool readOnly) {
    // Permission bits do not bind root, so for root the folder gets the immutable flag, which
    // stops changes to its entries for root as well.
    if (::geteuid() == 0) {
        if (int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY); fd >= 0) {
            int flags = 0;
            // The current flags are read first, so that one bit changes and the rest stay. A file
            // system without these flags fails the call and nothing is set; the test that needs
            // the lock finds out by looking at the folder.
            if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags = readOnly ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
                ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            ::close(fd);
        }
    }
    // The order matters when unlocking: the mode of an immutable folder cannot be changed, so the
    // flag has to go before the write permission comes back. Locking as root can fail here for the
    // same reason, and the error code takes that without a throw.
    std::error_code ec;
    std::filesystem::permissions(dir, std::filesystem::perms::owner_write,
                                 readOnly ? std::filesystem::perm_options::remove : std::filesystem::perm_options::add,
                                 ec);
}

// A file that cannot be opened gives an empty text rather than an error, so a missing file shows
// up as a failed comparison.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets every saved field to a value that differs from a default-constructed record's and fits the tables.
void SetEveryField(GameRuntimeData& r) {
    r.RuntimeVersion = 3;
    // The loader takes only ids that start with "Game-"; OpSave replaces this one with
    // "Game-Save".
    r.Id = "Game-abc";
    r.IsAuto = true;
    r.UserName = "名字";
    r.UserId = "u1";
    r.HeroId = 2;
    r.Level = 7;
    r.Exp = 12;
    // Exactly the cap: a higher number is lowered to 999999 on loading, so this is the largest
    // count that needs no repair.
    r.ZuanShi = 999999;
    r.JinBi = 321;
    r.QianGuanZuanShi = 600;
    r.TiLiMax = 25;
    r.TiLiStartRecoverTime = 1700000000;
    r.TiLiYanFaStartTime = 1700000001;
    r.TiLiLastFinishTime = 5;
    r.FaDianJiInsts = {{1700003600, true}};
    r.MaterialInsts = {{46, 3}, {12, 9}};
    // The equipped ids have to name things owned below: weapon 9, and pieces 1 to 5 each in their
    // own slot. Otherwise the record would be repaired on loading and the comparison with the
    // built one would fail.
    r.WeaponId = 9;
    r.XiangLianId = 1;
    r.ShouTaoId = 2;
    r.YiFuId = 3;
    r.YaoDaiId = 4;
    r.XieZiId = 5;
    // The same key as the weapon's socket list below, so the active loadout has a crystal in it.
    r.NowJingShiKey = "2";
    auto crystal = std::make_shared<JingShiInst>(1, 4);
    // Ids must differ between crystals, in the bag or socketed: an id met twice counts as owned
    // twice and one of the two is dropped.
    crystal->Id = "c-1";
    crystal->isNew = true;
    crystal->IsLock = true;
    auto weapon = std::make_shared<WeaponInst>(9);
    weapon->IsNew = true;
    weapon->Level = 4;
    weapon->QualityStar = 1;
    weapon->KeyToJingShiInsts["2"] = {crystal};
    r.WeaponInsts = {weapon};
    const EquipTypeEnum slots[] = {EquipTypeEnum::XiangLian, EquipTypeEnum::ShouTao, EquipTypeEnum::YiFu,
                                   EquipTypeEnum::YaoDai, EquipTypeEnum::XieZi};
    r.EquipInsts.clear();
    // Piece id and slot run in step, piece 1 in the first slot listed and piece 5 in the last; a
    // saved piece with another slot is repaired.
    for (int id = 1; id <= 5; ++id) r.EquipInsts.push_back(std::make_shared<EquipInst>(id, slots[id - 1]));
    r.EquipInsts[1]->Level = 2;
    r.SkillInsts = {std::make_shared<SkillInst>(1000)};
    r.SkillInsts[0]->Level = 3;
    auto bagCrystal = std::make_shared<JingShiInst>(2, 5);
    bagCrystal->Id = "c-2";
    r.JingShiInsts = {bagCrystal};
    auto device = std::make_shared<HouseEquipInst>();
    device->Id = "d-1";
    device->DataId = 1;
    device->Level = 3;
    device->Quality = 2;
    device->isNew = true;
    device->Attack = 11;
    device->Health = 99;
    device->SkillIds = {1, 2};
    r.HouseEquipInsts = {device};
    auto mounted = std::make_shared<HouseEquipInst>(*device);
    // The copy needs an id of its own, or the bag's device would be taken for the mounted one and
    // dropped.
    mounted->Id = "d-2";
    auto slot = std::make_shared<HousePartInst>(HousePartEnum::HeXin);
    slot->EquipInst = mounted;
    // One house slot stays empty and one holds a device, so that both a null and a set pointer
    // pass through the save.
    r.HousePartInsts = {std::make_shared<HousePartInst>(HousePartEnum::LeftPaoTa), slot};
    auto build = std::make_shared<BuildInst>(BuildTypeEnum::HeDan);
    build->IsBuild = true;
    build->BuildStartTime = 10;
    build->BuildTime = 20;
    // Both coordinates are exact in binary, and one is negative, so the comparison by == after
    // loading asks for the same number and not a near one.
    build->PosX = 1.5f;
    build->PosY = -2.25f;
    build->Level = 2;
    build->Num = 3;
    build->GenHour = 4;
    build->LastGenTime = 30;
    build->IsBuildingHeDan = true;
    r.BuildInsts = {build};
    auto merc = std::make_shared<YongBingInst>();
    merc->Id = 2;
    merc->Level = 5;
    merc->Attack = 40;
    merc->Quality = 3;
    merc->QualityStar = 1;
    merc->UpPos = YongBingUpPosEnum::Right;
    r.YongBingInsts = {merc};
    r.HouseInst.Health = 4000;
    r.HouseInst.Defense = 5;
    r.HouseInst.Level = 6;
    r.HouseEquipUnlockIds = {1, 2};
    r.UnlockLevelId = 9;
    LevelInfo info(3);
    info.IsPlayed = true;
    info.FinishType = FinishTypeEnum::Perfect;
    info.FinishSecond = 99;
    info.HouseRemainBloodPct = 80;
    info.IsReceiveReward1 = info.IsReceiveReward2 = info.IsReceiveReward3 = true;
    // The map key and the id inside the result have to agree; a result stored under another id is
    // repaired.
    r.IdToLevelInfos = {{3, info}};
    r.LastFightLevelId = 8;
    r.LastFightHasUnlock = true;
    r.FightFailTipCounter = 2;
    r.FightRewardDoubleRemainNum = 1;
    r.SaoDangRemainNum = 9;
    r.SaoDangAdRemainNum = 8;
    r.LiLianIdToRemainNum = {{1, 4}};
    r.LiLianIdToAdRemainNUm = {{1, 1}};
    r.ZombieUnlockIds = {1, 4};
    r.ZombieRewardReceivedIds = {1};
    // Past 32 bits, so a narrowing anywhere between the member and the text would show.
    r.KillMonsterCount = 5000000000LL;
    r.RewardLastRefreshTime = 77;
    r.DayAdCount = 3;
    r.MapKeyToBuyTime = {{"yk1", 1700000000}, {"yk2", 4102444800LL}};
    r.YueKaLastReceiveTime = 1700000002;
    r.YueKa2Level = 2;
    r.MaterialIdToBuyAdRemainNum = {{46, 1}};
    r.MaterialIdToBuyZuanshiRemainNum = {{49, 2}};
    r.IsShouConged = true;
    r.ShouCongTip = true;
    r.JiJin1ReceivedLevels = {1};
    r.JiJin2ReceivedLevels = {2};
    r.JiJin3ReceivedLevels = {3};
    r.JiJin2IsUnlock = true;
    r.JiJin3IsUnlock = true;
    r.BaoXiangIdToAdRemainNum = {{1, 0}};
    r.SignSeniorIsUnlock = true;
    r.SignDayIndex = 6;
    r.SignLastTime = 123;
    r.SignIsWaitNext = true;
    r.SignReceivedIndexs = {0, 1};
    r.StoreLevelLiBaoBuyedIds = {2};
    r.StoreMaterialStoreIdRemainBuyNum = {{1, 2}};
    r.StoreJinBiStoreIdLookedAd = {{1, true}};
    r.StoreBaoXiangMustRemainNum = {{1, 3}};
    r.StoreZuanShiStoreIdBuyed = {{1, true}};
    r.StoreZuanShiStoreIdAdRemainNum = {{1, 9}};
    r.StoreZuanShiStoreIdBuyRemainNum = {{2, 1}};
    TaskInst task(2);
    task.FinishNum = 1;
    task.IsReceived = true;
    r.TaskInsts = {task};
    HuoDongDayRoundChongZhiInst round;
    round.DayToChongZhiInsts[1700000000].Num = 60;
    round.DayToChongZhiInsts[1700000000].DataIdToReceived[0] = true;
    round.SummationDayToReceived[2] = true;
    r.HuoDongDayRound60ChongZhiInsts = {round};
    r.HuoDongDayRound300ChongZhiInsts = {round, round};
    r.HuoDongTotalChongZhi = 700;
    r.HuoDongTotalChongZhiInsts = {HuoDongChongZhiInst{5, {{1, true}}}};
    AchievementInst a(1);
    a.FinishCount = 1;
    a.IsReceived = true;
    r.Achievements = {a};
    r.GoodsIdToAdNum = {{"Ifrit", 4}};
    r.JingHeComposeCount = 6;
    r.BaoXiangOpenCount = 7;
    r.GameDuration = 3600;
    r.ShareTime = 1;
    r.LunTanTime = 2;
    r.UploadSaveTime = 3;
    r.FightDataSettledId = "battle-1";
}

// Every member of the record, listed here independently of the record's own serialisation.
// clang-format off
#define EVERY_MEMBER(F)                                                                                           \
    F(RuntimeVersion) F(Id) F(SaveTime) F(IsAuto) F(UserName) F(UserId) F(HeroId) F(Level) F(Exp) F(ZuanShi)     \
    F(JinBi) F(QianGuanZuanShi) F(TiLiMax) F(TiLiStartRecoverTime) F(TiLiYanFaStartTime) F(TiLiLastFinishTime)   \
    F(FaDianJiInsts) F(MaterialInsts) F(WeaponId) F(ShouTaoId) F(XiangLianId) F(XieZiId) F(YiFuId) F(YaoDaiId)   \
    F(NowJingShiKey) F(WeaponInsts) F(EquipInsts) F(SkillInsts) F(JingShiInsts) F(HouseEquipInsts)               \
    F(HousePartInsts) F(BuildInsts) F(YongBingInsts) F(HouseInst) F(HouseEquipUnlockIds) F(UnlockLevelId)        \
    F(IdToLevelInfos) F(LastFightLevelId) F(LastFightHasUnlock) F(FightFailTipCounter)                           \
    F(FightRewardDoubleRemainNum) F(SaoDangRemainNum) F(SaoDangAdRemainNum) F(LiLianIdToRemainNum)               \
    F(LiLianIdToAdRemainNUm) F(ZombieUnlockIds) F(ZombieRewardReceivedIds) F(KillMonsterCount)                   \
    F(RewardLastRefreshTime) F(DayAdCount) F(MapKeyToBuyTime) F(YueKaLastReceiveTime) F(YueKa2Level)             \
    F(MaterialIdToBuyAdRemainNum) F(MaterialIdToBuyZuanshiRemainNum) F(IsShouConged) F(ShouCongTip)              \
    F(JiJin1ReceivedLevels) F(JiJin2ReceivedLevels) F(JiJin3ReceivedLevels) F(JiJin2IsUnlock) F(JiJin3IsUnlock)  \
    F(BaoXiangIdToAdRemainNum) F(SignSeniorIsUnlock) F(SignDayIndex) F(SignLastTime) F(SignIsWaitNext)           \
    F(SignReceivedIndexs) F(StoreLevelLiBaoBuyedIds) F(StoreMaterialStoreIdRemainBuyNum)                         \
    F(StoreJinBiStoreIdLookedAd) F(StoreBaoXiangMustRemainNum) F(StoreZuanShiStoreIdBuyed)                       \
    F(StoreZuanShiStoreIdAdRemainNum) F(StoreZuanShiStoreIdBuyRemainNum) F(TaskInsts)                            \
    F(HuoDongDayRound60ChongZhiInsts) F(HuoDongDayRound300ChongZhiInsts) F(HuoDongTotalChongZhi)                 \
    F(HuoDongTotalChongZhiInsts) F(Achievements) F(GoodsIdToAdNum) F(JingHeComposeCount) F(BaoXiangOpenCount)    \
    F(GameDuration) F(ShareTime) F(LunTanTime) F(UploadSaveTime) F(FightDataSettledId)
// clang-format on

// The members of every item record, listed here independently of their serialisation: the comparison below
// walks them itself, so a nested member the save leaves out reads back at its default and fails.
#define MEMBERS_JingShiInst(F) F(Id) F(DataId) F(Quality) F(isNew) F(IsLock)
#define MEMBERS_EquipInst(F) F(DataId) F(Level) F(Quality) F(QualityStar) F(Type) F(Attack) F(KeyToJingShiInsts)
// Takes in the members of the piece, so one added to that list is checked on weapons too; IsNew is
// the weapon's own.
#define MEMBERS_WeaponInst(F) MEMBERS_EquipInst(F) F(IsNew)
#define MEMBERS_SkillInst(F) F(DataId) F(Level)
#define MEMBERS_HouseEquipInst(F) F(Id) F(DataId) F(Level) F(Quality) F(isNew) F(Attack) F(Health) F(SkillIds)
#define MEMBERS_HousePartInst(F) F(Part) F(EquipInst)
// clang-format off
#define MEMBERS_BuildInst(F) \
    F(Type) F(IsBuild) F(BuildStartTime) F(BuildTime) F(PosX) F(PosY) F(Level) F(Num) F(GenHour) F(LastGenTime) F(IsBuildingHeDan)
// clang-format on
#define MEMBERS_YongBingInst(F) F(Id) F(Level) F(Attack) F(Quality) F(QualityStar) F(UpPos)
#define MEMBERS_HouseInst(F) F(Health) F(Defense) F(Level)
// clang-format off
#define MEMBERS_LevelInfo(F) \
    F(Id) F(IsPlayed) F(FinishType) F(FinishSecond) F(HouseRemainBloodPct) F(IsReceiveReward1) F(IsReceiveReward2) F(IsReceiveReward3)
// clang-format on
#define MEMBERS_TaskInst(F) F(DataId) F(FinishNum) F(IsReceived)
#define MEMBERS_AchievementInst(F) F(Id) F(FinishCount) F(IsReceived)
#define MEMBERS_FaDianJiInst(F) F(FinishTime) F(IsReceived)
#define MEMBERS_MaterialInst(F) F(DataId) F(Num)
#define MEMBERS_HuoDongChongZhiInst(F) F(Num) F(DataIdToReceived)
#define MEMBERS_HuoDongDayRoundChongZhiInst(F) F(DayToChongZhiInsts) F(SummationDayToReceived)
// clang-format off
#define ITEM_RECORDS(F)                                                                                       \
    F(JingShiInst) F(EquipInst) F(WeaponInst) F(SkillInst) F(HouseEquipInst) F(HousePartInst) F(BuildInst)    \
    F(YongBingInst) F(HouseInst) F(LevelInfo) F(TaskInst) F(AchievementInst) F(FaDianJiInst) F(MaterialInst)  \
    F(HuoDongChongZhiInst) F(HuoDongDayRoundChongZhiInst)
// clang-format on

// Paths where `a` and `b` differ, walking lists, maps, shared records and the member lists above.
template <typename T>
struct IsList : std::false_type {};
template <typename T>
struct IsList<std::vector<T>> : std::true_type {};
template <typename T>
struct IsDict : std::false_type {};
// Matches a std::map in its default key order. Diff relies on that order when it walks two maps in
// step.
template <typename K, typename V>
struct IsDict<std::map<K, V>> : std::true_type {};
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<std::shared_ptr<T>> : std::true_type {};

// Declared ahead of the template, so that the calls inside it can find the record overloads, whose
// bodies come further down. For a record type the plain function wins over the template, which
// would otherwise end in a comparison by ==.
#define DECLARE_DIFF(R) void Diff(const R& a, const R& b, const std::string& path, std::vector<std::string>& out);
ITEM_RECORDS(DECLARE_DIFF)
#undef DECLARE_DIFF

template <typename T>
void Diff(const T& a, const T& b, const std::string& path, std::vector<std::string>& out) {
    if constexpr (IsList<T>::value) {
        // With different lengths the elements no longer line up, so the size alone is reported;
        // otherwise each element is compared under its index, as in "WeaponInsts[0]".
        if (a.size() != b.size())
            out.push_back(path + " (size)");
        else
            for (size_t i = 0; i < a.size(); ++i) Diff(a[i], b[i], path + "[" + std::to_string(i) + "]", out);
    } else if constexpr (IsDict<T>::value) {
        if (a.size() != b.size()) {
            out.push_back(path + " (size)");
            return;
        }
        // Equal sizes let one end check serve for both iterators. The keys come sorted, so equal
        // maps meet key by key; the key is written as JSON, giving IdToLevelInfos[3] or
        // GoodsIdToAdNum["Ifrit"].
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
            if (!(ia->first == ib->first))
                out.push_back(path + " (keys)");
            else
                Diff(ia->second, ib->second, path + "[" + nlohmann::json(ia->first).dump() + "]", out);
        }
    } else if constexpr (IsRef<T>::value) {
        // Two null pointers are equal and report nothing; one null against a record does. Two
        // records are compared by content, since a loaded one is a separate object.
        if (!a || !b) {
            if (a != b) out.push_back(path + " (null)");
        } else {
            Diff(*a, *b, path, out);
        }
    } else {
        if (!(a == b)) out.push_back(path);
    }
}

// Adds the member's name to the path, so a difference deep down reads like
// WeaponInsts[0].KeyToJingShiInsts["2"][0].IsLock.
#define DIFF_MEMBER(m) Diff(a.m, b.m, path + "." #m, out);
// Pastes the type's name onto MEMBERS_ to find its list, so a record added to ITEM_RECORDS needs a
// list with that exact name or the build stops.
#define DEFINE_DIFF(R)                                                                          \
    void Diff(const R& a, const R& b, const std::string& path, std::vector<std::string>& out) { \
        MEMBERS_##R(DIFF_MEMBER)                                                                \
    }
ITEM_RECORDS(DEFINE_DIFF)
#undef DEFINE_DIFF
#undef DIFF_MEMBER

// Member by member, down to the item records' members: a member the save leaves out reads back at its
// default and fails here.
void ExpectSameRecord(const GameRuntimeData& built, const GameRuntimeData& loaded) {
    // All differences are gathered before the single check, so one run names each lost member.
    std::vector<std::string> differ;
#define SAME_MEMBER(m) Diff(loaded.m, built.m, #m, differ);
    EVERY_MEMBER(SAME_MEMBER)
#undef SAME_MEMBER
    EXPECT_TRUE(differ.empty()) << "members read back otherwise: " << testing::PrintToString(differ);
}

// Members of an item record that none of `built` sets apart from a default-constructed one's (the
// comparison above could not see them go missing).
template <typename R>
std::vector<std::string> UnsetMembers(const char* name, const std::vector<const R*>& built) {
    // The measure is a record built with no arguments, so each type given here must be
    // default-constructible.
    const R plain{};
    std::vector<std::string> unset;
    // A member counts as set when at least one of the given records differs from the plain one in
    // it. The path passed to Diff is empty, because it matters only whether a difference was
    // found.
    auto check = [&](const char* member, auto of) {
        bool set = false;
        for (const R* r : built) {
            std::vector<std::string> d;
            Diff(of(*r), of(plain), "", d);
            set = set || !d.empty();
        }
        if (!set) unset.push_back(std::string(name) + "." + member);
    };
// Hands over the member's name for the message and a reader for it; the reader returns a
// reference, so lists are not copied for each look.
#define CHECK_MEMBER(m) \
    check(              \
        #m, [](const R& r) -> const auto& { return r.m; });
    // Only the branch for R is compiled, which has to be so, since the other lists name members
    // that R lacks. A type without a branch would report nothing unset, so a new record type needs
    // one here.
    if constexpr (std::is_same_v<R, JingShiInst>) {
        MEMBERS_JingShiInst(CHECK_MEMBER)
    } else if constexpr (std::is_same_v<R, WeaponInst>) {
        CHECK_MEMBER(IsNew)
    }  // the rest with the pieces
    else if constexpr (std::is_same_v<R, EquipInst>) {
        MEMBERS_EquipInst(CHECK_MEMBER)
    } else if constexpr (std::is_same_v<R, SkillInst>) {
        MEMBERS_SkillInst(CHECK_MEMBER)
    } else if constexpr (std::is_same_v<R, HouseEquipInst>) {
        MEMBERS_HouseEquipInst(CHECK_MEMBER)
    } else if constexpr (std::is_same_v<R, HousePartInst>) {
        MEMBERS_HousePartInst(CHECK_MEMBER)
    } else if constexpr (std::is_same_v<R, BuildInst>) {
        MEMBERS_BuildInst(CHECK_MEMBER)
    } else if constexpr (std::is_same_v<R, YongBingInst>) {
        MEMBERS_YongBingInst(CHECK_MEMBER)
    } else if constexpr (std::is_same_v<R, HouseInst>) {
        MEMBERS_HouseInst(CHECK_MEMBER)
    } else if constexpr (std::is_same_v<R, LevelInfo>) {
        MEMBERS_LevelInfo(CHECK_MEMBER)
    } else if constexpr (std::is_same_v<R, TaskInst>) {
        MEMBERS_TaskInst(CHECK_MEMBER)
    } else if constexpr (std::is_same_v<R, AchievementInst>) {
        MEMBERS_AchievementInst(CHECK_MEMBER)
    } else if constexpr (std::is_same_v<R, FaDianJiInst>) {
        MEMBERS_FaDianJiInst(CHECK_MEMBER)
    } else if constexpr (std::is_same_v<R, MaterialInst>) {
        MEMBERS_MaterialInst(CHECK_MEMBER)
    } else if constexpr (std::is_same_v<R, HuoDongChongZhiInst>) {
        MEMBERS_HuoDongChongZhiInst(CHECK_MEMBER)
    } else if constexpr (std::is_same_v<R, HuoDongDayRoundChongZhiInst>) {
        MEMBERS_HuoDongDayRoundChongZhiInst(CHECK_MEMBER)
    }
#undef CHECK_MEMBER
    return unset;
}

// Every member of every item record is set somewhere in the built record.
void ExpectEveryItemMemberSet(const GameRuntimeData& r) {
    std::vector<std::string> unset;
    auto add = [&](std::vector<std::string> more) { unset.insert(unset.end(), more.begin(), more.end()); };
    // Weapons are put among the pieces because they are pieces with one more member. SetEveryField
    // assigns a quality star and a socket list to the weapon alone, so without it those two could
    // be reported as unset.
    std::vector<const EquipInst*> pieces;
    for (const auto& e : r.EquipInsts) pieces.push_back(e.get());
    for (const auto& w : r.WeaponInsts) pieces.push_back(w.get());
    add(UnsetMembers<EquipInst>("EquipInst", pieces));
    // The lists are indexed without a check of their length, so this takes a record filled by
    // SetEveryField.
    add(UnsetMembers<WeaponInst>("WeaponInst", {r.WeaponInsts[0].get()}));
    // The bag crystal and the socketed one are looked at together: SetEveryField sets isNew and
    // IsLock on the socketed one only.
    std::vector<const JingShiInst*> crystals;
    for (const auto& c : r.JingShiInsts) crystals.push_back(c.get());
    for (const auto& [key, list] : r.WeaponInsts[0]->KeyToJingShiInsts)
        for (const auto& c : list) crystals.push_back(c.get());
    add(UnsetMembers<JingShiInst>("JingShiInst", crystals));
    add(UnsetMembers<SkillInst>("SkillInst", {r.SkillInsts[0].get()}));
    add(UnsetMembers<HouseEquipInst>("HouseEquipInst", {r.HouseEquipInsts[0].get()}));
    // One of the two parts has no device, the other has; together they set both members apart from
    // the default.
    std::vector<const HousePartInst*> parts;
    for (const auto& p : r.HousePartInsts) parts.push_back(p.get());
    add(UnsetMembers<HousePartInst>("HousePartInst", parts));
    add(UnsetMembers<BuildInst>("BuildInst", {r.BuildInsts[0].get()}));
    add(UnsetMembers<YongBingInst>("YongBingInst", {r.YongBingInsts[0].get()}));
    add(UnsetMembers<HouseInst>("HouseInst", {&r.HouseInst}));
    add(UnsetMembers<LevelInfo>("LevelInfo", {&r.IdToLevelInfos.begin()->second}));
    add(UnsetMembers<TaskInst>("TaskInst", {&r.TaskInsts[0]}));
    add(UnsetMembers<AchievementInst>("AchievementInst", {&r.Achievements[0]}));
    add(UnsetMembers<FaDianJiInst>("FaDianJiInst", {&r.FaDianJiInsts[0]}));
    add(UnsetMembers<MaterialInst>("MaterialInst", {&r.MaterialInsts[0]}));
    add(UnsetMembers<HuoDongChongZhiInst>("HuoDongChongZhiInst", {&r.HuoDongTotalChongZhiInsts[0]}));
    add(UnsetMembers<HuoDongDayRoundChongZhiInst>("HuoDongDayRoundChongZhiInst",
                                                  {&r.HuoDongDayRound60ChongZhiInsts[0]}));
    EXPECT_TRUE(unset.empty()) << "members not set by the test: " << testing::PrintToString(unset);
}

// Every member differs from a default-constructed record's (so the comparison above can see it).
void ExpectEveryMemberSet(const GameRuntimeData& r) {
    const GameRuntimeData plain;
// The members are compared as JSON, so lists of shared records count by content and not by
// pointer. RuntimeVersion is exempt and may keep its default.
#define SET_MEMBER(m)                                                                                 \
    if (std::string(#m) != "RuntimeVersion") {                                                        \
        EXPECT_NE(nlohmann::json(r.m), nlohmann::json(plain.m)) << "member not set by the test: " #m; \
    }
    EVERY_MEMBER(SET_MEMBER)
#undef SET_MEMBER
}

}  // namespace

TEST_F(SaveTest, FirstStartCreatesTheNewGameStock) {
    auto& r = GameRuntimeData::Instance();
    EXPECT_EQ(r.Id.rfind("Game-", 0), 0u);
    // "Game-" is 5 characters and the GUID behind it 36 in its usual form with hyphens, 41 in all.
    EXPECT_EQ(r.Id.size(), 5u + 36u);
    EXPECT_EQ(r.MaterialNum(MaterialInst::ID_TILI), 40);
    EXPECT_EQ(r.MaterialNum(MaterialInst::ID_Build), 100);
    EXPECT_EQ(r.MaterialInsts.size(), 2u);
    EXPECT_EQ(r.WeaponId, 8);
    ASSERT_EQ(r.WeaponInsts.size(), 1u);
    EXPECT_EQ(r.WeaponInsts[0]->DataId, 8);
    // The ids are listed in slot order, necklace to shoes, to match the order of the pieces: a new
    // game wears each piece it owns.
    std::vector<int> pieces, equipped{r.XiangLianId, r.ShouTaoId, r.YiFuId, r.YaoDaiId, r.XieZiId};
    for (const auto& e : r.EquipInsts) pieces.push_back(e->DataId);
    EXPECT_EQ(pieces, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(equipped, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(r.EquipInsts[1]->Type, EquipTypeEnum::ShouTao);
    EXPECT_EQ(r.UnlockLevelId, 1);
    ASSERT_EQ(r.HousePartInsts.size(), 1u);
    EXPECT_EQ(r.HousePartInsts[0]->Part, HousePartEnum::LeftPaoTa);
    EXPECT_EQ(r.HouseInst.Health, 3000);
    EXPECT_EQ(r.HouseInst.Defense, 1);
    EXPECT_EQ(r.HouseInst.Level, 1);
    EXPECT_EQ(r.TiLiMax, 20);
    EXPECT_EQ(r.BuildInsts.size(), 10u);
    EXPECT_EQ(r.BuildInsts[9]->Type, BuildTypeEnum::GongHui);
    const auto& t = Base::Util::TablesUtil::Tables();
    // Counts that follow the tables are compared with the tables, so new rows do not break the
    // test; the fixed numbers are the starting stock itself.
    EXPECT_EQ(r.StoreBaoXiangMustRemainNum.size(), t.TbBaoXiang().DataList().size());
    for (const auto& [id, n] : r.StoreBaoXiangMustRemainNum) EXPECT_EQ(n, 10) << id;
    EXPECT_EQ(r.TaskInsts.size(), t.TbTask().DataList().size());
    EXPECT_EQ(r.SaoDangRemainNum, 3);
    EXPECT_TRUE(r.ShouCongTip);
    for (const auto& s : r.SkillInsts) EXPECT_EQ(t.TbSkill().Get(s->DataId).UnlockLevel, 0);
    for (int id : r.HouseEquipUnlockIds) EXPECT_EQ(t.TbHouseEquip().Get(id).UnlockLevel, 0);
    EXPECT_FALSE(eng::SaveFile::Exists("Game-Save"));  // Init does not save

    // From here the id is the name of the file. Clear drops the instance, so the values that
    // follow come from what was saved.
    ASSERT_TRUE(r.OpSave());
    EXPECT_EQ(r.Id, "Game-Save");
    GameRuntimeData::Clear();
    EXPECT_EQ(GameRuntimeData::Instance().Id, "Game-Save");
    EXPECT_EQ(GameRuntimeData::Instance().MaterialNum(MaterialInst::ID_TILI), 40);
}

TEST_F(SaveTest, RecordWithEveryFieldSetReadsBackAsBuilt) {
    GameRuntimeData built;
    SetEveryField(built);
    // A repair here would mean that SetEveryField breaks a rule of the loader, and the loaded
    // record would then differ for that reason alone.
    EXPECT_TRUE(built.Repair().empty());  // the built record fits the tables
    ASSERT_TRUE(built.OpSave());
    // Checked after the save, because SetEveryField leaves SaveTime alone and the check wants it
    // set as well.
    ExpectEveryMemberSet(built);
    ExpectEveryItemMemberSet(built);

    GameRuntimeData::Clear();
    // Cleared between the save and the load, so the errors counted below belong to the load.
    Logs.Clear();
    const auto& back = GameRuntimeData::Instance();
    ExpectSameRecord(built, back);
    EXPECT_EQ(back.KillMonsterCount, 5000000000LL);
    EXPECT_EQ(Logs.Count(eng::LogType::Error), 0);
    EXPECT_FALSE(eng::SaveFile::Exists("Game-Save.corrupt"));
}

// The text is written without a document; it is the document's dump, so the format is the one every older save
// has, and the loader reads it back as built.
TEST_F(SaveTest, TheSavedTextIsTheDumpOfTheRecordsDocument) {
    // No indent, characters beyond ASCII written as they are, and bytes that are not UTF-8
    // replaced; with the default handler the dump would throw on such bytes.
    const auto dump = [](const nlohmann::json& j) {
        return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    GameRuntimeData built;
    SetEveryField(built);
    EXPECT_EQ(built.ToText(), dump(built.ToJson()));

    // Texts the escapes and the replacement of bytes that are not UTF-8 meet; numbers at their edges.
    for (const std::string& name :
         {std::string("a\"b\\c\n\t\x01\x1f\x7f/"), std::string("\xE5\x90\x8D\xF0\x9F\x98\x80"),
          std::string("bad \xC0\x80 \xED\xA0\x80 \xE5\x90"), std::string("\0nul", 4)}) {
        // The last name begins with a zero byte and is built with its length, 4; from a plain
        // literal it would be empty. The text writer must not stop at that byte either.
        built.UserName = name;
        EXPECT_EQ(built.ToText(), dump(built.ToJson())) << name;
    }
    // Edges where two number writers may part: the lowest 64-bit integer, a zero that keeps its
    // minus sign, the smallest float above zero, and further down the largest float.
    built.KillMonsterCount = INT64_MIN;
    built.BuildInsts[0]->PosX = -0.0f;
    built.BuildInsts[0]->PosY = 1e-45f;
    EXPECT_EQ(built.ToText(), dump(built.ToJson()));
    built.BuildInsts[0]->PosX = std::numeric_limits<float>::quiet_NaN();  // null, as the document writes it
    built.BuildInsts[0]->PosY = 3.4028235e38f;
    EXPECT_EQ(built.ToText(), dump(built.ToJson()));

    // A new game's record, and one read back from the text.
    GameRuntimeData::Clear();
    auto& fresh = GameRuntimeData::CreateNew();
    EXPECT_EQ(fresh.ToText(), dump(fresh.ToJson()));
    // Puts the ordinary values back. A NaN is written as null and is never equal to itself, so the
    // comparison below could not hold with the edge values still in place.
    SetEveryField(built);
    std::string error;
    auto back = GameRuntimeData::LoadFromJson(built.ToText(), &error);
    ASSERT_TRUE(back) << error;
    ExpectSameRecord(built, *back);
}

TEST_F(SaveTest, OldLayoutVersionsReadAsCurrent) {
    for (int version : {1, 2}) {
        GameRuntimeData::Clear();
        auto& r = GameRuntimeData::CreateNew();
        // The older number is set on a record that CreateNew has just made, so what is tested is
        // that versions 1 and 2 are accepted and raised to 3 with the data kept.
        r.RuntimeVersion = version;
        r.JinBi = 42;
        ASSERT_TRUE(r.OpSave());
        GameRuntimeData::Clear();
        EXPECT_EQ(GameRuntimeData::Instance().RuntimeVersion, 3);
        EXPECT_EQ(GameRuntimeData::Instance().JinBi, 42);
    }
}

TEST_F(SaveTest, AFileThatIsNotAPlayerRecordIsKeptAsideWholeAndANewGameStarts) {
    struct Case {
        const char* Name;
        // Takes the JSON of a valid record and returns the whole file text, which need not be
        // JSON.
        std::function<std::string(nlohmann::json)> Make;
        const char* Logged;
    };
    // Turns a change made in place into such a function, so a case can state its change alone.
    auto edit = [](std::function<void(nlohmann::json&)> f) {
        return [f](nlohmann::json j) {
            f(j);
            return j.dump();
        };
    };
    const Case cases[] = {
        {"not JSON", [](nlohmann::json j) { return j.dump().substr(0, 40); }, "not valid JSON"},
        {"a list", [](nlohmann::json) { return std::string("[1, 2, 3]"); }, "not a JSON object"},
        {"foreign id", edit([](auto& j) { j["Id"] = "Other-Save"; }), "Game-"},
        {"id of another kind", edit([](auto& j) { j["Id"] = 12; }), "Game-"},
        {"no id", edit([](auto& j) { j.erase("Id"); }), "Game-"},
    };
    for (const auto& c : cases) {
        GameRuntimeData::Clear();
        eng::SaveFile::Flush();  // nothing still queued lands in the emptied folder
        std::filesystem::remove_all(Dirs.DataDir());
        std::filesystem::create_directories(Dirs.DataDir());
        auto& old = GameRuntimeData::CreateNew();
        // A value no new game has: reading 0 below proves that this part of the old record did not
        // come through.
        old.JinBi = 777777;
        ASSERT_TRUE(old.OpSave() && eng::SaveFile::Flush());  // landed before the file is replaced below
        std::string text = c.Make(old.ToJson());
        ASSERT_TRUE(eng::Files::WriteAtomic(Dirs.DataDir() / "Game-Save", text));
        GameRuntimeData::Clear();
        Logs.Clear();

        auto& fresh = GameRuntimeData::Instance();
        EXPECT_EQ(fresh.JinBi, 0) << c.Name;
        EXPECT_EQ(fresh.Id.rfind("Game-", 0), 0u) << c.Name;
        // The file is moved aside and not copied here, so the name is free for the new game; the
        // text kept must match to the byte.
        EXPECT_FALSE(eng::SaveFile::Exists("Game-Save")) << c.Name;
        EXPECT_EQ(ReadFile(Dirs.DataDir() / "Game-Save.corrupt"), text) << c.Name;
        EXPECT_TRUE(Logs.Contains(c.Logged, eng::LogType::Error)) << c.Name;
        EXPECT_TRUE(Logs.Contains("Game-Save.corrupt", eng::LogType::Error)) << c.Name;
    }
}

namespace {

// The queries the screens ask of a loaded record; none may throw.
void AskEveryScreen(GameRuntimeData& r) {
    // What counts is that each query returns without a throw; its result is dropped.
    r.TotalAttack();
    r.JingShiCombineInsts();
    r.EquipHasUp();
    r.HouseEquipInstHasNew();
    r.HasAchievement();
    r.HasJiJin();
    r.HasSign();
    r.HasReceiveTask();
    r.ZombieHasUnReceiveReward();
    r.BuildHasBuildable();
    r.TiLiFinalMax();
    r.HouseInst.FinalHealth();
    r.HouseInst.FinalDefense();
    r.HouseInst.LevelUpAddHealth();
    r.HouseInst.StageUpAddDefense();
    r.HouseInst.NeedStageUp();
    // A failed ASSERT leaves this function only, not the test that called it, so a caller that
    // wants to notice has to wrap the call.
    ASSERT_NE(r.WeaponNow(), nullptr);
    for (int slot = 1; slot <= 6; ++slot) ASSERT_NE(r.Equiped(static_cast<EquipTypeEnum>(slot)), nullptr) << slot;
    auto askCrystal = [](const JingShiInst& c) {
        c.Data();
        c.DescParams();
        c.XiLianCost();
    };
    auto askPiece = [&](EquipInst& e) {
        e.MaxLevel();
        e.NextMaxLevel();
        e.LevelUpJingBi();
        e.LevelUpTuZhi();
        e.LevelUpQualityDuanZaoShi();
        e.CanLevelUp();
        e.CanLevelUpQuality();
        e.TotalCostJinBi();
        e.TotalCostTuZhi();
        e.TotalCostDuanZaoShi();
        // Crystals of all loadouts are asked, not just those of the active one.
        for (const auto& [key, list] : e.KeyToJingShiInsts)
            for (const auto& c : list) askCrystal(*c);
    };
    for (auto& w : r.WeaponInsts) {
        askPiece(*w);
        w->Weapon();
        for (int n = 1; n <= 3; ++n) w->IsSkillUnlock(n);
    }
    for (auto& e : r.EquipInsts) {
        askPiece(*e);
        e->Equip();
    }
    for (auto& c : r.JingShiInsts) askCrystal(*c);
    for (auto& s : r.SkillInsts) {
        s->CanLevelUp();
        s->DamageFactor();
        s->JianSheDamageFactor();
        s->CoolDown();
        s->Duration();
        s->Puncture();
        s->LevelUpJinBi();
    }
    auto askDevice = [](HouseEquipInst& d) {
        d.Data();
        d.LevelUpJingBi();
        d.LevelUpTuZhi();
        d.TotalCostJinBi();
        d.FinalHealth();
        d.InheritAttackPct();
        d.MaxLevel();
    };
    for (auto& d : r.HouseEquipInsts) askDevice(*d);
    for (auto& p : r.HousePartInsts)
        if (p->EquipInst) askDevice(*p->EquipInst);
    for (auto& y : r.YongBingInsts) {
        y->Data();
        y->CanLevelUp();
        y->CanStageUp();
        y->InheritAttackPct();
        y->StageUpCostMaterial();
    }
    for (auto& b : r.BuildInsts) {
        b->HasTip();
        b->HuaJinBiPerHour();
    }
    for (const auto& [id, info] : r.IdToLevelInfos) info.CanReceiveReward3();
    for (const auto& row : Base::Util::TablesUtil::Tables().TbAchievement().DataList())
        GM::TableHelper::AchieveNum(row);
}

}  // namespace

TEST_F(SaveTest, ABadEntryIsRepairedOrDroppedAndTheRestOfTheSaveIsKept) {
    struct Case {
        const char* Name;
        std::function<void(nlohmann::json&)> Edit;
        const char* Logged;  // the line naming the entry
        std::function<void(GameRuntimeData&)> Expect;
    };
    const Case cases[] = {
        {"unknown material",
         [](auto& j) {
             // SetEveryField makes two stacks, so the bad one is the third, which gives index 2 in
             // the next case's log line.
             j["MaterialInsts"].push_back({{"DataId", 9999}, {"Num", 1}});
         },
         "9999",
         [](auto& r) {
             EXPECT_EQ(r.MaterialInsts.size(), 2u);
             EXPECT_EQ(r.MaterialNum(12), 9);
         }},
        {"a stack of text", [](auto& j) { j["MaterialInsts"].push_back("x"); }, "MaterialInsts[2]",
         [](auto& r) { EXPECT_EQ(r.MaterialInsts.size(), 2u); }},
        {"a fraction in a count", [](auto& j) { j["MaterialInsts"][0]["Num"] = 2.5; }, "MaterialInsts[0].Num",
         [](auto& r) {
             // The fraction is not rounded: 2.5 pieces of material 46 read as none, and the
             // neighbouring stack keeps its 9.
             EXPECT_EQ(r.MaterialNum(46), 0);
             EXPECT_EQ(r.MaterialNum(12), 9);
         }},
        {"a count past 32 bits", [](auto& j) { j["ZuanShi"] = 4294967296LL; }, "ZuanShi",
         [](auto& r) {
             // The number is 2 to the power 32, whose low 32 bits are all zero, so a bare cast
             // would give 0 as well; the log line is what tells the two apart.
             EXPECT_EQ(r.ZuanShi, 0);
             EXPECT_EQ(r.JinBi, 321);
         }},
        {"a huge float", [](auto& j) { j["KillMonsterCount"] = 1e30; }, "KillMonsterCount",
         [](auto& r) { EXPECT_EQ(r.KillMonsterCount, 0); }},
        {"text in a count", [](auto& j) { j["JinBi"] = "lots"; }, "JinBi", [](auto& r) { EXPECT_EQ(r.JinBi, 0); }},
        {"diamonds over the cap", [](auto& j) { j["ZuanShi"] = 5000000; }, "ZuanShi",
         [](auto& r) { EXPECT_EQ(r.ZuanShi, 999999); }},
        {"unknown weapon", [](auto& j) { j["WeaponInsts"][0]["DataId"] = 777; }, "WeaponInsts[0]",
         [](auto& r) {
             EXPECT_EQ(r.WeaponId, 8);  // none left: the new-game weapon is given and equipped
             // The crystal socketed in the dropped weapon is not lost with it but moves to the
             // bag.
             EXPECT_TRUE(
                 std::any_of(r.JingShiInsts.begin(), r.JingShiInsts.end(), [](auto& c) { return c->Id == "c-1"; }));
         }},
        {"an empty weapon", [](auto& j) { j["WeaponInsts"].push_back(nullptr); }, "WeaponInsts[1]",
         [](auto& r) { EXPECT_EQ(r.WeaponInsts.size(), 1u); }},
        {"equipped weapon not owned", [](auto& j) { j["WeaponId"] = 5; }, "WeaponId",
         [](auto& r) { EXPECT_EQ(r.WeaponId, 9); }},
        {"equipped piece of another slot", [](auto& j) { j["XieZiId"] = 3; }, "slot 6",
         [](auto& r) { EXPECT_EQ(r.XieZiId, 5); }},
        {"piece level past the table", [](auto& j) { j["EquipInsts"][1]["Level"] = 999; }, "EquipInsts[1].Level",
         [](auto& r) { EXPECT_EQ(r.EquipInsts[1]->Level, r.EquipInsts[1]->MaxLevel()); }},
        {"piece missing", [](auto& j) { j["EquipInsts"].erase(4); }, "slot 6",
         [](auto& r) {
             // The missing piece is given back, and the shoe slot goes on naming piece 5.
             EXPECT_EQ(r.EquipInsts.size(), 5u);
             EXPECT_EQ(r.XieZiId, 5);
         }},
        {"crystal quality 9", [](auto& j) { j["JingShiInsts"][0]["Quality"] = 9; }, "JingShiInsts[0].Quality",
         [](auto& r) { EXPECT_EQ(r.JingShiInsts[0]->Quality, 7); }},
        {"unknown crystal", [](auto& j) { j["JingShiInsts"][0]["DataId"] = 100000; }, "JingShiInsts[0]",
         [](auto& r) {
             EXPECT_TRUE(r.JingShiInsts.empty());
             EXPECT_EQ(r.WeaponNow()->JingShiInsts().size(), 1u);
         }},
        {"crystal in the bag and socketed", [](auto& j) { j["JingShiInsts"][0]["Id"] = "c-1"; }, "owned twice",
         [](auto& r) {
             // The copy in the socket wins over the one in the bag.
             EXPECT_TRUE(r.JingShiInsts.empty());
             EXPECT_EQ(r.WeaponInsts[0]->KeyToJingShiInsts["2"].size(), 1u);
         }},
        {"crystal in the wrong slot",
         [](auto& j) {
             // Kind 1 fits the weapon and not piece 1, so it goes to the bag next to c-2, making
             // two. The value is one loadout key holding a list of one crystal.
             j["EquipInsts"][0]["KeyToJingShiInsts"] = {{"1", {{{"Id", "c-9"}, {"DataId", 1}, {"Quality", 1}}}}};
         },
         "moved to the bag", [](auto& r) { EXPECT_EQ(r.JingShiInsts.size(), 2u); }},
        {"unknown loadout", [](auto& j) { j["NowJingShiKey"] = "7"; }, "NowJingShiKey",
         [](auto& r) { EXPECT_EQ(r.NowJingShiKey, "1"); }},
        {"skill level past the table", [](auto& j) { j["SkillInsts"][0]["Level"] = 9999; }, "SkillInsts[0].Level",
         [](auto& r) { EXPECT_EQ(r.SkillInsts[0]->Level, r.SkillInsts[0]->MaxLevel()); }},
        {"unknown skill", [](auto& j) { j["SkillInsts"][0]["DataId"] = 1001; }, "SkillInsts[0]",
         [](auto& r) { EXPECT_TRUE(r.SkillInsts.empty()); }},
        {"device level past the cap", [](auto& j) { j["HouseEquipInsts"][0]["Level"] = 5000; },
         "HouseEquipInsts[0].Level", [](auto& r) { EXPECT_LE(r.HouseEquipInsts[0]->Level, 200); }},
        {"device in the bag and mounted", [](auto& j) { j["HouseEquipInsts"][0]["Id"] = "d-2"; }, "owned twice",
         [](auto& r) {
             // As with crystals, the copy in use wins and the bag's is dropped.
             EXPECT_TRUE(r.HouseEquipInsts.empty());
             EXPECT_EQ(r.HousePartInsts[1]->EquipInst->Id, "d-2");
         }},
        {"unknown affix",
         [](auto& j) {
             j["HouseEquipInsts"][0]["SkillIds"] = {1, 999};
         },
         "unknown affix 999", [](auto& r) { EXPECT_EQ(r.HouseEquipInsts[0]->SkillIds, std::vector<int>{1}); }},
        {"unknown house slot", [](auto& j) { j["HousePartInsts"][1]["Part"] = 9; }, "HousePartInsts[1]",
         [](auto& r) {
             EXPECT_EQ(r.HousePartInsts.size(), 1u);
             EXPECT_EQ(r.HouseEquipInsts.size(), 2u);  // its device back in the bag
         }},
        {"house of a list",
         [](auto& j) {
             j["HouseInst"] = {1, 2};
         },
         "HouseInst", [](auto& r) { EXPECT_EQ(r.HouseInst.Level, 1); }},
        {"house level past the table", [](auto& j) { j["HouseInst"]["Level"] = 100000; }, "HouseInst.Level",
         [](auto& r) { EXPECT_EQ(r.HouseInst.Level, HouseInst::MaxLevel()); }},
        {"unknown building",
         [](auto& j) {
             j["BuildInsts"].push_back({{"Type", 42}});
         },
         "BuildInsts[1]", [](auto& r) { EXPECT_EQ(r.BuildInsts.size(), 1u); }},
        {"gold building of an absurd level", [](auto& j) { j["BuildInsts"][0]["Level"] = 2000000000; },
         "BuildInsts[0].Level", [](auto& r) { EXPECT_EQ(r.BuildInsts[0]->Level, 10); }},
        {"mercenary step outside the table", [](auto& j) { j["YongBingInsts"][0]["Quality"] = 9; }, "YongBingInsts[0]",
         [](auto& r) { EXPECT_EQ(r.YongBingInsts[0]->Quality, YongBingInst(2).Quality); }},
        {"two mercenaries on one place",
         [](auto& j) {
             // Place 2 is already held by the first mercenary, so the later one in the list loses
             // it.
             j["YongBingInsts"].push_back({{"Id", 3}, {"UpPos", 2}});
         },
         "UpPos", [](auto& r) { EXPECT_EQ(r.YongBingInsts[1]->UpPos, YongBingUpPosEnum::NO); }},
        {"unknown level result",
         [](auto& j) {
             // A map with number keys is saved as a list of pairs, so a new entry is a pair of key
             // and value.
             j["IdToLevelInfos"].push_back({5000, {{"Id", 5000}}});
         },
         "IdToLevelInfos[5000]", [](auto& r) { EXPECT_EQ(r.IdToLevelInfos.size(), 1u); }},
        {"unlocked level past the table", [](auto& j) { j["UnlockLevelId"] = 1000000; }, "UnlockLevelId",
         [](auto& r) { EXPECT_LT(r.UnlockLevelId, 1000000); }},
        {"unknown task and achievement",
         [](auto& j) {
             // Two bad entries in one case; the log is searched for the second, the sizes cover
             // both.
             j["TaskInsts"].push_back({{"DataId", 77}});
             j["Achievements"].push_back({{"Id", 99}});
         },
         "achievement 99",
         [](auto& r) {
             EXPECT_EQ(r.TaskInsts.size(), 1u);
             EXPECT_EQ(r.Achievements.size(), 1u);
         }},
        {"a map entry of another kind",
         [](auto& j) {
             // A map with text keys is a JSON object. The bad entry is removed rather than set to
             // 0, and the good one added beside it stays.
             j["GoodsIdToAdNum"]["Ifrit"] = "four";
             j["GoodsIdToAdNum"]["b"] = 2;
         },
         "GoodsIdToAdNum[Ifrit]",
         [](auto& r) {
             EXPECT_EQ(r.GoodsIdToAdNum, (std::map<std::string, int>{{"b", 2}}));
         }},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty folder, so the copy aside read below cannot be one left
        // by an earlier case.
        GameRuntimeData::Clear();
        eng::SaveFile::Flush();  // nothing still queued lands in the emptied folder
        std::filesystem::remove_all(Dirs.DataDir());
        std::filesystem::create_directories(Dirs.DataDir());
        GameRuntimeData built;
        SetEveryField(built);
        nlohmann::json j = built.ToJson();
        c.Edit(j);
        const std::string text = j.dump();
        ASSERT_TRUE(eng::Files::WriteAtomic(Dirs.DataDir() / "Game-Save", text));
        Logs.Clear();

        auto& r = GameRuntimeData::Instance();
        EXPECT_EQ(r.UserName, "名字") << c.Name;  // the record was kept
        EXPECT_TRUE(Logs.Contains(c.Logged, eng::LogType::Error)) << c.Name;
        c.Expect(r);
        // The file as read is kept aside before anything overwrites it.
        EXPECT_EQ(ReadFile(Dirs.DataDir() / "Game-Save.corrupt"), text) << c.Name;
        // The outer check catches a failed ASSERT inside the helper, the inner one an exception.
        EXPECT_NO_FATAL_FAILURE(EXPECT_NO_THROW(AskEveryScreen(r)) << c.Name) << c.Name;
        // Saved once repaired, it loads again without a repair.
        ASSERT_TRUE(r.OpSave()) << c.Name;
        GameRuntimeData::Clear();
        // Emptied again, because the first load logged its repair and the second must log no
        // error.
        Logs.Clear();
        EXPECT_NO_THROW(AskEveryScreen(GameRuntimeData::Instance())) << c.Name;
        EXPECT_EQ(Logs.Count(eng::LogType::Error), 0) << c.Name;
    }
}

TEST_F(SaveTest, AnyValueOfAnyKindInAnyFieldLoadsAndEveryScreenAnswers) {
    GameRuntimeData built;
    SetEveryField(built);
    const nlohmann::json good = built.ToJson();
    // Every place of the saved text, down to the fields of the item records.
    std::vector<nlohmann::json::json_pointer> places;
    std::function<void(const nlohmann::json&, const nlohmann::json::json_pointer&, int)> walk =
        [&](const nlohmann::json& j, const nlohmann::json::json_pointer& at, int depth) {
            // The root is left out: replacing it would swap the whole document and not one of its
            // values.
            if (!at.empty()) places.push_back(at);
            // A place at depth 5 is still recorded but not entered, which bounds the walk.
            if (depth == 5) return;
            if (j.is_object())
                for (auto it = j.begin(); it != j.end(); ++it) walk(it.value(), at / it.key(), depth + 1);
            else if (j.is_array())
                for (size_t i = 0; i < j.size(); ++i) walk(j[i], at / i, depth + 1);
        };
    walk(good, nlohmann::json::json_pointer(), 0);
    // Of another kind, a fraction, a number past every field's range, small numbers that may name another entry.
    const nlohmann::json hostile[] = {nullptr, 2.5, 2147483647, 9223372036854775807LL, 1, 5, -1};
    GameRuntimeData::CreateNew();
    int loads = 0;
    for (const auto& at : places) {
        if (at == nlohmann::json::json_pointer("/Id")) continue;  // without it the file is no player record
        for (const auto& value : hostile) {
            nlohmann::json j = good;
            // One place is replaced in a fresh copy, whole lists and maps included, so the changes
            // of different cases do not add up.
            j[at] = value;
            std::string error;
            std::vector<std::string> repairs;
            auto record = GameRuntimeData::FromJson(j, &error, &repairs);
            ASSERT_TRUE(record) << at.to_string() << " = " << value.dump() << ": " << error;
            // Moved into the shared instance, so that a query which looks at the instance sees
            // this record.
            GameRuntimeData::Instance() = std::move(*record);
            EXPECT_NO_THROW(AskEveryScreen(GameRuntimeData::Instance())) << at.to_string() << " = " << value.dump();
            // What it repaired loads again without a repair.
            std::vector<std::string> again;
            // The repaired record goes through the loader once more; a repair in this second round
            // would mean that the first left something the rules reject.
            ASSERT_TRUE(GameRuntimeData::FromJson(GameRuntimeData::Instance().ToJson(), &error, &again));
            EXPECT_TRUE(again.empty()) << at.to_string() << " = " << value.dump() << ": "
                                       << (again.empty() ? "" : again[0]);
            ++loads;
        }
    }
    // Guards the walk itself. With 7 values for each place, more than 500 loads need at least 72
    // places; a walk that ended early would otherwise pass unnoticed.
    EXPECT_GT(loads, 500);
}

TEST_F(SaveTest, ASaveThatCouldNotBeKeptAsideIsNeverOverwritten) {
    GameRuntimeData built;
    SetEveryField(built);
    const std::string broken = "{ not a record";
    // The text above cannot be parsed, while this one loads after a repair, so the two take
    // different ways through the loader; both need a copy aside, which a locked folder refuses.
    const std::string repairable = [&] {
        nlohmann::json j = built.ToJson();
        j["MaterialInsts"].push_back({{"DataId", 9999}, {"Num", 1}});
        return j.dump();
    }();
    for (const std::string& text : {broken, repairable}) {
        GameRuntimeData::Clear();
        eng::SaveFile::Flush();  // nothing still queued lands in the emptied folder
        std::filesystem::remove_all(Dirs.DataDir());
        std::filesystem::create_directories(Dirs.DataDir());
        ASSERT_TRUE(eng::Files::WriteAtomic(Dirs.DataDir() / "Game-Save", text));
        // A read-only folder: nothing can be moved or copied aside.
        SetReadOnly(Dirs.DataDir(), true);
        // The file is read while the folder is locked, so the attempt to keep it aside fails and a
        // later save has to make up for that.
        auto& r = GameRuntimeData::Instance();
        // Unlocked at once, before a check can leave the test, so that the folder can still be
        // cleaned up.
        SetReadOnly(Dirs.DataDir(), false);
        // If the copy exists, the lock had no effect on this file system, and the rest of the test
        // would prove nothing.
        if (std::filesystem::exists(Dirs.DataDir() / "Game-Save.corrupt"))
            GTEST_SKIP() << "the folder cannot be made read-only here";
        EXPECT_TRUE(Logs.Contains("not overwritten", eng::LogType::Error));

        // Writable again, but the copy aside is still missing: the first save keeps it, then writes.
        r.JinBi = 4242;
        ASSERT_TRUE(r.OpSave());
        EXPECT_EQ(ReadFile(Dirs.DataDir() / "Game-Save.corrupt"), text);
        GameRuntimeData::Clear();
        EXPECT_EQ(GameRuntimeData::Instance().JinBi, 4242);

        // While it stays read-only, a save fails and the file is left as it was.
        GameRuntimeData::Clear();
        // Removes the copy made by the save above and puts the bad file back, so the second half
        // starts from the same state.
        std::filesystem::remove(Dirs.DataDir() / "Game-Save.corrupt");
        ASSERT_TRUE(eng::Files::WriteAtomic(Dirs.DataDir() / "Game-Save", text));
        SetReadOnly(Dirs.DataDir(), true);
        auto& again = GameRuntimeData::Instance();
        again.JinBi = 1;
        // The refusal may come from OpSave at once or from the queued write, which Flush reports;
        // either one counts.
        EXPECT_FALSE(again.OpSave() && eng::SaveFile::Flush());
        SetReadOnly(Dirs.DataDir(), false);
        EXPECT_EQ(ReadFile(Dirs.DataDir() / "Game-Save"), text);
    }
}

TEST_F(SaveTest, KillBeforeRenameLeavesThePreviousSave) {
    auto& r = GameRuntimeData::Instance();
    r.JinBi = 100;
    ASSERT_TRUE(r.OpSave());
    r.JinBi = 200;
    // From here a write fails just before the rename, so 200 reaches at most a temporary file and
    // the save itself keeps 100.
    eng::Files::SetFailBeforeRename(true);
    EXPECT_FALSE(r.OpSave() && eng::SaveFile::Flush());
    eng::Files::SetFailBeforeRename(false);
    GameRuntimeData::Clear();
    EXPECT_EQ(GameRuntimeData::Instance().JinBi, 100);
}

namespace {

// Copies of the save kept aside, by name.
std::vector<std::string> AsideCopies(const std::filesystem::path& dir) {
    // Matched by the beginning of the name, so further copies with something added to the name are
    // found too.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().rfind("Game-Save.corrupt", 0) == 0)
            names.push_back(e.path().filename().string());
    // A folder is listed in no fixed order; sorting makes the result comparable.
    std::sort(names.begin(), names.end());
    return names;
}

// Replaces the one occurrence of `from` in a saved text.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // The first match is replaced, so callers pick a text that occurs once. A missing one fails
    // the test and leaves the text as it was.
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST_F(SaveTest, APieceSavedWithAnotherPiecesSlotIsRepairedOnceAndThenLoadsWithoutARepair) {
    GameRuntimeData built;
    SetEveryField(built);
    nlohmann::json j = built.ToJson();
    j["EquipInsts"][4]["Type"] = 5;  // piece 5 carrying the belt's slot: no piece left for the shoes
    ASSERT_TRUE(eng::Files::WriteAtomic(Dirs.DataDir() / "Game-Save", j.dump()));

    auto& r = GameRuntimeData::Instance();
    EXPECT_TRUE(Logs.Contains("EquipInsts[4].Type", eng::LogType::Error));
    ASSERT_EQ(r.EquipInsts.size(), 5u);
    // The repaired slots are again the piece id plus 1, so piece 5 is back in slot 6.
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(static_cast<int>(r.Equip(id)->Type), id + 1) << id;
    EXPECT_EQ(AsideCopies(Dirs.DataDir()), std::vector<std::string>{"Game-Save.corrupt"});
    ASSERT_TRUE(r.OpSave());
    // Every later start loads it as it is: no repair, no further copy aside.
    for (int start = 0; start < 3; ++start) {
        // Each round loads what the round before saved, so a repair that was lost on saving, or a
        // copy made at each start, would show here.
        GameRuntimeData::Clear();
        Logs.Clear();
        EXPECT_EQ(GameRuntimeData::Instance().EquipInsts.size(), 5u);
        EXPECT_EQ(Logs.Count(eng::LogType::Error), 0) << start;
        ASSERT_TRUE(GameRuntimeData::Instance().OpSave());
    }
    EXPECT_EQ(AsideCopies(Dirs.DataDir()), std::vector<std::string>{"Game-Save.corrupt"});
}

TEST_F(SaveTest, EveryHostileSaveReachesAFixedPointInOneRepair) {
    // The loop below gives 25 cases, five pieces with five wrong slots each: index 0 belongs in
    // slot 2, so type 2 is passed over for it.
    std::vector<std::pair<std::string, std::function<void(nlohmann::json&)>>> cases;
    // Every piece carrying every other slot, and pieces trading slots or ids.
    for (int piece = 0; piece < 5; ++piece)
        for (int type = 1; type <= 6; ++type)
            if (type != piece + 2)
                cases.push_back({"piece " + std::to_string(piece + 1) + " in slot " + std::to_string(type),
                                 [=](auto& j) { j["EquipInsts"][piece]["Type"] = type; }});
    cases.push_back(
        {"two pieces trade slots", [](auto& j) { std::swap(j["EquipInsts"][0]["Type"], j["EquipInsts"][1]["Type"]); }});
    cases.push_back({"a piece twice", [](auto& j) { j["EquipInsts"][1]["DataId"] = 1; }});
    cases.push_back({"a sixth piece", [](auto& j) { j["EquipInsts"].push_back(j["EquipInsts"][2]); }});
    cases.push_back({"no pieces", [](auto& j) { j["EquipInsts"] = nlohmann::json::array(); }});
    cases.push_back({"a weapon twice", [](auto& j) { j["WeaponInsts"].push_back(j["WeaponInsts"][0]); }});
    cases.push_back({"a weapon in a piece's slot", [](auto& j) { j["WeaponInsts"][0]["Type"] = 3; }});
    cases.push_back({"no weapon", [](auto& j) { j["WeaponInsts"] = nlohmann::json::array(); }});
    cases.push_back({"six crystals in one socket list", [](auto& j) {
                         auto& list = j["WeaponInsts"][0]["KeyToJingShiInsts"]["2"];
                         // Five more beside the one that SetEveryField socketed make six, with ids
                         // of their own so that they do not count as duplicates.
                         for (int i = 0; i < 5; ++i)
                             list.push_back({{"Id", "x" + std::to_string(i)}, {"DataId", 1}, {"Quality", 2}});
                     }});
    cases.push_back({"a crystal without an id", [](auto& j) { j["JingShiInsts"][0]["Id"] = ""; }});
    cases.push_back({"a device twice", [](auto& j) { j["HouseEquipInsts"].push_back(j["HouseEquipInsts"][0]); }});
    cases.push_back({"a slot twice", [](auto& j) { j["HousePartInsts"].push_back(j["HousePartInsts"][1]); }});
    cases.push_back(
        {"a mercenary twice on one place", [](auto& j) { j["YongBingInsts"].push_back(j["YongBingInsts"][0]); }});
    cases.push_back({"equipped pieces of other slots", [](auto& j) {
                         j["XiangLianId"] = 5;
                         j["XieZiId"] = 1;
                     }});
    // The first entry is the pair of key 3 and its result, so [1] is the result, which then claims
    // to be 4.
    cases.push_back({"a level result under another id", [](auto& j) { j["IdToLevelInfos"][0][1]["Id"] = 4; }});
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        GameRuntimeData built;
        SetEveryField(built);
        nlohmann::json j = built.ToJson();
        edit(j);
        std::vector<std::string> first, second;
        std::string error;
        auto once = GameRuntimeData::FromJson(j, &error, &first);
        ASSERT_TRUE(once) << error;
        // A case that needs no repair would test nothing, so at least one is asked for.
        EXPECT_FALSE(first.empty());
        auto twice = GameRuntimeData::FromJson(once->ToJson(), &error, &second);
        ASSERT_TRUE(twice) << error;
        EXPECT_TRUE(second.empty()) << testing::PrintToString(second);
        // An empty repair list alone could hide a silent change, so the two documents are compared
        // as well.
        EXPECT_EQ(twice->ToJson(), once->ToJson());
    }
}

TEST_F(SaveTest, ANumberBeyondRangeCostsItsEntryOnly) {
    GameRuntimeData built;
    SetEveryField(built);
    // Numbers chosen to stand out in the text, so that the replacement hits the member meant.
    built.ZuanShi = 123457;
    built.WeaponInsts[0]->Level = 4;
    built.ZombieUnlockIds = {1, 765431, 4};
    // The edits are made in the text, as a JSON value cannot hold 1e400: a double ends near
    // 1.8e308.
    const std::string text = built.ToJson().dump();
    const struct {
        const char* Name;
        std::string Text;
        const char* Logged;
        std::function<void(const GameRuntimeData&)> Expect;
    } cases[] = {
        {"at the top level", Replaced(text, "123457", "1e400"), "ZuanShi: a number beyond the range of a double",
         [](const auto& r) { EXPECT_EQ(r.ZuanShi, 0); }},
        {"in an item", Replaced(text, "\"Level\":4", "\"Level\":-1e400"), "WeaponInsts[0].Level",
         [](const auto& r) {
             // The weapon survives with its star; just the level falls back to 0.
             ASSERT_EQ(r.WeaponInsts.size(), 1u);
             EXPECT_EQ(r.WeaponInsts[0]->Level, 0);
             EXPECT_EQ(r.WeaponInsts[0]->QualityStar, 1);
         }},
        {"in a list", Replaced(text, "765431", "1E999"), "ZombieUnlockIds[1]",
         [](const auto& r) {
             // In a list of plain numbers the entry itself goes, and the two around it close up.
             EXPECT_EQ(r.ZombieUnlockIds, (std::vector<int>{1, 4}));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        GameRuntimeData::Clear();
        ASSERT_TRUE(eng::Files::WriteAtomic(Dirs.DataDir() / "Game-Save", c.Text));
        Logs.Clear();
        const auto& r = GameRuntimeData::Instance();
        EXPECT_EQ(r.UserName, "名字");  // the record was kept
        EXPECT_EQ(r.JinBi, 321);
        EXPECT_EQ(r.KillMonsterCount, 5000000000LL);
        EXPECT_TRUE(Logs.Contains(c.Logged, eng::LogType::Error));
        c.Expect(r);
    }
}

TEST_F(SaveTest, ADuplicatedKeyKeepsTheLastValueWithALineNamingIt) {
    GameRuntimeData built;
    SetEveryField(built);
    // The two values differ, 5 first and 321 last, so reading 321 shows which of them was taken.
    const std::string text = Replaced(built.ToJson().dump(), "\"JinBi\":321", "\"JinBi\":5,\"JinBi\":321");
    ASSERT_TRUE(eng::Files::WriteAtomic(Dirs.DataDir() / "Game-Save", text));
    EXPECT_EQ(GameRuntimeData::Instance().JinBi, 321);
    EXPECT_TRUE(Logs.Contains("\"Game-Save\": JinBi: key given twice; the last value is kept", eng::LogType::Error));
    EXPECT_EQ(Logs.Count(eng::LogType::Error), 1);
}

TEST_F(SaveTest, AMillionBadEntriesLogABoundedSummaryWithTheirCount) {
    // The text is put together by hand, with few fields and one null already in the list; the loop
    // adds 999,999 more to make a million.
    std::string text = "{\"Id\": \"Game-1\", \"JinBi\": 7, \"JingShiInsts\": [null";
    // Five bytes for each ",null", reserved at once so the text is not moved again and again as it
    // grows.
    text.reserve(text.size() + 5 * 1000000);
    for (int i = 1; i < 1000000; ++i) text += ",null";
    text += "], \"MaterialInsts\": [";
    for (int i = 0; i < 1000; ++i)
        text += std::string(i ? "," : "") + "{\"DataId\": " + std::to_string(90000 + i) + ", \"Num\": 1}";
    text += "]}";
    ASSERT_TRUE(eng::Files::WriteAtomic(Dirs.DataDir() / "Game-Save", text));
    EXPECT_EQ(GameRuntimeData::Instance().JinBi, 7);
    EXPECT_TRUE(GameRuntimeData::Instance().JingShiInsts.empty());
    EXPECT_LT(Logs.Count(eng::LogType::Error), 40);
    // Entries 0 to 4 get a line each, and the rest are counted in one summary: 1,000,000 less 5 is
    // 999,995, and for the materials 1,000 less 5 is 995. Numbers in a line become # there, so
    // that lines differing just in an index fall together.
    EXPECT_TRUE(Logs.Contains("JingShiInsts[4]: empty entry; entry dropped", eng::LogType::Error));
    EXPECT_FALSE(Logs.Contains("JingShiInsts[5]", eng::LogType::Error));
    EXPECT_TRUE(Logs.Contains("999995 more like \"JingShiInsts[#]: empty entry; entry dropped\" (1000000 in all)",
                              eng::LogType::Error));
    EXPECT_TRUE(Logs.Contains("995 more like \"MaterialInsts[#]: unknown material id #; dropped\" (1000 in all)",
                              eng::LogType::Error));
}

TEST_F(SaveTest, ARecordLongerThanTheLoaderReadsIsNotSavedAndThePreviousFileLoads) {
    auto& r = GameRuntimeData::Instance();
    r.JinBi = 1234;
    ASSERT_TRUE(r.OpSave());
    // The good save has to land before its text is taken for the comparison at the end.
    ASSERT_TRUE(eng::SaveFile::Flush());
    const std::string before = ReadFile(Dirs.DataDir() / "Game-Save");
    for (int i = 0; i < 300000; ++i) {
        auto c = std::make_shared<JingShiInst>(1, 2);
        // Each crystal carries its own GUID of 36 characters, so the ids alone add 10.8 million
        // bytes to the text.
        c->Id = eng::NewGuid();
        r.JingShiInsts.push_back(c);
    }
    Logs.Clear();
    r.OpSave();  // queued; the writer refuses it
    EXPECT_FALSE(eng::SaveFile::Flush());
    EXPECT_TRUE(Logs.Contains("a save may hold; the previous file is kept", eng::LogType::Error));
    EXPECT_EQ(ReadFile(Dirs.DataDir() / "Game-Save"), before);
    // Drops the oversized record from memory, so the next read comes from the file left in place.
    GameRuntimeData::Clear();
    Logs.Clear();
    EXPECT_EQ(GameRuntimeData::Instance().JinBi, 1234);
    EXPECT_TRUE(GameRuntimeData::Instance().JingShiInsts.empty());
    EXPECT_EQ(Logs.Count(eng::LogType::Error), 0);
}

// The bound sits far above what play builds: every weapon, piece, skill and mercenary at its top, every level
// cleared, and far more crystals and devices than a long campaign grants.
TEST_F(SaveTest, TheLargestRecordOfPlayIsFarBelowTheSaveBound) {
    const auto& t = Base::Util::TablesUtil::Tables();
    GameRuntimeData r;
    SetEveryField(r);
    r.WeaponInsts.clear();
    for (const auto& w : t.TbWeapon().DataList()) {
        auto weapon = std::make_shared<WeaponInst>(w.Id);
        for (const char* key : {"1", "2", "3"})
            for (int i = 0; i < EquipInst::MaxJingShiPerPiece; ++i) {
                // Three loadouts, each filled to the limit of a piece; the ids are real GUIDs, as
                // short ones would make the record look smaller than in play.
                auto c = std::make_shared<JingShiInst>(1, 7);
                c->Id = eng::NewGuid();
                weapon->KeyToJingShiInsts[key].push_back(c);
            }
        r.WeaponInsts.push_back(weapon);
    }
    for (const auto& l : t.TbLevel().DataList()) r.IdToLevelInfos[l.Id] = LevelInfo(l.Id);
    r.JingShiInsts.clear();
    for (int i = 0; i < 20000; ++i) {
        // The kinds run from 1 to MaxDataId and start again at 1, so the ids stay within that
        // range.
        auto c = std::make_shared<JingShiInst>(1 + i % JingShiInst::MaxDataId, 7);
        c->Id = eng::NewGuid();
        r.JingShiInsts.push_back(c);
    }
    r.HouseEquipInsts.clear();
    for (int i = 0; i < 2000; ++i) {
        auto d = std::make_shared<HouseEquipInst>();
        d->Id = eng::NewGuid();
        d->DataId = 1;
        d->Quality = 7;
        d->Level = 200;
        d->SkillIds = {1, 2};
        r.HouseEquipInsts.push_back(d);
    }
    // The length of the dump stands for the file, since ToText writes the same text.
    const size_t bytes = r.ToJson().dump().size();
    std::printf("a record with 20,000 crystals and 2,000 devices: %zu bytes\n", bytes);
    EXPECT_LT(bytes, eng::SaveFile::MaxBytes / 4);
}

TEST_F(SaveTest, SavesKilledMidwayLeaveNoTemporaryFileAfterTheNextStart) {
    auto& r = GameRuntimeData::Instance();
    ASSERT_TRUE(r.OpSave());
    // Names that end in .tmp but are not the writer's own; the cleaning must leave them.
    std::ofstream(Dirs.DataDir() / "notes.tmp") << "mine";
    std::ofstream(Dirs.ConfigDir() / "notes.tmp") << "mine";
    for (int round = 0; round < 20; ++round)
        for (auto kill :
             {eng::Files::Step::TempOpened, eng::Files::Step::HalfWritten, eng::Files::Step::BeforeRename}) {
            // The hook throws on reaching the chosen step, which leaves the temporary file behind
            // as a killed process would.
            eng::Files::SetFaultHook([kill](eng::Files::Step step, const std::filesystem::path&) {
                if (step == kill) throw std::runtime_error("killed");
            });
            r.JinBi = round;
            r.OpSave();  // the writer dies midway; its wait rethrows
            EXPECT_THROW(eng::SaveFile::Flush(), std::runtime_error);
            // A direct write to the settings folder fails on the calling thread, so the throw
            // comes from the call itself and not from Flush.
            EXPECT_THROW(eng::Files::WriteAtomic(Dirs.ConfigDir() / "settings.json", "{}"), std::runtime_error);
        }
    eng::Files::SetFaultHook(nullptr);
    // A writer of the settings folder that is gone.
    std::ofstream(Dirs.ConfigDir() / ".wr-0123456789abcdef-2147483647-3.tmp") << "x";
    auto temporaries = [](const std::filesystem::path& dir) {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            n += eng::Files::IsTempName(e.path().filename().string());
        return n;
    };
    // 20 rounds with 3 steps each leave 60 files; notes.tmp does not count as one.
    EXPECT_EQ(temporaries(Dirs.DataDir()), 60);

    // Taking the lock is the step of a start that cleans up; it is released at once, as the test
    // wants nothing else from it.
    ASSERT_TRUE(GM::GameApp::LockDataFolder());
    GM::GameApp::ReleaseDataFolder();
    EXPECT_EQ(temporaries(Dirs.DataDir()), 0);
    // The settings folder may be another running game's too: only writers no longer running lose theirs.
    EXPECT_EQ(temporaries(Dirs.ConfigDir()), 60);
    EXPECT_EQ(ReadFile(Dirs.DataDir() / "notes.tmp"), "mine");
    EXPECT_EQ(ReadFile(Dirs.ConfigDir() / "notes.tmp"), "mine");
    GameRuntimeData::Clear();
    EXPECT_EQ(GameRuntimeData::Instance().JinBi, 0);  // the last finished save
}
