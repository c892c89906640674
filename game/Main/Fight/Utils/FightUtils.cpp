/*
 * Spawns batches of zombies and works out the hit of a house device, both from the battle that is
 * current at the time of the call. Neither function keeps state. With no battle running, spawning
 * does nothing, while a hit is still returned, with no attacker and a base attack of zero.
 */
#include "Main/Fight/Utils/FightUtils.h"

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgHouseEquip.h"
#include "Gen/CfgZombie.h"
#include "Gen/Tables.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillModifier.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Save/HouseEquipInst.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"

namespace Main::Fight {

void FightUtils::GenZombie(int monsterId, int num, int wave, float minY, float maxY) {
    BattleState* fm = BattleState::Current();
    if (!fm) return;
    const cfg::CfgZombie* row = Base::Util::TablesUtil::Tables().TbZombie().GetOrDefault(monsterId);
    if (!row) {
        eng::Log::Error("FightUtils: no zombie row " + std::to_string(monsterId));
        return;
    }
    const std::string path = "Prefabs/Fight/Zombie/" + std::to_string(monsterId);
    if (!eng::Templates::Exists(path)) {
        eng::Log::Error("FightUtils: missing template \"" + path + "\"");
        return;
    }
    // Held for the whole loop, because CreateZombie is given only the raw pointer.
    auto tpl = eng::Templates::Load(path);
    if (!tpl) return;
    for (int i = 0; i < num; ++i) {
        const float x = fm->Random().Range(fm->ZombieMinX, fm->ZombieMaxX);
        const float y = fm->Random().Range(minY, maxY);
        fm->CreateZombie(std::make_shared<ZombieInst>(*row, wave, fm->FightMode()), {x, y, 0}, tpl.get(), true);
    }
}

DamageContext FightUtils::Damage(HouseEquipInst& houseEquipInst, float damageFactor) {
    BattleState* battle = BattleState::Current();
    HealtherPtr hero = battle ? battle->RoleHealther() : nullptr;
    // An attack of 200 with a share of 0.5 starts v at 100. If no affix changes it, a damageFactor
    // of 1.5 makes the hit 150. The factor comes last, so it scales what the affixes add as well.
    FloatNumeric v((hero ? hero->FinalAttack() : 0.0f) * houseEquipInst.InheritAttackPct());
    for (int affix : houseEquipInst.SkillIds)
        if (auto modifier = SkillFactory::HouseEquipSkillModifier(affix))
            modifier->OnModifyInheritAttack(houseEquipInst, affix, v);
    DamageContext hit(0, hero, v.Update() * damageFactor);
    hit.DamageType = static_cast<DamageTypeEnum>(houseEquipInst.Data().DamageType);
    return hit;
}

}  // namespace Main::Fight
