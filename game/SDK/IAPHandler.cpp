/*
 * Turns a bought integer id into changes on the shared save record. BuyFinish picks one case,
 * changes the record in memory and then saves it; a case whose goods were already granted returns
 * without saving. Cases that grant a list of items pass that same list to the screens after the
 * save, so the dialog shows what was added.
 */
#include "SDK/IAPHandler.h"

#include "Base/Util/TablesUtil.h"
#include "Main/GameApp.h"
#include "Save/GameRuntimeData.h"
#include "engine/log/Log.h"

namespace GM {

namespace {

void Show(const std::vector<MaterialInst>& items) {
    // Calling an empty std::function throws, so granting with no screen attached must skip the
    // display.
    if (IAPHandler::ShowGranted) IAPHandler::ShowGranted(items);
}

}  // namespace

void IAPHandler::PrivilegeCardEnd() {
    GameRuntimeData::Instance().OpSave();
    GameRuntimeData::OnTiLiChange();
}

void IAPHandler::BuyFinish(int id) {
    auto& data = GameRuntimeData::Instance();
    const int64_t now = GameApp::NowTime();
    switch (id) {
        case 7:
            if (data.CheckYueKa2Level() != 0) return;
            data.YueKa2Level = 1;
            data.MapKeyToBuyTime[GameRuntimeData::BuyTimeYueKa2] = now;
            data.SaoDangRemainNum += 3;
            PrivilegeCardEnd();
            return;
        case 8: {
            auto list = GameRuntimeData::YuekaRewardsFormat();
            list.emplace_back(MaterialInst::ID_ZuanShi, 300);
            data.MapKeyToBuyTime[GameRuntimeData::BuyTimeYueKa1] = now;
            data.YueKaLastReceiveTime = now;
            data.AddMaterials(list);
            data.OpSave();
            Show(list);
            return;
        }
        case 9:
            data.JiJin2IsUnlock = true;
            data.OpSave();
            return;
        case 10:
            data.JiJin3IsUnlock = true;
            data.OpSave();
            return;
        case 11:
            data.SignSeniorIsUnlock = true;
            data.OpSave();
            return;
        case 12: {
            if (data.IsShouConged) {
                eng::Log::Warning("BuyFinish(12): the first gift was already granted");
                return;
            }
            std::vector<MaterialInst> list{{MaterialInst::WeaponIDStart + 4, 1}};
            if (const auto* row = Base::Util::TablesUtil::Tables().TbLiBao().GetOrDefault(1)) {
                // Each material is an id and count pair; a shorter one is skipped. With no table
                // row the list holds just the weapon.
                if (row->Material2.size() >= 2) list.emplace_back(row->Material2[0], row->Material2[1]);
                if (row->Material3.size() >= 2) list.emplace_back(row->Material3[0], row->Material3[1]);
            }
            // Set before OpSave so that one save holds both the flag and the items.
            data.IsShouConged = true;
            data.AddMaterials(list);
            data.OpSave();
            Show(list);
            return;
        }
        case 14:
        case 15:
        case 16:
        case 17:
        case 18:
        case 19:
            data.WeaponUnlock(id - 5);  // weapons 9 to 14
            data.OpSave();
            return;
        case 20: {
            int level = data.CheckYueKa2Level();
            if (level > 1) return;
            // From level 0 this grants level 1 first, so the remaining count rises by 3 + 2 = 5 in
            // total; from level 1 it rises by 2.
            if (level == 0) BuyFinish(7);
            data.MapKeyToBuyTime[GameRuntimeData::BuyTimeYueKa2] = now;
            data.SaoDangRemainNum += 2;
            data.YueKa2Level = 2;
            PrivilegeCardEnd();
            return;
        }
        default: return;
    }
}

}  // namespace GM
