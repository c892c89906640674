/*
 * Runs the boss reward from the weighted pool to the applied prizes. Open waits for a running
 * skill offer, then Set builds the pool, hands it to the reels and pauses the battle. Stop, from
 * the button or the timer, draws every result at once and grants the materials; the reels then
 * land one after another only to show them, each reporting to CheckStop. Skill upgrades wait until
 * Collect, and OnDestroy lets the battle go on.
 */
#include "Main/UI/BossRewardModal.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/Tables.h"
#include "Main/Common/AudioManager.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/UI/AutoLoopScroll.h"
#include "Main/UI/BossRewardScrollView.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GM {

using Audio = Base::Util::AudioManager;
using Main::Fight::BattleState;
using Main::Fight::FightManager;

namespace {

constexpr float GetItemMaterialWidth = 130;

// Inside a battle the gold amount and the draws use the battle's own generator, so they also
// advance its sequence.
eng::Random& DrawRandom() {
    if (BattleState* fm = BattleState::Current()) return fm->Random();
    return eng::Random::Shared();
}

eng::GameObject* ChildOf(eng::GameObject* go, const std::string& path) {
    if (!go) return nullptr;
    eng::Transform* t = go->GetTransform().TryFind(path);
    return t ? t->GetGameObject() : nullptr;
}

void Active(eng::GameObject* go, const std::string& path, bool on) {
    if (eng::GameObject* child = ChildOf(go, path)) child->SetActive(on);
}

eng::Image* ImageAt(eng::GameObject* go, const std::string& path) {
    eng::GameObject* child = ChildOf(go, path);
    return child ? child->GetComponent<eng::Image>() : nullptr;
}

// A translated label receives the text id; a plain text only gets the words as resolved at this
// moment.
void Label(eng::GameObject* go, const std::string& path, const std::string& textId) {
    eng::GameObject* child = ChildOf(go, path);
    if (!child) return;
    if (auto* label = child->GetComponent<Base::Util::i18n::I18NTextMeshProUGUI>())
        label->SetID(textId);
    else if (auto* text = child->GetComponent<eng::Text>())
        text->SetText(Base::Util::i18n::I18NTranslation::FormatText(textId));
}

// The index in candidates drawn by weight: r in [0, 1] times the total, the first entry whose weight
// exceeds what is left of r; none (size) when the list is empty or the walk runs out.
size_t DrawByWeight(const std::vector<BossRewardInst>& pool, const std::vector<size_t>& candidates,
                    eng::Random& random) {
    float total = 0;
    // Only the remaining candidates are summed, so the weights need not add up to 1 and a removed
    // entry's share passes to the rest. With weights 1, 3 and 6 and a roll of 0.35, r is 3.5; the
    // first leaves 2.5, and the second, 3, exceeds it.
    for (size_t i : candidates) total += pool[i].Prob;
    float r = random.Range(0.0f, 1.0f) * total;
    for (size_t k = 0; k < candidates.size(); ++k) {
        const float w = pool[candidates[k]].Prob;
        // The strict comparison keeps an entry of weight 0 from being drawn. A roll of exactly 1
        // can use up all entries and then draws none.
        if (w > r) return k;
        r -= w;
    }
    return candidates.size();
}

// Read from the template's children on each call, in their order, so adding a reel there changes
// the number of draws.
std::vector<eng::GameObject*> Reels(const BossRewardModal& modal) {
    std::vector<eng::GameObject*> reels;
    if (eng::GameObject* content = modal.Child("Chou/Content"))
        for (int i = 0; i < content->GetTransform().ChildCount(); ++i)
            reels.push_back(content->GetTransform().GetChild(i)->GetGameObject());
    return reels;
}

}  // namespace

BossRewardModal* BossRewardModal::Show(const cfg::CfgLevel& level, std::function<void(const Goods&)> onReward) {
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    if (!canvas) {
        eng::Log::Error(std::string("no screen manager to open ") + TemplatePath);
        return nullptr;
    }
    eng::GameObject* go = canvas->ShowModal(TemplatePath);
    auto* modal = go ? go->GetComponent<BossRewardModal>() : nullptr;
    if (modal) modal->Set(level, std::move(onReward));
    return modal;
}

