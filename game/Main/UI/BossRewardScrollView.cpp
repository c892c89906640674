/*
 * Drives one reel of the boss reward draw and paints its cells. Start ties the view to its
 * scroller, after which each position change goes to UpdatePosition, while UpdateData supplies the
 * entries and tells the scroller how many there are. A cell moves down as its position grows and
 * shows either its skill part or its material part. Child lookups accept missing objects, so a
 * template without some child just skips that piece.
 */
#include "Main/UI/BossRewardScrollView.h"

#include <string>

#include "Base/Util/MyUtil.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/res/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/Text.h"

namespace GM {

namespace {

eng::GameObject* ChildOf(eng::GameObject* go, const std::string& path) {
    if (!go) return nullptr;
    eng::Transform* t = go->GetTransform().TryFind(path);
    return t ? t->GetGameObject() : nullptr;
}

// Null when the object, the child or its Image component is missing; callers test the result
// before drawing.
eng::Image* ImageAt(eng::GameObject* go, const std::string& path) {
    eng::GameObject* child = ChildOf(go, path);
    return child ? child->GetComponent<eng::Image>() : nullptr;
}

void Active(eng::GameObject* go, const std::string& path, bool on) {
    if (eng::GameObject* child = ChildOf(go, path)) child->SetActive(on);
}

// The first text at or under go.
eng::Text* FirstText(eng::GameObject* go) {
    // Depth first: the object's own text wins, then the first child's whole subtree is searched
    // before the second child.
    if (!go) return nullptr;
    if (auto* t = go->GetComponent<eng::Text>()) return t;
    for (int i = 0; i < go->GetTransform().ChildCount(); ++i)
        if (eng::Text* t = FirstText(go->GetTransform().GetChild(i)->GetGameObject())) return t;
    return nullptr;
}

}  // namespace

// Prefers the hero of the running battle, and falls back to the saved record when there is no
// battle or its hero is not set yet.
int BossRewardWeaponId() {
    if (auto* fm = Main::Fight::BattleState::Current(); fm && fm->RoleHealtherInst)
        return fm->RoleHealtherInst->WeaponId;
    return GameRuntimeData::Instance().WeaponId;
}

void BossRewardScrollView::LoadFields(eng::TemplateFields& fields) {
    LoadListViewFields(fields);
    fields.GetTemplate("CellPrefab", cellPrefab);
}

void BossRewardScrollView::Awake() {
    // Keeps a scroller assigned beforehand and otherwise takes the one on the same object.
    if (!scroller) scroller = eng::Handle<eng::Scroller>(GetGameObject()->GetComponent<eng::Scroller>());
}

void BossRewardScrollView::Start() {
    eng::Scroller* s = scroller.Get();
    // The flag keeps the listener from being added twice, and tells OnDestroy that there is one to
    // remove.
    if (!s || _bound) return;
    _bound = true;
    // The listener holds a handle instead of this, so a call that comes after the view is gone
    // does nothing.
    eng::Handle<BossRewardScrollView> self(this);
    _listener = s->OnValueChanged.AddListener([self](float p) {
        if (BossRewardScrollView* view = self.Get()) view->UpdatePosition(p);
    });
    // The listener hears only later changes, so the current position is applied once by hand.
    UpdatePosition(s->Position());
}

void BossRewardScrollView::OnDestroy() {
    if (eng::Scroller* s = scroller.Get(); s && _bound) s->OnValueChanged.RemoveListener(_listener);
    _bound = false;
}

void BossRewardScrollView::UpdateData(const std::vector<BossRewardInst>& items) {
    UpdateContents(items);
    if (eng::Scroller* s = scroller.Get()) s->SetTotalCount(static_cast<int>(items.size()));
}

// Position 0 puts the cell at y 0, 0.5 at -280 and 1 at -560.
void BossRewardCell::UpdatePosition(float position) {
    if (eng::RectTransform* rect = eng::RectTransform::Of(*GetGameObject()))
        rect->SetAnchoredPosition({0, -ReelLength * position});
}

void BossRewardCell::UpdateContent(const BossRewardInst& entry) {
    eng::GameObject* go = GetGameObject();
    // An entry without a positive skill id is a material. Both branches set both parts, so a cell
    // that showed the other kind before switches over completely.
    if (entry.SkillId <= 0) {
        Active(go, "Skill", false);
        Active(go, "Material", true);
        if (eng::Image* image = ImageAt(go, "Material/Image")) {
            image->SetSprite("Material/" + std::to_string(entry.MaterialId));
            MyUtil::ImageFitParent(*image, MaterialWidth);
        }
        if (eng::Text* num = FirstText(ChildOf(go, "Material/Num"))) num->SetText(std::to_string(entry.Num));
        return;
    }
    Active(go, "Skill", true);
    Active(go, "Material", false);
    eng::Image* frame = ImageAt(go, "Skill");
    eng::Image* image = ImageAt(go, "Skill/Image");
    // Undoes the disabled frame that a 14000 entry may have left on this cell.
    if (frame) frame->SetEnabled(true);
    if (!image) return;
    // Every skill but 14000 uses its own icon at 115 by 115 and scale 1, which also resets the
    // native size and 0.9 scale set below. Entry 14000 shows the picture of the current weapon
    // without the frame.
    if (entry.SkillId != 14000) {
        image->SetSprite("Skill/" + std::to_string(entry.SkillId));
        if (eng::RectTransform* rect = eng::RectTransform::Of(*image->GetGameObject()))
            rect->SetSizeDelta({SkillSize, SkillSize});
        image->GetTransform().SetLocalScale({1, 1, 1});
    } else {
        if (frame) frame->SetEnabled(false);
        image->SetSprite("Weapon/" + std::to_string(BossRewardWeaponId()) + "fight");
        image->SetNativeSize();
        image->GetTransform().SetLocalScale({0.9f, 0.9f, 0});
    }
}

}  // namespace GM
