/*
 * Shows one skill in a popup and lets the player raise its level. Show opens the template and
 * passes the config row to Set, which keeps its address and calls Refresh. Refresh rebuilds the
 * whole display from the config tables and the save record, while Lines does the attribute
 * arithmetic without touching the UI. LevelUp pays, raises and saves the record, then runs Refresh
 * again. The config row is borrowed, so it must outlive the modal.
 */
#include "Main/UI/SkillDetModal.h"

#include <cmath>
#include <optional>
#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/Util/FloatNumeric.h"
#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/CfgSkillLevel.h"
#include "Gen/CfgSkillLevelUnlock.h"
#include "Gen/NumberText.h"
#include "Gen/Tables.h"
#include "Main/Common/GameHelper.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/BuyJinBiModal.h"
#include "Main/UI/Common/MaterialCost.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/HouseParts.h"
#include "Main/UI/WuPinDetModal.h"
#include "Save/GameRuntimeData.h"
#include "Save/SkillInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GM {

namespace st = ScreenTexts;
using ScreenTexts::Under;

namespace {

// A field read as a number: an empty text is 0, a text that is not a number nothing.
std::optional<double> FieldNumber(const cfg::CfgSkillLevel& row, const std::string& field) {
    // A field that TextField cannot supply also gives nothing. Lines then leaves the attribute out
    // if the current row lacks it, but counts it as 0 if only the next row does.
    std::optional<std::string> text = row.TextField(field);
    if (!text) return std::nullopt;
    if (text->empty()) return 0.0;
    return cfg::NumberText::ParseNumber(*text);
}

// Ties go to the even whole number: 2.5 gives 2 and 3.5 gives 4. The rounded value must fit in 64
// bits.
int64_t Round(double v) { return static_cast<int64_t>(Base::Util::RoundHalfEven(v)); }

// The value is narrowed to float before it is rounded to two places, so the difference of two
// results can carry a tiny binary remainder. That is why Lines sends such a difference through
// Format as well.
double Round2(double v) { return static_cast<double>(Base::Util::RoundHalfEven(static_cast<float>(v), 2)); }

std::string Format(double v) { return GameHelper::FormatNum(static_cast<float>(v), 2); }

// A null object or one without a Text is passed over, so the result of Child can be handed in
// unchecked.
void SetNumColor(eng::GameObject* go, bool enough) {
    if (auto* text = go ? go->GetComponent<eng::Text>() : nullptr)
        text->SetColor(enough ? eng::Color::White() : *eng::Color::FromHex("#FF3B3B"));
}

}  // namespace

// Built on the first call and shared afterwards. Each fieldName must be a name that
// CfgSkillLevel::TextField knows. Lines also compares against "Damage", "ExplosionDamage" and
// "Jianshe" literally, so renaming one of these here would move it to the plain-number branch.
const std::vector<SkillAttrInfo>& SkillDetModal::Attrs() {
    static const std::vector<SkillAttrInfo> attrs = {
        {"Damage", "922"},   {"ExplosionDamage", "923"}, {"ExplosionRange", "924"}, {"Cooldown", "925"},
        {"Bounce", "926"},   {"Interval", "927"},        {"Jianshe", "928"},        {"AttackRange", "929"},
        {"Puncture", "930"}, {"Duration", "931"},        {"BulletNum", "1623"},
    };
    return attrs;
}