namespace {
// Keeps only the address of the level, which must stay valid through the wait.
eng::Routine OpenAfterOffer(const cfg::CfgLevel* level, std::function<void(const Goods&)> onReward) {
    while (BattleState* fm = BattleState::Current()) {
        if (!fm->IsShowingChooseSkill()) break;
        co_await eng::WaitFrame{};
    }
    // The battle may have ended during the wait; then nothing opens and onReward is dropped.
    if (BattleState::Current()) BossRewardModal::Show(*level, std::move(onReward));
}
}  // namespace

void BossRewardModal::Open(const cfg::CfgLevel& level, std::function<void(const Goods&)> onReward) {
    BattleState* fm = BattleState::Current();
    if (fm && fm->IsShowingChooseSkill()) {
        // The battle hosts the coroutine, since no modal exists yet.
        fm->StartCoroutine(OpenAfterOffer(&level, std::move(onReward)));
        return;
    }
    Show(level, std::move(onReward));
}

int BossRewardModal::ReelCount() const { return static_cast<int>(Reels(*this).size()); }

void BossRewardModal::Awake() {
    eng::Handle<BossRewardModal> self(this);
    AddEventListener("Close")->OnClick.AddListener([self](eng::GameObject*, eng::PointerEventData&) {
        if (BossRewardModal* m = self.Get()) m->Collect();
    });
    AddEventListener("Chou/StopBtn")->OnClick.AddListener([self](eng::GameObject*, eng::PointerEventData&) {
        if (BossRewardModal* m = self.Get()) m->Stop();
    });
}

void BossRewardModal::Start() {
    // Hidden until CheckStop has counted every reel.
    if (eng::GameObject* leave = Child("Chou/LeaveBtn")) leave->SetActive(false);
}

void BossRewardModal::OnDestroy() {
    BaseUi::OnDestroy();
    Audio::StopAudioEffect(SpinSound);
    // Resumes only if this modal holds the pause, so the battle is released however the modal is
    // destroyed.
    if (_held)
        if (BattleState* fm = BattleState::Current()) fm->Resume(PauseSource);
    _held = false;
}

// ---- The pool and the spin ----

void BossRewardModal::Set(const cfg::CfgLevel& level, std::function<void(const Goods&)> onReward) {
    _onReward = std::move(onReward);
    if (eng::GameObject* list = Child("List/Viewport/Content")) ClearChild(list);
    BattleState* fm = BattleState::Current();
    eng::Random& random = DrawRandom();
    std::vector<BossRewardInst> pool;
    for (const cfg::CfgBossReward& row : Base::Util::TablesUtil::Tables().TbBossReward().DataList()) {
        // A negative weight drops the row. A weight of 0 keeps it in the pool, though it is never
        // drawn.
        if (row.Prob < 0) continue;
        // Material id 0 stands for the battle's skills, which share the row's weight evenly: 0.3
        // over 6 skills gives 0.05 each. Without a battle or without skills the row is left out.
        if (row.MaterialId == 0) {
            if (!fm || fm->SkillChooseInfos.empty()) continue;
            const float share = row.Prob / static_cast<float>(fm->SkillChooseInfos.size());
            for (const auto& [id, info] : fm->SkillChooseInfos) pool.emplace_back(id, share);
        } else if (row.MaterialId == MaterialInst::ID_JinBi) {
            const float gold = static_cast<float>(level.Jinbi);
            // Between 20% and 40% of the level's gold, rounded to a whole number: 1000 gives 200
            // to 400. It is rolled once here, so every reel offers the same amount.
            const float n = random.Range(0.2f * gold, 0.4f * gold);
            pool.emplace_back(MaterialInst::ID_JinBi, static_cast<int>(std::nearbyint(n)), row.Prob);
        } else {
            pool.emplace_back(row.MaterialId, row.Num, row.Prob);
        }
    }
    _rewardInsts = pool;
    // Each reel gets the full pool in the same order, so an index into _rewardInsts also names the
    // entry on any reel.
    for (eng::GameObject* reel : Reels(*this)) {
        if (auto* view = reel->GetComponent<BossRewardScrollView>()) view->UpdateData(_rewardInsts);
        if (auto* loop = reel->GetComponent<AutoLoopScroll>()) loop->StartScroll(static_cast<int>(pool.size()), random);
    }
    // The flag keeps a second Set from pausing again, as OnDestroy resumes only once.
    if (fm && !_held) {
        fm->Pause(PauseSource);
        _held = true;
    }
    Audio::PlayAudioEffect(SpinSound, true);
    StartCoroutine(AutoStop(eng::Handle<BossRewardModal>(this)));
}

