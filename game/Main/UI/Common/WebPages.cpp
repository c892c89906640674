/*
 * Reads the page's address from the settings at each call, hands it to the platform, and returns
 * the platform's answer.
 */
#include "Main/UI/Common/WebPages.h"

#include <set>

#include "engine/io/DeploymentSettings.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"

namespace GM {
namespace {
std::set<std::string>& Logged() {
    static std::set<std::string> logged;
    return logged;
}
}  // namespace

bool WebPages::Open(const std::string& key) {
    const std::string url = eng::DeploymentSettings::GetString(key);
    if (url.empty()) {
        // insert gives true only for a key not yet in the set, so one call both tests and records
        // it.
        if (Logged().insert(key).second)
            eng::Log::Info("web page \"" + key + "\" has no address in the deployment settings; nothing is opened");
        return false;
    }
    return eng::Application::OpenURL(url);
}

void WebPages::ResetLogged() { Logged().clear(); }

}  // namespace GM
