/*
 * Puts static calls in front of a store SDK: it passes on the deployment's credentials, logs the
 * player in through a coroutine and starts the compliance check for the resulting account. Every
 * call goes through Sdk(), which makes the local SDK when none is set, so a different SDK has to
 * be installed before Init and SetComplianceCallback.
 */
#include "SDK/TapTapManager.h"

#include "Base/i18n/I18NTranslation.h"
#include "SDK/LocalStoreSdk.h"
#include "engine/io/DeploymentSettings.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"

namespace Base::Util {
namespace {

// Owned jointly by the login routine and the SDK callback, so an answer arriving after the routine
// is gone still writes to live memory.
struct LoginState {
    bool Done = false;
    StoreLoginResult Result = StoreLoginResult::Failed;
    StoreAccount Account;
    std::string Error;
};

}  // namespace

void TapTapManager::SetSdk(std::shared_ptr<IStoreSdk> sdk) { _sdk = std::move(sdk); }

IStoreSdk& TapTapManager::Sdk() {
    if (!_sdk) _sdk = std::make_shared<LocalStoreSdk>();
    return *_sdk;
}

void TapTapManager::Init() {
    StoreSdkOptions options;
    options.ClientId = eng::DeploymentSettings::GetString(ClientIdKey);
    options.ClientToken = eng::DeploymentSettings::GetString(ClientTokenKey);
    Sdk().Init(options);
}

void TapTapManager::SetComplianceCallback(IStoreSdk::ComplianceCallback callback) {
    Sdk().SetComplianceCallback(std::move(callback));
}

eng::Routine TapTapManager::Login() {
    auto state = std::make_shared<LoginState>();
    Sdk().Login({"public_profile"},
                [state](StoreLoginResult result, const StoreAccount& account, const std::string& error) {
                    state->Done = true;
                    state->Result = result;
                    state->Account = account;
                    state->Error = error;
                });
    // An answer given inside the Login call itself skips the wait.
    if (!state->Done) {
        eng::WaitUntil answered{[state] { return state->Done; }};
        co_await answered;
    }
    switch (state->Result) {
        case StoreLoginResult::Success: eng::Log::Info("登录成功，当前用户 ID：" + state->Account.UnionId); break;
        case StoreLoginResult::Cancelled:
            eng::Log::Info("用户取消登录");
            eng::Application::Quit();
            break;
        case StoreLoginResult::Failed:
            eng::Log::Error(i18n::I18NTranslation::CompositeFormat("登录失败，出现异常：{0}", {state->Error})
                                .value_or("登录失败，出现异常：" + state->Error));
            eng::Application::Quit();
            break;
    }
}

eng::Routine TapTapManager::LoginAndAuth() {
    if (!Sdk().CurrentAccount()) {
        co_await Login();
    }
    // Asked again because Login also returns normally after a cancel or failure; without an
    // account no check starts.
    if (auto account = Sdk().CurrentAccount()) Sdk().StartCompliance(account->UnionId);
}

}  // namespace Base::Util
