#pragma once
// What the game needs of the store platform's SDK: login with the store account and the minor-protection
// compliance check, whose answer arrives as a result code (500: the player may play).
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Base::Util {

struct StoreAccount {
    std::string UnionId;
};

struct StoreSdkOptions {
    std::string ClientId;
    std::string ClientToken;
    std::string Region = "CN";  // mainland China
    bool ComplianceShowSwitchAccount = true;
    bool ComplianceUseAgeRange = false;
};

enum class StoreLoginResult { Success, Cancelled, Failed };

class IStoreSdk {
public:
    using LoginDone =
        std::function<void(StoreLoginResult result, const StoreAccount& account, const std::string& error)>;
    using ComplianceCallback = std::function<void(int code, const std::string& message)>;

    virtual ~IStoreSdk() = default;
    virtual void Init(const StoreSdkOptions& options) = 0;
    // The account logged in on this device, if any.
    virtual std::optional<StoreAccount> CurrentAccount() = 0;
    // Logs in with the scopes; done runs on the main thread (possibly at once).
    virtual void Login(const std::vector<std::string>& scopes, LoginDone done) = 0;
    virtual void SetComplianceCallback(ComplianceCallback callback) = 0;
    // Starts the compliance check of an account; the answer reaches the compliance callback.
    virtual void StartCompliance(const std::string& unionId) = 0;
    // Opens the store's review page of the game.
    virtual void OpenReviewPage() = 0;
};

}  // namespace Base::Util
