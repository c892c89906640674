/*
 * Builds the cost text in a static function that needs no object, then writes it to the child's
 * text, logging an error when that is missing.
 */
#include "Main/UI/Common/MaterialCost.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"

namespace GM {

std::string MaterialCost::CostText(int cost, int ownNum) {
    std::string own = std::to_string(ownNum);
    // Owning exactly the cost is enough and stays uncoloured: 5 of 5 gives "5/5", while 3 of 5
    // puts the colour tag around the 3 alone.
    if (ownNum < cost) own = "<color=#ff0000>" + own + "</color>";
    return own + "/" + std::to_string(cost);
}

void MaterialCost::SetCost(int cost, int ownNum) {
    eng::Transform* num = GetTransform().TryFind("Num");
    eng::Text* text = num ? num->GetGameObject()->GetComponent<eng::Text>() : nullptr;
    if (!text) {
        eng::Log::Error("MaterialCost: no text \"Num\"");
        return;
    }
    text->SetText(CostText(cost, ownNum));
}

}  // namespace GM
