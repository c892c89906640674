/*
 * Stands in for a store by calling the login and compliance callbacks directly, before the method
 * returns. The account id is kept in the settings, where CurrentAccount finds it again.
 */
#include "SDK/LocalStoreSdk.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"

namespace Base::Util {

void LocalStoreSdk::Init(const StoreSdkOptions&) { _initialised = true; }

std::optional<StoreAccount> LocalStoreSdk::CurrentAccount() {
    const std::string id = eng::Settings::GetString(AccountKey);
    if (id.empty()) return std::nullopt;
    return StoreAccount{id};
}

// A failed or cancelled login leaves the stored id alone; a successful one makes a new id and
// overwrites it.
void LocalStoreSdk::Login(const std::vector<std::string>& scopes, LoginDone done) {
    ++_logins;
    _scopes = scopes;
    if (LoginOutcome != StoreLoginResult::Success) {
        done(LoginOutcome, StoreAccount{}, LoginOutcome == StoreLoginResult::Failed ? LoginError : std::string());
        return;
    }
    std::string id = eng::NewGuid();
    std::erase(id, '-');
    eng::Settings::SetString(AccountKey, id);
    done(StoreLoginResult::Success, StoreAccount{id}, "");
}

void LocalStoreSdk::StartCompliance(const std::string& unionId) {
    _complianceUnionId = unionId;
    // The callback must be set before the check starts, or the id is recorded and no answer comes.
    if (_compliance) _compliance(ComplianceCode, ComplianceCode == ComplianceOk ? "" : "simulated compliance answer");
}

void LocalStoreSdk::OpenReviewPage() {
    ++_reviews;
    eng::Log::Info("store review page requested (no store on this platform)");
}

}  // namespace Base::Util
