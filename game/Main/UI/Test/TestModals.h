#pragma once
// Development modals for a running battle: give the hero a skill with all its sub-skills, or spawn one
// zombie, by the id typed in "Content/Input". Each holds the battle with a pause source of its own while it
// is open. They exist only in development builds; no screen opens them.
#ifdef HOLDOUT_DEV_BUILD
#include <optional>
#include <string>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace GM {

class TestModalBase : public Base::UI::BaseUi {
public:
    static constexpr Base::UI::UiBinding Bindings[] = {{"Content/Input", Base::UI::UiKind::Object},
                                                       {"Content/OkBtn", Base::UI::UiKind::Button}};
    static constexpr const char* PauseSource = "TestModal";
    // The input read as a whole integer, or nothing.
    std::optional<int> InputId() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The confirm with a whole-number id; true closes the modal.
    virtual bool Apply(int id) = 0;

private:
    bool _held = false;
};

class TestSkillModal : public TestModalBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/TestSkillModal";

protected:
    // Chooses the row's main skill when the battle has none of it, then every sub-skill not yet chosen.
    bool Apply(int id) override;
};

class TestZombieModal : public TestModalBase {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/TestZombieModal";

protected:
    // One zombie of the id at the hero's battle level, y in [10, 12].
    bool Apply(int id) override;
};

// Registers the two modals under their class names.
void RegisterTestModals();

}  // namespace GM
#endif
