/*
 * Plays the forging success display in phases driven by a timer and tween callbacks. Set fills the
 * values while they are hidden and starts the charge; ChuXian then reveals them, the icon's pop
 * leads into Bob, and SlideCells brings in the numbers. The end of that slide sets _isAnimFinish,
 * which the tap handler from Awake checks before closing.
 */
#include "Main/UI/DuanZhaoSuccessModal.h"

#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Gen/CfgWeapon.h"
#include "Main/Common/AudioManager.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/EquipDetBaseModal.h"
#include "Save/WeaponInst.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace GM {

namespace st = ScreenTexts;

void DuanZhaoSuccessModal::Awake() {
    AddEventListener(GetGameObject())->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        // An early tap is dropped, not remembered, so the player has to tap again after the slide.
        if (!_isAnimFinish) return;
        if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal(GetGameObject());
    });
}

// Starts the whole display and can be called again on the same modal: the finish flag, the hidden
// parts, the skill list and the timer are all reset. A null item still plays the sequence, with
// the numbers but without a new icon or skills.
void DuanZhaoSuccessModal::Set(std::shared_ptr<EquipInst> equipInst, int oldMaxLevel, int newMaxLevel, int oldAttack,
                               int newAttack) {
    _equipInst = std::move(equipInst);
    _isAnimFinish = false;
    Base::UI::UiSound::Play(ChargeSound, false);
    for (const char* path : {"Icon", "LevelUpList", "NewSkillList", "Title", "Tip"}) st::Show(Child(path), false);
    const std::string cells = std::string(CellsPath) + "/";
    st::SetText(Child(cells + "1/Value1"), std::to_string(oldMaxLevel));
    st::SetText(Child(cells + "1/Value2"), std::to_string(newMaxLevel));
    st::SetText(Child(cells + "2/Value1"), std::to_string(oldAttack));
    st::SetText(Child(cells + "2/Value2"), std::to_string(newAttack));
    if (eng::GameObject* list = Child("NewSkillList")) ClearChild(list);
    if (_equipInst) {
        auto* icon = ChildComponent<eng::Image>("Icon");
        if (auto* weapon = dynamic_cast<WeaponInst*>(_equipInst.get())) {
            if (icon) icon->SetSprite("Weapon/" + std::to_string(weapon->DataId) + "big");
            // After a forging step, star 0 means that the quality itself rose. A step that only
            // added a star unlocks no skill, so the list stays empty.
            if (weapon->QualityStar == 0) AddNewSkills(*weapon);
        } else if (icon) {
            icon->SetSprite("Equip/" + std::to_string(_equipInst->DataId));
        }
        if (icon) icon->SetNativeSize();
    }
    if (auto* effect = ChildComponent<eng::SkeletonAnimation>("Effect")) {
        effect->SetAnimation(0, StartAnimation, false);
        // Queued behind the start animation on the same track, so the loop takes over when that
        // one ends, without a timer of its own.
        effect->AddAnimation(0, LoopAnimation, true);
    }
    // Drops a reveal still pending from an earlier Set, which would otherwise cut the new charge
    // short and run the reveal twice.
    CancelInvoke("ChuXian");
    Invoke("ChuXian", ChargeSeconds, [this] { ChuXian(); });
}

// Adds an entry for each of the three own skills whose unlock quality equals the quality just
// reached. With unlock qualities 2, 4 and 4 and a weapon now at 4, the second and third are added;
// the first was unlocked earlier and is left out.
void DuanZhaoSuccessModal::AddNewSkills(const WeaponInst& weapon) {
    eng::GameObject* list = Child("NewSkillList");
    if (!list) return;
    const cfg::CfgWeapon& row = weapon.Weapon();
    const std::string skills[] = {row.Skill1, row.Skill2, row.Skill3};
    const int qualities[] = {row.Skill1quality, row.Skill2quality, row.Skill3quality};
    for (int n = 0; n < 3; ++n) {
        if (qualities[n] != weapon.Quality) continue;
        eng::GameObject* item = eng::Templates::Instantiate(EquipDetBaseModal::JingHeItemPath, &list->GetTransform());
        if (!item) {
            eng::Log::Error(std::string("DuanZhaoSuccessModal: the template \"") + EquipDetBaseModal::JingHeItemPath +
                            "\" cannot be instantiated");
            // The remaining skills use the same template, so trying them after a failure would
            // only repeat the error.
            return;
        }
        auto child = [item](const char* path) {
            eng::Transform* t = item->GetTransform().TryFind(path);
            return t ? t->GetGameObject() : nullptr;
        };
        // The template is the one used for crystal sockets in the detail modal, so its
        // empty-socket icon and unequip button have to be hidden for a skill.
        st::Show(child("IconNo"), false);
        st::Show(child("New"), true);
        st::Show(child("Icon"), true);
        if (eng::GameObject* icon = child("Icon"))
            if (auto* image = icon->GetComponent<eng::Image>())
                image->SetSprite(GameUtils::JingShiZhuanShuIconPath(qualities[n]));
        st::Show(child("Text"), true);
        st::SetId(child("Text"), skills[n]);
        st::Show(child("UnEquipBtn"), false);
        st::Show(child("ZhuanShu"), true);
    }
}

