/*
 * Declares the sign-in results, the interface a provider implements and the front end that picks
 * the provider. The results build on one another: the error text comes first, then the state of
 * the credentials, then the user.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/base/record.h"
#include "plugins/util/text.h"

namespace wick::plugins::signin {

NAMED_ENUM(Provider, Apple);
NAMED_ENUM(UserCredentialState, Authorized, Revoked, NotFound);

struct UserInfo {
    NESTED_ENUM(UserDetectionStatus, LikelyReal, Unknown, Unsupported);

    MaybeText userId, email, displayName, idToken, error;
    UserDetectionStatus userDetectionStatus = UserDetectionStatus::LikelyReal;

    RECORD_FIELDS(userId, email, displayName, idToken, error, userDetectionStatus)
};

// The text alone decides: a missing or empty message means success.
struct Result {
    bool IsError() const { return !IsEmpty(errorMsg); }

    MaybeText errorMsg;

    RECORD_FIELDS(errorMsg)
};

struct LoginValidationResult : Result {
    // The error is tested as well because the state starts as Authorized, so a result with only a
    // message set would otherwise pass as a valid login.
    bool IsLoginValid() const { return !IsError() && credentialState == UserCredentialState::Authorized; }

    UserCredentialState credentialState = UserCredentialState::Authorized;

    // Derived records name the inherited fields again, so a field added to a base has to go into
    // these lists too.
    RECORD_FIELDS(errorMsg, credentialState)
};

struct LogInResult : LoginValidationResult {
    // Stays empty in the result for an unsupported provider, so look at it before reading the
    // user.
    std::optional<UserInfo> userInfo;

    RECORD_FIELDS(errorMsg, credentialState, userInfo)
};

struct LogOutResult : Result {};

template <class T>
using OnResult = std::function<void(const T&)>;

/// One way of signing in. Each request calls back once.
class SignInProvider {
public:
    // Providers are destroyed through a pointer to this base.
    virtual ~SignInProvider() = default;

    virtual void Login(OnResult<LogInResult> callback) = 0;
    virtual void Logout(OnResult<LogOutResult> callback) = 0;
    virtual void IsLoginValid(OnResult<LoginValidationResult> callback) = 0;
    virtual bool IsProviderAvailable() = 0;
};

/// Signs in through a provider. The library brings none, so until a game adds one every request is "not supported".
class VK_SignIn {
public:
    // Takes ownership of the provider.
    static void AddProvider(Provider providerName, std::unique_ptr<SignInProvider> provider);

    static void Login(Provider providerName, const OnResult<LogInResult>& callback);
    static void Logout(Provider providerName, const OnResult<LogOutResult>& callback);
    static bool IsProviderAvailable(Provider providerName);
};

}  // namespace wick::plugins::signin
