#pragma once
// The hero tab and the crystal modals on the real main screen, templates and tables: crystals put into
// the bag or socketed, a crystal row changed for one scope, and the hero tab shown by its bottom button.
#include <memory>
#include <string>
#include <vector>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgJingShi.h"
#include "Main/UI/RoleTabPanel.h"
#include "Save/EquipInst.h"
#include "Save/JingShiInst.h"
#include "engine/ui/Image.h"
#include "game/itemscreens/ItemScreensFixture.h"

namespace rolescreens {

class RoleScreensTest : public itemscreens::ItemScreensTest {
protected:
    // A crystal appended to the bag (not new, with an id).
    static JingShiInstPtr Bag(int dataId, int quality, bool locked = false) {
        auto c = std::make_shared<JingShiInst>(dataId, quality);
        Record().AddJingShis({c});
        c->isNew = false;
        c->IsLock = locked;
        return c;
    }
    // n crystals of one kind and quality in the bag.
    static std::vector<JingShiInstPtr> BagMany(int dataId, int quality, int n) {
        std::vector<JingShiInstPtr> out;
        for (int i = 0; i < n; ++i) out.push_back(Bag(dataId, quality));
        return out;
    }
    // A crystal socketed in the item of its type under the active loadout.
    static JingShiInstPtr Socket(int dataId, int quality) {
        JingShiInstPtr c = Bag(dataId, quality);
        EXPECT_TRUE(Record().EquipJingShi(c)) << dataId;
        return c;
    }
    static int Type(const JingShiInstPtr& c) { return c->Data().EquipType; }
    static int InBag(const JingShiInstPtr& c) {
        const auto& bag = Record().JingShiInsts;
        return static_cast<int>(std::count(bag.begin(), bag.end(), c));
    }
    // The crystal rows changed for one scope (the loaded tables stay for the whole program).
    class RowsChange {
    public:
        RowsChange() = default;
        ~RowsChange() {
            for (auto& [row, was] : _rows) *row = was;
        }
        RowsChange(const RowsChange&) = delete;
        RowsChange& operator=(const RowsChange&) = delete;
        cfg::CfgJingShi& operator[](int id) {
            auto& row = const_cast<cfg::CfgJingShi&>(Base::Util::TablesUtil::Tables().TbJingShi().Get(id));
            _rows.emplace_back(&row, row);
            return row;
        }

    private:
        std::vector<std::pair<cfg::CfgJingShi*, cfg::CfgJingShi>> _rows;
    };

    GM::RoleTabPanel* ShowTab() {
        if (!Click("Match/MainPanel/Bottom/RoleBtn")) return nullptr;
        Frames(1);
        eng::GameObject* content = At("Match/MainPanel/RoleTab/Content");
        return content && content->ActiveInHierarchy() ? content->GetComponent<GM::RoleTabPanel>() : nullptr;
    }
    static std::string Sprite(eng::GameObject* go) {
        auto* image = go ? go->GetComponent<eng::Image>() : nullptr;
        return image ? image->SpritePath() : "<no image>";
    }
};

}  // namespace rolescreens
