#pragma once
// Hits of the listed types reduced by their percent points (FinalPctAdd).
#include <map>
#include <string>
#include <utility>

#include "Main/Fight/DamageTypeEnum.h"
#include "Main/Fight/Effect/EffectModifer.h"

namespace Main::Fight {

class EffectReduceDamageModifier : public EffectModifer {
public:
    explicit EffectReduceDamageModifier(std::map<DamageTypeEnum, float> reduce) : _reduce(std::move(reduce)) {}
    void OnModifyDamageEx(EffectInfo&, DamageContext&) override;

private:
    std::map<DamageTypeEnum, float> _reduce;
};

}  // namespace Main::Fight
