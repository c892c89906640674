// A crystal group's summed parameters, as the skills and crystals read them.
#include "support/SkillRegFixture.h"

namespace skillreg {
namespace {

// Builds a crystal group from pairs of data id and quality and checks its sums. Group takes the
// first member's id as the group's own, so the list must not be empty, and calls CalParams after
// the last member is in, since the sums are taken over MergeInsts.
JingShiCombineInst Group(std::vector<std::pair<int, int>> members) {
    JingShiCombineInst group;
    group.DataId = members.front().first;
    for (auto [dataId, quality] : members) group.MergeInsts.push_back(std::make_shared<JingShiInst>(dataId, quality));
    group.CalParams();
    return group;
}

// Percentages are read as fractions: "15%" twice gives 0.3, while the plain 2.5 gives 5.
TEST_F(SkillRegTest, GroupParametersAreTheMembersSumsPerPart) {
    JingShiCombineInst percent = Group({{163, 5}, {163, 5}});  // "15%,2.5" twice
    EXPECT_FLOAT_EQ(percent.QualityParam(), 0.3f);
    EXPECT_FLOAT_EQ(percent.QualityParamEx(0), 0.3f);
    EXPECT_FLOAT_EQ(percent.QualityParamEx(1), 5.0f);

    JingShiCombineInst mixed = Group({{227, 4}, {228, 5}});  // "1200,8" and "1500,10", one kind
    ASSERT_EQ(mixed.Params.size(), 2u);
    EXPECT_FLOAT_EQ(mixed.QualityParam(), 2700.0f);
    EXPECT_FLOAT_EQ(mixed.QualityParamEx(1), 18.0f);

    JingShiCombineInst single = Group({{12, 2}, {35, 3}});  // "0.06" and "0.09"
    ASSERT_EQ(single.Params.size(), 1u);
    EXPECT_NEAR(single.QualityParam(), 0.15f, 1e-6);
}

}  // namespace
}  // namespace skillreg
