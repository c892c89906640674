// Checks of table rows that involve more than one column.
#include "Gen/CfgLevel.h"
#include "Gen/CfgTask.h"

namespace cfg {

// Ids and counts of a wave pair up by position, so both lists need the same length: three ids with
// two counts in wave 5 fail as level5_monster_num.
void CfgLevel::CheckRow(const CfgLevel& row, const RowReader& in) {
    for (int n = 1; n <= 20; ++n) {
        std::string ids = "Level" + std::to_string(n) + "MonsterId";
        std::string nums = "Level" + std::to_string(n) + "MonsterNum";
        // The dereference relies on the row having both string fields for waves 1 to 20.
        size_t idCount = NumberText::Split(*row.StringField(ids), NumberText::WideComma).size();
        size_t numCount = NumberText::Split(*row.StringField(nums), NumberText::WideComma).size();
        if (idCount != numCount) {
            in.Fail("level" + std::to_string(n) + "_monster_num",
                    std::to_string(numCount) + " counts for " + std::to_string(idCount) + " zombie ids");
        }
    }
}

// Amounts belong to material ids by index, one for each.
void CfgTask::CheckRow(const CfgTask& row, const RowReader& in) {
    if (row.MaterialId.size() != row.MaterialNum.size()) {
        in.Fail("material_num", std::to_string(row.MaterialNum.size()) + " amounts for " +
                                    std::to_string(row.MaterialId.size()) + " material ids");
    }
}

}  // namespace cfg
