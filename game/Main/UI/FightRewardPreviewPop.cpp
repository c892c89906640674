/*
 * Rebuilds the popup's tiles by clearing its own object and instantiating one prefab per material,
 * so a repeated call replaces the old tiles; without the prefab it stays empty.
 */
#include "Main/UI/FightRewardPreviewPop.h"

#include "Main/UI/Common/RewardMaterialItem.h"
#include "engine/core/GameObject.h"

namespace GM {

void FightRewardPreviewPop::Set(const std::vector<MaterialInst>& rewards) {
    ClearChild(GetGameObject());
    auto prefab = LoadPrefab(ItemPath);
    if (!prefab) return;
    for (const MaterialInst& material : rewards) {
        eng::GameObject* tile = prefab->Instantiate(&GetTransform());
        if (auto* item = tile ? tile->GetComponent<RewardMaterialItem>() : nullptr) item->Set(material, true, false);
    }
}

}  // namespace GM
