#pragma once
// The goods catalogue: adverts needed and integer id of every goods id.
#include <map>
#include <string>

namespace GM {

class IAPManager {
public:
    static IAPManager& Instance();

    // Adverts needed for a goods id ("cfz", "weapon<n>" by the weapon's quality, "yb*", the privilege card at
    // level 1, else the catalogue; 0 for an unknown id).
    int GoodsAdNum(const std::string& goodsId) const;
    // The catalogue's integer id, 0 for an id not in the catalogue.
    int GoodsIntId(const std::string& goodsId) const;

private:
    IAPManager();

    std::map<std::string, int> _goodsIdToAdNum;
    std::map<std::string, int> _goodsIdToIntId;
};

}  // namespace GM
