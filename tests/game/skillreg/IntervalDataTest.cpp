// A skill row whose objects hit again at its damage interval needs an interval above 0 before any battle.
#include <gtest/gtest.h>

#include "support/BrokenCopy.h"

namespace {

using namespace brokencopy;

TEST(SkillIntervalData, ARepeatingRowWithoutAPositiveIntervalIsRefused) {
    for (auto [id, text] : std::vector<std::pair<int, const char*>>{{4010, "0"}, {12000, "-0.5"}, {15000, ""}}) {
        cfg::Tables tables =
            LoadWith("common_tbskill", [&](json& d) { RowWhere(d, "Id", id)["damage_interval"] = text; });
        const std::string faults = AllFaults(tables);
        EXPECT_NE(faults.find("(Id " + std::to_string(id) + "): damage_interval \"" + text + "\" must be above 0"),
                  std::string::npos)
            << faults;
    }
    cfg::Tables other = LoadWith("common_tbskill", [](json& d) { RowWhere(d, "Id", 1000)["damage_interval"] = "0"; });
    EXPECT_EQ(AllFaults(other), "") << "a row no family repeats by";
}

}  // namespace
