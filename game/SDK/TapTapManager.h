#pragma once
// The store platform: SDK start-up with the deployment's client id and token, login with the store account
// and the minor-protection compliance check that gates the start of the game. Main thread only.
#include <memory>

#include "SDK/StoreSdk.h"
#include "engine/sched/Routine.h"

namespace Base::Util {

class TapTapManager {
public:
    // Deployment settings keys of the store platform account.
    static constexpr const char* ClientIdKey = "storeClientId";
    static constexpr const char* ClientTokenKey = "storeClientToken";

    // Starts the SDK with the client id, token, region and compliance options.
    static void Init();
    // The start screen's compliance callback (code, message).
    static void SetComplianceCallback(IStoreSdk::ComplianceCallback callback);
    // Login (unless an account is already logged in), then the compliance check of that account. A cancelled
    // or failed login is logged and quits the application. Run it on a component (StartCoroutine).
    static eng::Routine LoginAndAuth();
    // The login part alone.
    static eng::Routine Login();

    // The SDK used; null installs the desktop local account (made on first use).
    static void SetSdk(std::shared_ptr<IStoreSdk> sdk);
    static IStoreSdk& Sdk();

private:
    static inline std::shared_ptr<IStoreSdk> _sdk;
};

}  // namespace Base::Util
