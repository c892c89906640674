#pragma once
// The desktop store platform: a local account whose union id is made once and kept in the settings, so a
// later start is already logged in. Login succeeds and compliance answers 500 unless a test says otherwise.
#include <string>

#include "SDK/StoreSdk.h"

namespace Base::Util {

class LocalStoreSdk : public IStoreSdk {
public:
    // Settings key of the local account's union id.
    static constexpr const char* AccountKey = "localStoreUnionId";
    static constexpr int ComplianceOk = 500;

    void Init(const StoreSdkOptions& options) override;
    std::optional<StoreAccount> CurrentAccount() override;
    void Login(const std::vector<std::string>& scopes, LoginDone done) override;
    void SetComplianceCallback(ComplianceCallback callback) override { _compliance = std::move(callback); }
    void StartCompliance(const std::string& unionId) override;
    // There is no store page on the desktop: the request is logged and counted.
    void OpenReviewPage() override;

    // Test switches.
    StoreLoginResult LoginOutcome = StoreLoginResult::Success;
    std::string LoginError = "simulated login failure";
    int ComplianceCode = ComplianceOk;

    // What the game passed (tests).
    bool Initialised() const { return _initialised; }
    const std::vector<std::string>& LastScopes() const { return _scopes; }
    int LoginCount() const { return _logins; }
    const std::string& ComplianceUnionId() const { return _complianceUnionId; }
    int ReviewPageCount() const { return _reviews; }

private:
    ComplianceCallback _compliance;
    bool _initialised = false;
    std::vector<std::string> _scopes;
    int _logins = 0;
    std::string _complianceUnionId;
    int _reviews = 0;
};

}  // namespace Base::Util
