#pragma once
// The item detail, forging and weapon tab screens on the real main screen, templates and tables: helpers
// to own weapons at a given step, read the top modal, a translated text's id and suffix, and the saved
// file as text.
#include <memory>
#include <string>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgWeapon.h"
#include "Save/GameRuntimeData.h"
#include "Save/WeaponInst.h"
#include "engine/io/SaveFile.h"
#include "game/screens/ScreensFixture.h"

namespace itemscreens {

class ItemScreensTest : public screens::ScreensTest {
protected:
    // An owned weapon at that step (added when the record lacks it).
    static WeaponInstPtr Own(int id, int quality, int star = 0, int level = 0) {
        Record().WeaponUnlock(id);
        WeaponInstPtr w = Record().Weapon(id);
        w->IsNew = false;
        w->Quality = quality;
        w->QualityStar = star;
        w->Level = level;
        return w;
    }
    // A weapon row changed for one scope; the loaded tables stay for the whole program.
    class RowChange {
    public:
        explicit RowChange(int id)
            : _row(const_cast<cfg::CfgWeapon&>(Base::Util::TablesUtil::Tables().TbWeapon().Get(id))), _was(_row) {}
        ~RowChange() { _row = _was; }
        RowChange(const RowChange&) = delete;
        RowChange& operator=(const RowChange&) = delete;
        cfg::CfgWeapon* operator->() { return &_row; }

    private:
        cfg::CfgWeapon& _row;
        cfg::CfgWeapon _was;
    };
    // The save file as written, after the background writer finished.
    static std::string SavedText() {
        eng::SaveFile::Flush();
        return eng::SaveFile::ReadText(GameRuntimeData::SaveId).value_or("<no save>");
    }
    static std::string IdOf(eng::GameObject* go) {
        auto* i18n = I18n(go);
        return i18n ? i18n->ID() : "<no translated text>";
    }
    static std::string SuffixOf(eng::GameObject* go) {
        auto* i18n = I18n(go);
        return i18n ? i18n->Suffix() : "<no translated text>";
    }
    static bool Shown(eng::GameObject* go) { return go && go->ActiveSelf(); }
    static int Children(eng::GameObject* go) { return go ? go->GetTransform().ChildCount() : -1; }
    static eng::GameObject* ChildAt(eng::GameObject* go, int i) {
        return go->GetTransform().GetChild(i)->GetGameObject();
    }
    static eng::GameObject* Under(eng::GameObject* go, const std::string& path) {
        eng::Transform* t = go ? go->GetTransform().TryFind(path) : nullptr;
        return t ? t->GetGameObject() : nullptr;
    }
    void CloseTop() {
        Canvas().CloseModal();
        Frames(1);
    }
};

}  // namespace itemscreens
