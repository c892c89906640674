/*
 * Answers two lookups by goods id text, the advert count and the integer id, from maps that the
 * constructor fills from one table. The advert lookup tries its special rules first and the map
 * last, so a rule wins over a catalogue entry. An id that matches nothing gives 0.
 */
#include "SDK/IAPManager.h"

#include <cctype>

#include "Base/Util/TablesUtil.h"
#include "Save/GameRuntimeData.h"

namespace GM {

IAPManager& IAPManager::Instance() {
    static IAPManager instance;
    return instance;
}

IAPManager::IAPManager() {
    struct Entry {
        const char* Id;
        int AdNum;
        int IntId;
    };
    static const Entry catalogue[] = {
        {"FirstPurchase", 2, 12}, {"AdvancedFund", 40, 10},   {"AdvancedSignIn", 10, 11}, {"Ifrit", 30, 15},
        {"JuniorFund", 10, 9},    {"AntarcticShark", 30, 17}, {"PiggyBank", 10, 13},      {"Cuspirostrisornis", 30, 19},
        {"Phantom", 30, 18},      {"Lightning", 30, 14},      {"DeathStar", 30, 16},      {"PrivilegeCard1", 100, 7},
        {"ResourceCard1", 10, 8}, {"Diamond1", 2, 1},         {"Diamond2", 10, 2},        {"Diamond3", 20, 3},
    };
    for (const auto& e : catalogue) {
        _goodsIdToAdNum[e.Id] = e.AdNum;
        _goodsIdToIntId[e.Id] = e.IntId;
    }
}

int IAPManager::GoodsAdNum(const std::string& goodsId) const {
    if (goodsId == "cfz") return 10;
    if (goodsId.rfind("weapon", 0) == 0) {
        std::string digits = goodsId.substr(6);
        // At most nine digits keeps the number within 999999999, which fits a 32-bit int, so
        // std::stoi cannot throw out of range.
        bool numeric = !digits.empty() && digits.size() < 10;
        for (char c : digits) numeric = numeric && std::isdigit(static_cast<unsigned char>(c));
        const cfg::CfgWeapon* row =
            numeric ? Base::Util::TablesUtil::Tables().TbWeapon().GetOrDefault(std::stoi(digits)) : nullptr;
        // No row counts as quality 0 and takes the default, so "weaponx" needs 30.
        switch (row ? row->Quality : 0) {
            case 2: return 10;
            case 3: return 15;
            case 4: return 20;
            default: return 30;
        }
    }
    if (goodsId.rfind("yb", 0) == 0) return 30;
    // Checked before the map, which would give 100 for the same id.
    if (goodsId == "PrivilegeCard1" && GameRuntimeData::Instance().CheckYueKa2Level() == 1) return 200;
    auto it = _goodsIdToAdNum.find(goodsId);
    return it == _goodsIdToAdNum.end() ? 0 : it->second;
}

int IAPManager::GoodsIntId(const std::string& goodsId) const {
    auto it = _goodsIdToIntId.find(goodsId);
    return it == _goodsIdToIntId.end() ? 0 : it->second;
}

}  // namespace GM
