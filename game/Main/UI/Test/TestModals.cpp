/*
 * Applies a typed id to the running battle, in development builds only. The base class wires the
 * confirm button, parses the input, pauses the battle and closes the modal, while each subclass
 * supplies Apply. When Apply returns false the modal stays open for another try.
 */
#ifdef HOLDOUT_DEV_BUILD
#include "Main/UI/Test/TestModals.h"

#include <charconv>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/Tables.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Utils/FightUtils.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace GM {

using Main::Fight::BattleState;
using Main::Fight::FightManager;

std::optional<int> TestModalBase::InputId() const {
    eng::GameObject* go = Child("Content/Input");
    if (!go) return std::nullopt;
    std::string text;
    // An input field takes precedence; a plain text on the same object serves when there is none.
    if (auto* input = go->GetComponent<eng::InputField>())
        text = input->GetText();
    else if (auto* t = go->GetComponent<eng::Text>())
        text = t->GetText();
    int id = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, id);
    // The parse must consume the whole text. "12" gives 12 and "-3" gives -3, while "12a", " 12",
    // "+12", an empty text and a number too large for int all give nothing.
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return id;
}

void TestModalBase::Awake() {
    eng::Handle<TestModalBase> self(this);
    AddEventListener("Content/OkBtn")->OnClick.AddListener([self](eng::GameObject*, eng::PointerEventData&) {
        TestModalBase* modal = self.Get();
        if (!modal) return;
        // Not a whole number: the modal stays open.
        const std::optional<int> id = modal->InputId();
        if (!id || !modal->Apply(*id)) return;
        if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal(modal->GetGameObject());
    });
}

void TestModalBase::Start() {
    if (BattleState* fm = BattleState::Current()) {
        fm->Pause(PauseSource);
        // Remembers that this modal took the pause. One opened without a battle therefore releases
        // nothing on closing, even if a battle has started since.
        _held = true;
    }
}

void TestModalBase::OnDestroy() {
    BaseUi::OnDestroy();
    if (_held)
        if (BattleState* fm = BattleState::Current()) fm->Resume(PauseSource);
    _held = false;
}

bool TestSkillModal::Apply(int id) {
    BattleState* fm = BattleState::Current();
    const cfg::CfgSkill* row = Base::Util::TablesUtil::Tables().TbSkill().GetOrDefault(id);
    if (!fm || !row) {
        eng::Log::Warning("TestSkillModal: no battle or no skill " + std::to_string(id));
        return false;
    }
    // The typed id may belong to a sub-skill, because its row's MainId is what gets chosen. The
    // main skill comes first: the sub-skills are read from its choose info, which is looked up
    // again after the choice.
    if (!fm->SkillChooseInfo(row->MainId)) fm->ChooseSkill(row->MainId, 0);
    if (Main::Fight::SkillChooseInfo* info = fm->SkillChooseInfo(row->MainId))
        for (const cfg::CfgSkill* sub : info->SubSkills())
            if (sub && !info->isChoose(sub->Id)) fm->ChooseSkill(sub->Id, 0);
    return true;
}

bool TestZombieModal::Apply(int id) {
    BattleState* fm = BattleState::Current();
    if (!fm) {
        eng::Log::Warning("TestZombieModal: no battle");
        return false;
    }
    Main::Fight::FightUtils::GenZombie(id, 1, fm->RoleLevel(), 10, 12);
    return true;
}

void RegisterTestModals() {
    eng::ComponentRegistry::Register<TestSkillModal>("TestSkillModal");
    eng::ComponentRegistry::Register<TestZombieModal>("TestZombieModal");
}

}  // namespace GM
#endif
