#pragma once
// A hero skill's detail: picture, name with its level, description, the attribute lines of its level
// with what the next level adds (damage, explosion and splash against the hero's total attack), the
// level milestones, and the level-up for skill manuals and gold. A locked skill shows level 1 without
// controls.
#include <string>
#include <vector>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

class SkillInst;
namespace cfg {
class CfgSkill;
class CfgSkillLevel;
}  // namespace cfg

namespace GM {

// One attribute the modal shows: a level-row field by name and the text id of its label.
struct SkillAttrInfo {
    SkillAttrInfo(std::string fieldName, std::string nameId)
        : fieldName(std::move(fieldName)), nameId(std::move(nameId)) {}
    std::string fieldName;
    std::string nameId;
};

class SkillDetModal : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/SkillDetModal";
    static constexpr const char* AttrItemPath = "Prefabs/UIMain/Skill/AttrItem";
    static constexpr const char* EffectItemPath = "Prefabs/UIMain/Skill/EffectItem";
    static constexpr const char* EffectListPath = "Content/EffectList/Viewport/Content";
    static constexpr const char* LevelUpSound = "升级和进阶音效";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/Icon/Image", UiKind::Image}, {"Content/Name", UiKind::Text},
        {"Content/Desc", UiKind::Text},        {"Content/OkBtn", UiKind::Button},
        {"Content/OkBtn/Text", UiKind::Text},  {"Content/OkBtn/Disable", UiKind::Object},
        {"Content/TuZhi", UiKind::Image},      {"Content/TuZhi/Icon", UiKind::Image},
        {"Content/TuZhi/Num", UiKind::Text},   {"Content/JinBi", UiKind::Image},
        {"Content/JinBi/Num", UiKind::Text},   {"Content/Attr", UiKind::Rect},
        {EffectListPath, UiKind::Rect},
    };
    static constexpr Base::UI::UiBinding AttrItemBindings[] = {
        {"Name", UiKind::Text}, {"Value", UiKind::Text}, {"Add", UiKind::Text}};
    static constexpr Base::UI::UiBinding EffectItemBindings[] = {
        {"Level", UiKind::Text}, {"Desc", UiKind::Text}, {"Lock", UiKind::Object}};

    // The attributes, in the order the modal lists them.
    static const std::vector<SkillAttrInfo>& Attrs();
    // One attribute line as shown.
    struct Line {
        std::string nameId;
        std::string value;
        std::string add;  // "" at the top level
    };
    // The lines of record r at its level row c, with the next row n (null at the top level) and the
    // hero's total attack.
    static std::vector<Line> Lines(const SkillInst& r, const cfg::CfgSkillLevel& c, const cfg::CfgSkillLevel* n,
                                   float totalAttack);

    static SkillDetModal* Show(const cfg::CfgSkill& skill);
    void Set(const cfg::CfgSkill& skill);
    void Refresh(const cfg::CfgSkill& skill);
    const cfg::CfgSkill* Skill() const { return _skill; }
    void LevelUp();

protected:
    void Awake() override;

private:
    const cfg::CfgSkill* _skill = nullptr;
};

}  // namespace GM