// For the three damage attributes the shown value comes from the factors of r, and row c only
// decides whether the line appears. For the others the value itself is read from c.
std::vector<SkillDetModal::Line> SkillDetModal::Lines(const SkillInst& r, const cfg::CfgSkillLevel& c,
                                                      const cfg::CfgSkillLevel* n, float totalAttack) {
    std::vector<Line> lines;
    const double a = totalAttack;
    for (const SkillAttrInfo& attr : Attrs()) {
        const std::optional<double> current = FieldNumber(c, attr.fieldName);
        if (!current) continue;
        // Stays 0 without a next row. The increase worked out from it is then dropped, because add
        // is filled only when n exists.
        double v = 0;
        if (n)
            if (std::optional<double> next = FieldNumber(*n, attr.fieldName)) v = *next;
        Line line{attr.nameId, "", ""};
        std::string increase;
        // The next row's Damage is what the level adds to the factor, not the new factor. With
        // attack 200, factor 1.5 and a next row of 0.2, the line shows 300 and an increase of 40.
        if (attr.fieldName == "Damage") {
            line.value = GameHelper::FormatNum(Round(r.DamageFactor() * a), 2);
            increase = GameHelper::FormatNum(Round(v * a), 2);
        } else if (attr.fieldName == "ExplosionDamage") {
            line.value = GameHelper::FormatNum(Round(r.ExplosionDamageFactor() * a), 2);
            increase = GameHelper::FormatNum(Round(v * a), 2);
        } else if (attr.fieldName == "Jianshe") {
            // Splash is a product of two factors that can both grow, so its increase is the new
            // product minus the old one. With attack 200, damage factor 1.5 and splash factor 0.5
            // the value is 150; a next row adding 0.5 and 0.25 gives 2.0 * 200 * 0.75 = 300, an
            // increase of 150.
            const int64_t value = Round(r.DamageFactor() * a * r.JianSheDamageFactor());
            const double nextDamage = n ? n->Damage : 0.0;
            line.value = GameHelper::FormatNum(value, 2);
            increase = GameHelper::FormatNum(
                Round((r.DamageFactor() + nextDamage) * a * (r.JianSheDamageFactor() + v)) - value, 2);
        } else {
            // These fields hold the full value of a level, so the increase is a difference: 3 now
            // and 3.5 next gives 0.5. Both sides are rounded first, so that the increase agrees
            // with the two values as displayed.
            const double value = Round2(*current);
            line.value = Format(value);
            increase = Format(Round2(v) - value);
        }
        if (n) line.add = "+" + increase;
        lines.push_back(std::move(line));
    }
    return lines;
}

// Returns null when the modal cannot be opened.
SkillDetModal* SkillDetModal::Show(const cfg::CfgSkill& skill) {
    auto* modal = HouseParts::ShowModal<SkillDetModal>(TemplatePath);
    if (modal) modal->Set(skill);
    return modal;
}

void SkillDetModal::Awake() {
    AddEventListener("Content/TuZhi")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        if (_skill) WuPinDetModal::Show(GameUtils::SkillTuZhiMaterialId(_skill->Id));
    });
    AddEventListener("Content/JinBi")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        WuPinDetModal::Show(MaterialInst::ID_JinBi);
    });
    AddEventListener("Content/OkBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        LevelUp();
    });
}

// The row is stored before the display is built because the click handlers and LevelUp act on
// _skill. Calling Refresh alone with another skill would change the picture but leave the buttons
// on the old one.
void SkillDetModal::Set(const cfg::CfgSkill& skill) {
    _skill = &skill;
    Refresh(skill);
}