// Measured in unscaled time, so the time scale does not stretch the wait. If the button was
// pressed earlier, the late Stop returns at once.
eng::Routine BossRewardModal::AutoStop(eng::Handle<BossRewardModal> self) {
    const double start = eng::Time::UnscaledTime();
    while (true) {
        co_await eng::WaitFrame{};
        BossRewardModal* modal = self.Get();
        if (!modal) co_return;
        if (eng::Time::UnscaledTime() - start >= AutoStopSeconds) {
            modal->Stop();
            co_return;
        }
    }
}

// ---- The draw ----

void BossRewardModal::Stop() {
    // The button and the timer can both arrive here; only the first may draw, or the prizes would
    // be granted twice.
    if (_isStoping) return;
    Audio::StopAudioEffect(SpinSound);
    _isStoping = true;
    BattleState* fm = BattleState::Current();
    eng::Random& random = DrawRandom();
    std::vector<int> taken;
    // Shared by all reels: a skill without upgrades left is gone for the later reels too.
    // Materials are never removed, so two reels may land on the same one.
    std::vector<size_t> candidates;
    for (size_t i = 0; i < _rewardInsts.size(); ++i) candidates.push_back(i);
    eng::Handle<BossRewardModal> self(this);
    auto checkStop = [self] {
        if (BossRewardModal* m = self.Get()) m->CheckStop();
    };
    const std::vector<eng::GameObject*> reels = Reels(*this);
    for (size_t reel = 0; reel < reels.size(); ++reel) {
        auto* loop = reels[reel]->GetComponent<AutoLoopScroll>();
        size_t drawn = _rewardInsts.size();
        while (true) {
            // Each pass either settles the reel or removes one candidate, so the loop ends.
            const size_t k = DrawByWeight(_rewardInsts, candidates, random);
            if (k >= candidates.size()) break;
            BossRewardInst& e = _rewardInsts[candidates[k]];
            if (e.SkillId <= 0) {
                drawn = candidates[k];
                break;
            }
            std::vector<int> ids;
            // Upgrades already taken by an earlier reel are left out, so the same one is not won
            // twice. Without a battle the list stays empty and the skill is removed.
            if (Main::Fight::SkillChooseInfo* info = fm ? fm->SkillChooseInfo(e.SkillId) : nullptr)
                for (int id : info->CanChooseSubSkillIds())
                    if (std::find(taken.begin(), taken.end(), id) == taken.end()) ids.push_back(id);
            if (!ids.empty()) {
                e.SubSkillId = ids[static_cast<size_t>(random.Range(0, static_cast<int>(ids.size())))];
                taken.push_back(e.SubSkillId);
                drawn = candidates[k];
                break;
            }
            // No upgrade left for this skill at this stop: drawn again without it.
            candidates.erase(candidates.begin() + static_cast<long>(k));
        }
        if (drawn >= _rewardInsts.size()) {
            // Nothing could be drawn: the reel still lands, at position 1, and reports its stop,
            // or the count in CheckStop would never be reached.
            if (loop) loop->StopTo(1, checkStop, 0);
            continue;
        }
        // Stored as a copy, because a later reel may draw the same skill and overwrite SubSkillId
        // in the pool entry.
        _genRewardInsts.push_back(_rewardInsts[drawn]);
        // The stop position is the pool index plus one, so index 4 stops at 5, and the last index
        // gives the entry count, which the reel wraps to 0. The delay grows with the reel: the
        // first lands without delay, the third after two steps.
        if (loop) loop->StopTo(static_cast<int>(drawn) + 1, checkStop, StopStepSeconds * static_cast<float>(reel));
    }
    // Granted before any reel has landed, so leaving early does not cost the materials.
    GrantDrawn();
}

// Handles the results without an upgrade; those with a SubSkillId are left to Collect. If all are
// upgrades, nothing is saved and onReward is not called.
void BossRewardModal::GrantDrawn() {
    std::vector<MaterialInst> materials;
    for (const BossRewardInst& result : _genRewardInsts)
        if (result.SubSkillId <= 0) materials.emplace_back(result.MaterialId, result.Num);
    if (materials.empty()) return;
    // Granted and saved once, at the draw; the mode lists copies and grants nothing again.
    _granted = MaterialInst::Format(materials);
    GameRuntimeData& player = GameRuntimeData::Instance();
    player.AddMaterials(_granted.MaterialInsts);
    player.AddJingShis(_granted.JingShiInsts);
    player.OpSave();
    if (_onReward) _onReward(_granted);
}