void DuanZhaoSuccessModal::ChuXian() {
    Base::Util::AudioManager::StopAudioEffect(ChargeSound);
    Base::UI::UiSound::Play(DoneSound, false);
    st::Show(Child("Title"), true);
    if (eng::GameObject* icon = Child("Icon")) {
        icon->SetActive(true);
        icon->GetTransform().SetLocalScale(eng::Vector3::One() * PopFrom);
        eng::Handle<eng::GameObject> weak(icon);
        // Grows the icon from 0.1 to 2 times its size; OutBack shoots slightly past 2 before
        // settling there.
        eng::TweenPtr pop = eng::Tweens::Scale(icon, PopTo, PopSeconds)->SetEase(eng::Ease::OutBack);
        // Bobbing waits for the pop to end, and the handle covers an icon destroyed in between.
        pop->OnComplete([this, weak] {
            if (eng::GameObject* go = weak.Get()) Bob(*go);
        });
        ManageTween(pop);
    }
    st::Show(Child("LevelUpList"), true);
    // With no new skills the list stays hidden, as Set left it.
    if (eng::GameObject* list = Child("NewSkillList"); list && list->GetTransform().ChildCount() > 0) {
        list->SetActive(true);
        for (int i = 0; i < list->GetTransform().ChildCount(); ++i) {
            eng::GameObject* entry = list->GetTransform().GetChild(i)->GetGameObject();
            // A child already marked for destruction can still be in the list and must not get a
            // tween.
            if (entry->IsDestroying()) continue;
            auto* group = entry->GetComponent<eng::CanvasGroup>();
            // One group per entry lets a single alpha fade its icon and texts together. It starts
            // at 0 so the entry does not flash up at full strength.
            if (!group) group = entry->AddComponent<eng::CanvasGroup>();
            group->Alpha = 0;
            ManageTween(eng::UiTweens::FadeTo(*group, 1, FadeSeconds)->SetEase(eng::Ease::Linear));
        }
    }
    SlideCells();
}

// Drops the icon by 20 and moves it back to its place, then repeats that back and forth without
// end. An icon at height 100 swings between 80 and 100, one second each way.
void DuanZhaoSuccessModal::Bob(eng::GameObject& icon) {
    auto* rect = eng::RectTransform::Of(icon);
    if (!rect) return;
    const eng::Vector2 place = rect->AnchoredPosition();
    rect->SetAnchoredPosition({place.X, place.Y - BobDepth});
    ManageTween(eng::UiTweens::AnchorPosY(*rect, place.Y, BobSeconds)
                    ->SetEase(eng::Ease::Linear)
                    ->SetLoops(-1, eng::LoopType::Yoyo));
}

// Slides the cells in by column: both old values, then both arrows, then both new values. Three
// steps of 0.2 s make 0.6 s.
void DuanZhaoSuccessModal::SlideCells() {
    const std::string cells = std::string(CellsPath) + "/";
    auto seq = eng::Tweens::NewSequence();
    for (const char* cell : {"Value1", "Arrow", "Value2"}) {
        bool first = true;
        for (const char* row : {"1/", "2/"}) {
            eng::GameObject* go = Child(cells + row + cell);
            auto* rect = go ? eng::RectTransform::Of(*go) : nullptr;
            if (!rect) continue;
            const eng::Vector2 place = rect->AnchoredPosition();
            // Every cell is moved out at once, not when its turn comes, so later columns do not
            // sit in place early. A cell at x 40 waits at -460 and returns to 40.
            rect->SetAnchoredPosition({place.X - SlideDistance, place.Y});
            eng::TweenPtr back = eng::UiTweens::AnchorPosX(*rect, place.X, SlideSeconds);
            if (first)
                seq->Append(back);
            else
                seq->Join(back);
            // Cleared only after a cell was found: if row 1 lacks it, row 2's cell is appended as
            // the column's first instead of joining the previous column.
            first = false;
        }
    }
    seq->OnComplete([this] {
        st::Show(Child("Tip"), true);
        _isAnimFinish = true;
    });
    ManageTween(seq);
}

}  // namespace GM
