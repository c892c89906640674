/*
 * Resets the engine, resource root, layers and caches on both sides of a test, because they are
 * reached through static calls and would otherwise carry over from one test to the next.
 */
#pragma once
// Fresh engine per test, resources read from the fixtures folder, log collected.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/res/Catalogues.h"
#include "engine/res/Template.h"
#include "holdout_paths.h"
#include "support/LogCapture.h"
#include "support/TestLayers.h"

class ResTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Engine::Reset();
        eng::Resources::SetRoot(std::string(HOLDOUT_TEST_DIR) + "/engine/res/fixtures");
        support::TestLayers::Register();
        // Follows SetRoot, so that what is read from here on comes from the fixtures.
        ClearCaches();
    }
    void TearDown() override {
        eng::Engine::Reset();
        eng::Resources::ResetRoot();
        support::TestLayers::Clear();
        ClearCaches();
    }
    static void ClearCaches() {
        eng::Templates::ClearCache();
        eng::SkeletonData::ClearCache();
        eng::Catalogues::Reload();
    }
    support::LogCapture Log;
};
