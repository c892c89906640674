/*
 * Turns a grant list into concrete goods by rolling its random placeholders. Format walks the
 * entries in order, replaces four placeholder ids with materials or crystals and copies the others
 * unchanged. Entries are not merged, so the same material can appear more than once in the result.
 */
#include "Save/MaterialInst.h"

#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Save/Goods.h"

const cfg::CfgMaterial& MaterialInst::Material() const {
    return Base::Util::TablesUtil::Tables().TbMaterial().Get(DataId);
}

std::vector<int> MaterialInst::MaterialEquipIds() { return {6, 7, 8, 9, 10, 11}; }

std::vector<int> MaterialInst::MaterialSkillIds() { return {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 44}; }

std::vector<int> MaterialInst::YongBingSuiPianIds() { return {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}; }

Goods MaterialInst::Format(const std::vector<MaterialInst>& list) {
    Goods goods;
    auto& random = eng::Random::Shared();
    for (const auto& entry : list) {
        switch (entry.DataId) {
            case ID_RandomEquipTuZhi: {
                // The upper end is exclusive, so one to three drawing kinds share the amount. A
                // kind whose share is 0 gets no entry: 10 split as 4, 0 and 6 adds two stacks.
                int k = random.Range(1, 4);
                auto ids = GM::MyUtil::RandomElements(MaterialEquipIds(), k);
                auto parts = GM::MyUtil::RandomDistribution(static_cast<int>(ids.size()), entry.Num);
                for (size_t i = 0; i < ids.size() && i < parts.size(); ++i)
                    if (parts[i] > 0) goods.MaterialInsts.emplace_back(ids[i], parts[i]);
                break;
            }
            case ID_RandomSkill: {
                // One draw decides for the whole stack: an entry of 5 gives five copies of a
                // single manual, not five separate rolls.
                auto ids = MaterialSkillIds();
                goods.MaterialInsts.emplace_back(
                    ids[static_cast<size_t>(random.Range(0, static_cast<int>(ids.size())))], entry.Num);
                break;
            }
            case ID_RandomQuality4JingHe:
                // Crystals are individual objects, so each one is rolled separately. A roll that
                // finds no row adds nothing, and the result can then hold fewer than Num.
                for (int i = 0; i < entry.Num; ++i)
                    if (auto crystal = JingShiInst::RandomByQuality(4)) goods.JingShiInsts.push_back(crystal);
                break;
            case ID_YongBingSuiPian:
                // The amount is spread over the shard ids, and ids that received nothing are left
                // out.
                for (const auto& [id, times] : GM::MyUtil::RandomDistribution2(YongBingSuiPianIds(), entry.Num))
                    if (times > 0) goods.MaterialInsts.emplace_back(id, times);
                break;
            default: goods.MaterialInsts.push_back(entry); break;
        }
    }
    return goods;
}
