/*
 * Points the engine at the shipped resources, loads the tables and clears the cached record and
 * its events around each test, so none of them carries over.
 */
#pragma once
// Real shipped tables, a fresh data folder and no cached player record.
#include <gtest/gtest.h>

#include "Base/Util/TablesUtil.h"
#include "Save/GameRuntimeData.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"
#include "holdout_paths.h"
#include "support/LogCapture.h"
#include "support/TempDirs.h"

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Resources::SetRoot(std::filesystem::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources");
        Base::Util::TablesUtil::Load();
        GameRuntimeData::Clear();
        GameRuntimeData::ClearEvents();
    }
    void TearDown() override {
        GameRuntimeData::Clear();
        GameRuntimeData::ClearEvents();
        eng::Resources::ResetRoot();
    }

    // Members are built before SetUp and destroyed after TearDown, so the capture also sees
    // messages logged by those two.
    support::TempDirs Dirs;
    support::LogCapture Logs;
};
