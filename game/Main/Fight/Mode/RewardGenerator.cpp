/*
 * Works out what one battle pays from its outcome, the level row and the number of waves killed,
 * and later hands it to the save record. GenerateReward replaces the lists and amounts,
 * DoubleReward may raise them, and Grant pays them out. The last two subtract GrantedMaterials and
 * GrantedZuanShi, which GenerateReward clears, so goods paid early must be entered there after it
 * has run.
 */
#include "Main/Fight/Mode/RewardGenerator.h"

#include <cmath>
#include <map>

#include "Base/Util/MyUtil.h"
#include "Gen/Tables.h"
#include "Save/GameRuntimeData.h"

namespace Main::Fight {

namespace {

// Under the default rounding mode ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int RoundEven(float v) { return static_cast<int>(std::nearbyint(v)); }

// Splits total over a few randomly chosen ids. A zero or negative total adds nothing, and an id
// whose share is 0 gets no entry.
void Distribute(std::vector<MaterialInst>& out, const std::vector<int>& ids, int total) {
    if (total <= 0) return;
    const std::vector<int> chosen = GM::MyUtil::RandomElements(ids, eng::Random::Shared().Range(1, 4));
    const std::vector<int> shares = GM::MyUtil::RandomDistribution(static_cast<int>(chosen.size()), total);
    for (size_t i = 0; i < chosen.size() && i < shares.size(); ++i)
        if (shares[i] > 0) out.emplace_back(chosen[i], shares[i]);
}

}  // namespace

void RewardGenerator::GenerateReward(FinishTypeEnum typeEnum, const cfg::CfgLevel& level, int killWave) {
    const bool win = typeEnum != FinishTypeEnum::Fail;
    _exp = 15;
    // A lost battle pays by killed waves out of 25: with Jinbi 1000 and 10 waves, 1000 / 25 * 10 =
    // 400.
    if (win)
        _jinbi = level.Jinbi;
    else if (killWave >= 1)
        _jinbi = RoundEven(static_cast<float>(level.Jinbi) / 25.0f * static_cast<float>(killWave));
    _materialInsts.clear();
    _skillMaterialInsts.clear();
    _equipMaterialInsts.clear();
    _jingShiRewards.clear();
    GrantedMaterials.clear();
    GrantedZuanShi = 0;
    // The first clear pays 50, a repeat 30, so this must run before the level is marked as passed.
    // The losing branch divides integers and drops the fraction: 24 waves give 720 / 25 = 28.
    if (win)
        _zuanshi = GameRuntimeData::Instance().IsLevelPass(level.Id) ? 30 : 50;
    else
        _zuanshi = killWave * 30 / 25;

    // A loss scales the amount above 10 by waves out of 20: MaterialSkill 30 and 10 waves give 10.
    // No killed wave still gives 1.
    int skillTotal = level.MaterialSkill;
    if (!win)
        skillTotal =
            killWave == 0
                ? 1
                : RoundEven(static_cast<float>(level.MaterialSkill - 10) / 20.0f * static_cast<float>(killWave));
    Distribute(_skillMaterialInsts, MaterialInst::MaterialSkillIds(), skillTotal);

    int equipTotal = level.MaterialEquiptz;
    if (!win)
        equipTotal = killWave <= 1
                         ? killWave
                         : RoundEven(static_cast<float>(level.MaterialEquiptz) / 20.0f * static_cast<float>(killWave));
    Distribute(_equipMaterialInsts, MaterialInst::MaterialEquipIds(), equipTotal);

    // A loss gets a single crystal draw once a wave was killed, and none before that.
    const int draws = win ? level.MaterialJingshi : (killWave != 0 ? 1 : 0);
    std::vector<float> quality = {level.JingheQuality1Prob, level.JingheQuality2Prob, level.JingheQuality3Prob,
                                  level.JingheQuality4Prob, level.JingheQuality5Prob};
    if (level.Id >= 1 && level.Id <= 3) quality = {level.JingheQuality1Prob, level.JingheQuality2Prob, 0, 0, 0};
    static const std::vector<int> counts = {1, 2, 3, 4, 5};
    static const std::vector<float> countWeights = {0.35f, 0.25f, 0.2f, 0.15f, 0.05f};
    for (int d = 0; d < draws; ++d) {
        // Each draw first picks how many crystals it holds, 2.3 on average by these weights, then
        // a quality for each one separately.
        const int n = GM::MyUtil::RandomByWeight(counts, [](int c) { return countWeights[c - 1]; });
        for (int k = 0; k < n; ++k) {
            const int q = GM::MyUtil::RandomByWeight(counts, [&](int c) { return quality[c - 1]; });
            if (q < 1) continue;
            if (JingShiInstPtr crystal = JingShiInst::RandomByQuality(q)) _jingShiRewards.push_back({crystal, 1});
        }
    }
    if (!win || level.YongbingSuipian < 1) return;
    for (int id : GM::MyUtil::RandomElements(MaterialInst::YongBingSuiPianIds(), level.YongbingSuipian))
        _materialInsts.emplace_back(id, 1);
}

void RewardGenerator::DoubleReward() {
    // What was granted when it was won (the boss draw's goods) is listed once and doubles no further.
    std::map<int, int> granted;
    for (auto& m : GrantedMaterials) granted[m.DataId] += m.Num;
    for (auto* list : {&_materialInsts, &_skillMaterialInsts, &_equipMaterialInsts})
        for (auto& m : *list) {
            // The reference uses up the granted amount across the three lists, so an id listed
            // twice is not discounted twice. With 5 listed and 2 granted, 2 + 2 * 3 = 8.
            int& already = granted[m.DataId];
            const int kept = std::min(already, m.Num);
            already -= kept;
            m.Num = kept + 2 * (m.Num - kept);
        }
    for (auto& r : _jingShiRewards) r.Num *= 2;
    _exp *= 2;
    const int keptZuanShi = std::min(_zuanshi, GrantedZuanShi);
    _zuanshi = keptZuanShi + 2 * (_zuanshi - keptZuanShi);
    _jinbi *= 2;
}

std::vector<JingShiInstPtr> RewardGenerator::JingShiInsts() const {
    std::vector<JingShiInstPtr> out;
    for (auto& r : _jingShiRewards)
        for (int i = 0; i < r.Num && r.Inst; ++i) {
            // Each unit becomes its own object, so a doubled reward does not put one shared
            // instance into the record twice. Just DataId and Quality are carried over.
            auto copy = std::make_shared<JingShiInst>();
            copy->DataId = r.Inst->DataId;
            copy->Quality = r.Inst->Quality;
            out.push_back(copy);
        }
    return out;
}

// Pays the listed amounts minus what was granted early: 8 listed with 2 granted pays 6. The
// payment is not noted here, so a second call would pay again.
void RewardGenerator::Grant(GameRuntimeData& record) const {
    std::map<int, int> granted;
    for (auto& m : GrantedMaterials) granted[m.DataId] += m.Num;
    std::vector<MaterialInst> due;
    for (auto* list : {&_materialInsts, &_skillMaterialInsts, &_equipMaterialInsts})
        for (const MaterialInst& m : *list) {
            int& already = granted[m.DataId];
            const int take = std::min(already, m.Num);
            already -= take;
            if (m.Num - take > 0) due.emplace_back(m.DataId, m.Num - take);
        }
    if (!due.empty()) record.AddMaterials(due);
    auto crystals = JingShiInsts();
    if (!crystals.empty()) record.AddJingShis(crystals);
    if (_jinbi > 0) record.AddJinBi(_jinbi);
    if (_exp > 0) record.AddExp(_exp);
    // The minimum keeps the difference from going negative when SetZuanShi lowered the amount
    // below what was granted.
    const int diamonds = _zuanshi - std::min(_zuanshi, GrantedZuanShi);
    if (diamonds > 0) {
        if (IsZuanShiToQianGuan)
            record.AddZuanShiToQianGuan(diamonds);
        else
            record.AddZuanShi(diamonds);
    }
}

}  // namespace Main::Fight
