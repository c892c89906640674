/*
 * Opens the detail of one material and fills it in. Each public entry has its table row in hand
 * before Open creates the modal, so an unknown id never leaves an empty modal on screen. Set then
 * writes every part, and a level passed along adds the crystal chances behind the description.
 * Texts go through the translation component as ids rather than as finished strings.
 */
#include "Main/UI/WuPinDetModal.h"

#include <algorithm>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgLevel.h"
#include "Gen/CfgMaterial.h"
#include "Main/Common/GameHelper.h"
#include "Main/Common/GameUtils.h"
#include "Save/MaterialInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GM {

namespace {

using Base::Util::i18n::I18NTextMeshProUGUI;
using Base::Util::i18n::I18NTranslation;

// Gives the label's translation component and adds one when the label has none. Null, with a log
// entry, when the child is missing; Set then skips that label and fills the others.
I18NTextMeshProUGUI* Translated(const Base::UI::BaseUi& ui, const char* path) {
    eng::GameObject* go = ui.Child(path);
    if (!go) {
        eng::Log::Error(std::string("WuPinDetModal: no \"") + path + "\"");
        return nullptr;
    }
    auto* i18n = go->GetComponent<I18NTextMeshProUGUI>();
    return i18n ? i18n : go->AddComponent<I18NTextMeshProUGUI>();
}

}  // namespace

WuPinDetModal* WuPinDetModal::Open() {
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    if (!canvas) {
        eng::Log::Error(std::string("no screen manager to open ") + TemplatePath);
        return nullptr;
    }
    eng::GameObject* go = canvas->ShowModal(TemplatePath);
    if (!go) return nullptr;
    auto* modal = go->GetComponent<WuPinDetModal>();
    // A template without the component gets it here, so a modal that was created always comes back
    // with one.
    return modal ? modal : go->AddComponent<WuPinDetModal>();
}

WuPinDetModal* WuPinDetModal::Show(int materialId) {
    const auto* row = Base::Util::TablesUtil::Tables().TbMaterial().GetOrDefault(materialId);
    if (!row) {
        eng::Log::Error("WuPinDetModal: no material " + std::to_string(materialId) + " in the table");
        return nullptr;
    }
    return Show(*row);
}

WuPinDetModal* WuPinDetModal::Show(const cfg::CfgMaterial& material) {
    WuPinDetModal* modal = Open();
    if (modal) modal->Set(material, nullptr);
    return modal;
}

WuPinDetModal* WuPinDetModal::ShowRandomJingHe(const cfg::CfgLevel& level) {
    const auto* row = Base::Util::TablesUtil::Tables().TbMaterial().GetOrDefault(MaterialInst::ID_RandomJingHe);
    if (!row) {
        eng::Log::Error("WuPinDetModal: no random crystal material in the table");
        return nullptr;
    }
    WuPinDetModal* modal = Open();
    if (modal) modal->Set(*row, &level);
    return modal;
}

void WuPinDetModal::Awake() {
    // The listener sits on the modal's root object, so a tap there closes it without a close
    // button. It captures nothing and asks for the screen manager only when tapped.
    AddEventListener(GetGameObject())->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal();
    });
}

std::string WuPinDetModal::ChanceLines(const cfg::CfgLevel& level) {
    const float probs[] = {level.JingheQuality1Prob, level.JingheQuality2Prob, level.JingheQuality3Prob,
                           level.JingheQuality4Prob, level.JingheQuality5Prob};
    std::string lines;
    for (int q = 1; q <= 5; ++q) {
        // The probabilities are fractions: 0.125 is multiplied to 12.5 and formatted with two
        // decimals asked for. The array starts at 0 and qualities at 1, hence q - 1.
        std::string line = I18NTranslation::FormatText(GameUtils::QualityTextId(q)) +
                           I18NTranslation::FormatText(ChanceId) + ": " +
                           GameHelper::FormatDecimals(static_cast<double>(probs[q - 1]) * 100, 2) + "%";
        // Quality 1 keeps the label's own colour. The "<br>" is added after wrapping and so stays
        // outside the colour markup.
        if (q > 1) line = MyUtil::WrapColor(line, GameUtils::QualityColorHex(q));
        lines += "<br>" + line;
    }
    return lines;
}

void WuPinDetModal::Set(const cfg::CfgMaterial& material, const cfg::CfgLevel* level) {
    if (auto* bg = ChildComponent<eng::Image>("Content"))
        bg->SetSprite("Material/b" + std::to_string(material.Quality));
    if (auto* icon = ChildComponent<eng::Image>("Content/Icon/Image")) {
        icon->SetSprite(GameUtils::MaterialSpritePath(material.Id));
        icon->SetNativeSize();
    }
    if (auto* name = Translated(*this, "Content/Name")) name->SetID(material.Name);
    const auto shards = MaterialInst::YongBingSuiPianIds();
    // Mercenary shards show one fixed text in place of their quality's name, but the colour still
    // follows the row's quality.
    const bool shard = std::find(shards.begin(), shards.end(), material.Id) != shards.end();
    if (auto* quality = Translated(*this, "Content/Quality")) {
        quality->SetID(shard ? ShardQualityId : GameUtils::QualityTextId(material.Quality));
        if (auto* text = quality->GetGameObject()->GetComponent<eng::Text>())
            GameHelper::SetQualityColor(*text, material.Quality);
    }
    if (auto* desc = Translated(*this, DescPath)) {
        desc->SetID(material.Desc);
        // Set even without a level, because the empty suffix removes chance lines left by an
        // earlier call on the same modal.
        desc->SetSuffix(level ? ChanceLines(*level) : "");
    }
    const std::string ways[] = {material.Way1, material.Way2, material.Way3};
    const char* wayPaths[] = {"Content/Way1", "Content/Way2", "Content/Way3"};
    for (int i = 0; i < 3; ++i)
        if (auto* way = Translated(*this, wayPaths[i])) way->SetID(ways[i]);
}

}  // namespace GM
