// The checked-in tables are exactly what the generator writes.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include "holdout_paths.h"

TEST(DataGen, CheckedInTablesMatchTheGenerator) {
    const std::string command = "python3 \"" + std::string(HOLDOUT_SOURCE_DIR) + "/tools/datagen/generate.py\" --check";
    EXPECT_EQ(std::system(command.c_str()), 0) << "regenerate with: python3 tools/datagen/generate.py";
}
