#pragma once

#include "Engine/Net/ISocialLoginSdk.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::Platform {

/// How the next social login ends. A test chooses; the game runs with `Succeed`.
enum class LocalSocialLoginOutcome {
    Succeed,
    /// The player closes the network's screen.
    Cancel,
    /// The network reports an error text.
    Error,
    /// The network hands back no result at all.
    NoResult,
    /// A result without error or cancellation, but nobody is logged in.
    NotLoggedIn,
    /// Never answers.
    NeverAnswer,
};

/// Stands in for the social network's login. A login logs in the chosen account at once, as the network's own
/// screen would, with a token "local-social-token-ACCOUNT" that stays good for an hour of the wall clock. A test
/// steers it through its port, a play file through `stand-in social ...` (see `Control`).
class LocalSocialLogin final : public Engine::ISocialLoginSdk {
public:
    static constexpr const char* DefaultAccount = "player";
    static constexpr const char* TokenPrefix = "local-social-token-";

    void Init(Engine::Action<> onInitComplete, Engine::Action<bool> onHideUnity) override;
    bool IsInitialized() const override { return _isInitialized; }
    bool IsLoggedIn() const override { return _token.has_value(); }
    std::optional<Engine::SocialAccessToken> CurrentAccessToken() const override { return _token; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  Engine::Action<std::optional<Engine::SocialLoginResult>> callback) override;
    void ActivateApp() override { ++_activations; }

    // What a test or a play file steers.

    void SetNextOutcome(LocalSocialLoginOutcome outcome, std::string error = "The network refused the login.") {
        _nextOutcome = outcome;
        _nextError = std::move(error);
    }
    /// Whether the next `Init` ends initialised.
    void SetInitSucceeds(bool succeeds) { _initSucceeds = succeeds; }
    void SetAccount(std::string account) { _account = std::move(account); }
    /// Logs the account in with a token that ends then, as one left from an earlier run.
    void SetCurrentToken(std::optional<Engine::SocialAccessToken> token) { _token = std::move(token); }
    int LoginScreensShown() const { return _loginScreens; }
    int Activations() const { return _activations; }
    const std::vector<std::string>& LastPermissions() const { return _lastPermissions; }

    /// Carries out the words of a play file's `stand-in social` line. Throws `ArgumentError` for words it does not
    /// know: `login succeed|cancel|no-result|not-logged-in|never`, `login error TEXT...`, `init fail|succeed`,
    /// `account NAME`.
    void Control(const std::vector<std::string>& words);

private:
    bool _isInitialized = false;
    bool _initSucceeds = true;
    std::string _account = DefaultAccount;
    std::optional<Engine::SocialAccessToken> _token;
    LocalSocialLoginOutcome _nextOutcome = LocalSocialLoginOutcome::Succeed;
    std::string _nextError;
    std::vector<std::string> _lastPermissions;
    int _loginScreens = 0;
    int _activations = 0;
};

} // namespace Quill::Platform