void SkillDetModal::Refresh(const cfg::CfgSkill& skill) {
    GameRuntimeData& record = GameRuntimeData::Instance();
    // Null means the skill is locked. Below, r stands for either case, as a copy of the record or
    // a temporary one, so changes must go through the record itself.
    SkillInstPtr owned = record.Skill(skill.Id);
    // A locked skill shows the numbers of level 1 of a record that is not kept.
    const SkillInst r = owned ? *owned : SkillInst(skill.Id);
    if (auto* icon = ChildComponent<eng::Image>("Content/Icon/Image"))
        icon->SetSprite("Skill/" + std::to_string(skill.Id));
    st::SetId(Child("Content/Name"), skill.Name);
    st::SetId(Child("Content/Desc"), skill.Desc);
    const bool top = owned && owned->Level >= owned->MaxLevel();
    st::SetSuffix(
        Child("Content/Name"),
        owned ? " " + MyUtil::WrapColor(GameUtils::LvText(true) + std::to_string(owned->Level), "#F9BD32") : "");
    for (const char* path : {"Content/OkBtn", "Content/TuZhi", "Content/JinBi"})
        st::Show(Child(path), owned != nullptr);
    if (owned) {
        st::Show(Child("Content/OkBtn/Disable"), top);
        st::SetId(Child("Content/OkBtn/Text"), top ? "1023" : "647");
    }

    // Either pointer can be null. Without c there are no attribute lines and both costs count as
    // 0; without n the lines have no increase.
    const cfg::CfgSkillLevel* c = SkillInst::FindLevel(r.DataId, r.Level);
    const cfg::CfgSkillLevel* n = SkillInst::FindLevel(r.DataId, r.Level + 1);
    if (eng::GameObject* attrList = Child("Content/Attr")) {
        ClearChild(attrList);
        auto prefab = LoadPrefab(AttrItemPath);
        if (prefab && c) {
            for (const Line& line : Lines(r, *c, n, static_cast<float>(record.TotalAttack()))) {
                eng::GameObject* item = prefab->Instantiate(&attrList->GetTransform());
                if (!item) continue;
                st::SetId(Under(*item, "Name"), line.nameId);
                st::SetText(Under(*item, "Value"), line.value);
                st::SetText(Under(*item, "Add"), line.add);
            }
        }
        if (!c)
            eng::Log::Error("SkillDetModal: skill " + std::to_string(r.DataId) + " has no row of level " +
                            std::to_string(r.Level));
    }

    const int m = GameUtils::SkillTuZhiMaterialId(skill.Id);
    if (auto* icon = ChildComponent<eng::Image>("Content/TuZhi/Icon"))
        icon->SetSprite(GameUtils::MaterialSpritePath(m));
    // The price of leaving a level stands in that level's own row: at level 3, row 3 is read and
    // not row 4.
    const int manuals = c ? c->CostShouce : 0;
    const int gold = c ? c->CostJinbi : 0;
    const int stock = record.MaterialNum(m);
    if (auto* cost = ChildComponent<MaterialCost>("Content/TuZhi")) cost->SetCost(manuals, stock);
    if (auto* cost = ChildComponent<MaterialCost>("Content/JinBi")) cost->SetCost(gold, record.JinBi);
    // An exact match is enough: 5 manuals in stock against a cost of 5 stays white.
    SetNumColor(Child("Content/TuZhi/Num"), stock >= manuals);
    SetNumColor(Child("Content/JinBi/Num"), record.JinBi >= gold);

    if (eng::GameObject* effects = Child(EffectListPath)) {
        ClearChild(effects);
        auto prefab = LoadPrefab(EffectItemPath);
        if (prefab)
            for (const cfg::CfgSkillLevelUnlock& row :
                 Base::Util::TablesUtil::Tables().TbSkillLevelUnlock().DataList()) {
                // The table mixes the milestones of different skills, and several rows can carry
                // the same skill id.
                if (row.Id != skill.Id) continue;
                eng::GameObject* item = prefab->Instantiate(&effects->GetTransform());
                if (!item) continue;
                st::SetText(Under(*item, "Level"), GameUtils::LvText(true) + std::to_string(row.Level));
                st::SetId(Under(*item, "Desc"), row.Desc);
                // Reaching the milestone's level opens it: at level 3 the row for 3 has no lock
                // and the row for 5 has one.
                st::Show(Under(*item, "Lock"), r.Level < row.Level);
            }
    }
}

void SkillDetModal::LevelUp() {
    if (!_skill) return;
    GameRuntimeData& record = GameRuntimeData::Instance();
    SkillInstPtr skill = record.Skill(_skill->Id);
    // A level without a row ends here, before any price is asked for.
    if (!skill || skill->IsMaxLevel() || !SkillInst::FindLevel(skill->DataId, skill->Level)) return;
    const int m = GameUtils::SkillTuZhiMaterialId(_skill->Id);
    // Manuals are tested before gold. Too few of them ends the click silently, and the dialog for
    // buying gold opens only when gold alone is short.
    if (record.MaterialNum(m) < skill->LevelUpTuZhi()) return;
    if (record.JinBi < skill->LevelUpJinBi()) {
        BuyJinBiModal::Show();
        return;
    }
    if (!record.CostMaterial(m, skill->LevelUpTuZhi()) || !record.CostJinBi(skill->LevelUpJinBi())) return;
    Base::UI::UiSound::Play(LevelUpSound, false);
    // The level rises before OpSave, so that one save covers both the payment and the new level.
    // Refresh comes last because it reads the changed record.
    skill->LevelUp();
    record.OpSave();
    GameRuntimeData::OnUpdateMainTabTip.Invoke();
    Refresh(*_skill);
}

}  // namespace GM
