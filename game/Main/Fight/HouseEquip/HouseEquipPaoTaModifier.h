#pragma once
// The turrets 8 to 15: each mounts "Prefabs/Fight/SkillHouse/" + TemplateName() in its slot (mirrored in
// the left one). In a battle the turret gets a "Controller" child on layer "PlayerBody" (a fighting unit
// zombie shots can hit, with a status-effect holder "Effect") and a stat record in the turret list; in a
// preview its colliders are off and it never fires.
#include <string>

#include "Main/Fight/HouseEquip/HouseEquipModifier.h"

namespace eng {
class GameObject;
}

namespace GM {

class HouseEquipPaoTaModifier : public Main::Fight::HouseEquipModifier {
public:
    static constexpr const char* TemplateFolder = "Prefabs/Fight/SkillHouse/";
    static constexpr float ControllerSize = 1.5f;
    static constexpr int EffectSortingOrder = 8;

    void OnInitFight(HousePartInst& partInst, HouseEquipInst& equipInst, eng::Transform* parent, float disY,
                     bool bFromFight) override;
    virtual std::string TemplateName() const = 0;

    // The turret's fighting unit and its record, for a turret object mounted in slot part.
    static void AddController(eng::GameObject& turret, const HousePartInst& partInst);
};

// The turrets' templates; their devices are their own components.
#define HOUSE_EQUIP_TURRET(ID, NAME)                                        \
    class HouseEquip##ID##Modifier final : public HouseEquipPaoTaModifier { \
    public:                                                                 \
        std::string TemplateName() const override { return NAME; }          \
    };
HOUSE_EQUIP_TURRET(8, "SkillLiuXingChui")
HOUSE_EQUIP_TURRET(9, "SkillQuanTao")
HOUSE_EQUIP_TURRET(10, "SkillDianCiPao")
HOUSE_EQUIP_TURRET(11, "SkillShuangGuanPao")
HOUSE_EQUIP_TURRET(12, "SkillPenHuo")
HOUSE_EQUIP_TURRET(13, "SkillJiGuangPao")
HOUSE_EQUIP_TURRET(14, "SkillXueRen")
HOUSE_EQUIP_TURRET(15, "SkillFengNuPao")
#undef HOUSE_EQUIP_TURRET

}  // namespace GM