// Runs once per landed reel. The nth landing rebuilds the list with the first n results, so prizes
// appear in step with the reels although all are already drawn.
void BossRewardModal::CheckStop() {
    Audio::PlayAudioEffect(StopSound, true);
    ++_stopCount;
    // Every reel has landed (the template's reel count, so none can hold the battle for ever).
    if (_stopCount >= ReelCount()) {
        if (eng::GameObject* leave = Child("Chou/LeaveBtn")) leave->SetActive(true);
        if (eng::GameObject* close = Child("Close")) close->SetActive(true);
    }
    eng::GameObject* list = Child("List/Viewport/Content");
    if (!list) return;
    ClearChild(list);
    // A reel that drew nothing counts as a landing but has no result: 3 landings with 2 results
    // show 2 items.
    const size_t shown = std::min(static_cast<size_t>(_stopCount), _genRewardInsts.size());
    for (size_t i = 0; i < shown; ++i) {
        eng::GameObject* item = eng::Templates::Instantiate(GetItemPath, &list->GetTransform());
        if (!item) {
            eng::Log::Error(std::string("BossRewardModal: the result item \"") + GetItemPath + "\" cannot be made");
            return;
        }
        FillGetItem(*item, _genRewardInsts[i]);
    }
}

// Switches on one of the item's three parts, material, weapon or skill, and switches the other two
// off, so the template's own state does not matter.
void BossRewardModal::FillGetItem(eng::GameObject& item, const BossRewardInst& result) {
    const auto& tables = Base::Util::TablesUtil::Tables();
    if (result.SkillId <= 0) {
        Active(&item, "Skill", false);
        Active(&item, "Weapon", false);
        Active(&item, "Material", true);
        if (eng::Image* image = ImageAt(&item, "Material/Image")) {
            image->SetSprite(GameUtils::LoadMaterialSprite(result.MaterialId));
            MyUtil::ImageFitParent(*image, GetItemMaterialWidth);
        }
        if (eng::GameObject* value = ChildOf(&item, "Material/Image/Num/Value"))
            if (auto* text = value->GetComponent<eng::Text>()) text->SetText(std::to_string(result.Num));
        // Without a table row the name and description keep the template's content.
        if (const cfg::CfgMaterial* row = tables.TbMaterial().GetOrDefault(result.MaterialId)) {
            Label(&item, "Name", row->Name);
            Label(&item, "Desc", row->Desc);
        }
        const bool junk = result.MaterialId == JunkMaterialId;
        Active(&item, "NoUseBg", junk);
        Active(&item, "MaterialBg", !junk);
        return;
    }
    Active(&item, "Material", false);
    // This one skill id is shown as a weapon, its picture named after the id from
    // BossRewardWeaponId: 12 would load "Weapon/12skill".
    if (result.SkillId == 14000) {
        Active(&item, "Weapon", true);
        Active(&item, "Skill", false);
        if (eng::Image* image = ImageAt(&item, "Weapon/Image")) {
            image->SetSprite("Weapon/" + std::to_string(BossRewardWeaponId()) + "skill");
            image->SetNativeSize();
        }
    } else {
        Active(&item, "Weapon", false);
        Active(&item, "Skill", true);
        if (eng::Image* image = ImageAt(&item, "Skill/Image"))
            image->SetSprite("Skill/" + std::to_string(result.SkillId));
    }
    // The picture belongs to the skill, but name and description come from the upgrade that was
    // drawn.
    if (const cfg::CfgSkill* row = tables.TbSkill().GetOrDefault(result.SubSkillId)) {
        Label(&item, "Name", row->Name);
        Label(&item, "Desc", row->Desc);
    }
}

// ---- Collecting ----

void BossRewardModal::Collect() {
    // Does nothing before the draw, and a second press cannot apply the upgrades again. It asks
    // for the draw, not for the reels to have landed.
    if (!_isStoping || _collected) return;
    _collected = true;
    if (BattleState* fm = BattleState::Current())
        for (const BossRewardInst& result : _genRewardInsts)
            if (result.SubSkillId > 0) fm->ChooseSkill(result.SubSkillId, 0);
    // Closing comes last, so the upgrades are chosen before OnDestroy resumes the battle.
    if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal(GetGameObject());
}

}  // namespace GM
