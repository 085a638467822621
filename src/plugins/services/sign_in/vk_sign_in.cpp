/*
 * Forwards each sign-in request to the provider registered under its name, and answers with an
 * error result itself when there is none. The providers are kept in a map shared by all calls of a
 * run, so one has to be added before the requests meant for it.
 */
#include "plugins/services/sign_in/vk_sign_in.h"

#include "plugins/util/util.h"

namespace wick::plugins::signin {
namespace {

struct State {
    std::map<Provider, std::unique_ptr<SignInProvider>> providersDict;
};

SignInProvider* Find(Provider name) {
    // Indexing creates an empty entry for an unknown name, so the result is null until AddProvider
    // fills it.
    return PerRun<State>().providersDict[name].get();
}

// T has to have the errorMsg of Result. Its other fields keep their defaults.
template <class T>
T NotSupported(Provider name) {
    T result;
    result.errorMsg = fmt::format("SignIn Provide {0} not supported", name);
    return result;
}

}  // namespace

void VK_SignIn::AddProvider(Provider providerName, std::unique_ptr<SignInProvider> provider) {
    // Adding under a name already in use destroys the earlier provider, and with it the target of
    // any pointer Find returned.
    PerRun<State>().providersDict[providerName] = std::move(provider);
}

void VK_SignIn::Login(Provider providerName, const OnResult<LogInResult>& callback) {
    Logs::Log("VK_SignIn->>Login->>Called");
    if (SignInProvider* provider = Find(providerName)) {
        Logs::Log("VK_SignIn->>Login->> Provide found");
        provider->Login(callback);
    } else if (callback) {
        Logs::Log("VK_SignIn->>Login->>Provider Not Found");
        callback(NotSupported<LogInResult>(providerName));
    }
}

void VK_SignIn::Logout(Provider providerName, const OnResult<LogOutResult>& callback) {
    if (SignInProvider* provider = Find(providerName)) {
        provider->Logout(callback);
    } else if (callback) {
        callback(NotSupported<LogOutResult>(providerName));
    }
}

bool VK_SignIn::IsProviderAvailable(Provider providerName) {
    SignInProvider* provider = Find(providerName);
    return provider && provider->IsProviderAvailable();
}

}  // namespace wick::plugins::signin
