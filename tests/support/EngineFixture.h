/*
 * Resets the engine around each test and gathers its log messages in Logged, where tests can read
 * or count them by type.
 */
#pragma once
// Fresh engine per test, with engine log messages collected instead of echoed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Engine::Reset();
        eng::Log::SetEcho(false);
        _logId = eng::Log::AddCallback([this](const std::string& text, const std::string&, eng::LogType type) {
            Logged.push_back({type, text});
        });
    }
    void TearDown() override {
        eng::Engine::Reset();
        // The callback captures this, so it must go before the fixture does. Removing it after the
        // reset still collects messages logged during the reset.
        eng::Log::RemoveCallback(_logId);
        eng::Log::SetEcho(true);
    }
    int CountLogged(eng::LogType type) const {
        int n = 0;
        for (auto& e : Logged) n += e.Type == type;
        return n;
    }
    struct Entry {
        eng::LogType Type;
        std::string Text;
    };
    std::vector<Entry> Logged;

private:
    int _logId = 0;
};
