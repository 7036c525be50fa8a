/*
 * Plays the social network's login from settings made beforehand, and gives its answers through
 * the scheduler, not inside the call. `Control` turns a play file's words into those settings;
 * `Init` and `LogInWithReadPermissions` use them up or read them. Whether somebody is logged in
 * rests on `_token` alone, which the posted answers change before they call back.
 */
#include "Platform/LocalSocialLogin.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Core/Time/WallClock.h"

#include <map>

namespace Quill::Platform {

using namespace Engine;

void LocalSocialLogin::Init(Action<> onInitComplete, Action<bool> /*onHideUnity*/) {
    // Fixed at the call, so a later `SetInitSucceeds` applies to the next `Init`.
    const bool succeeds = _initSucceeds;
    Global<Scheduler>().Post(WhileAlive(this, [this, succeeds, onInitComplete = std::move(onInitComplete)] {
        // Set before the callback, which is called on failure too and carries no result: the
        // caller has to ask `IsInitialized`.
        _isInitialized = succeeds;
        onInitComplete();
    }));
}

void LocalSocialLogin::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                Action<std::optional<SocialLoginResult>> callback) {
    // Counted before the outcome is looked at, so a login that gets no answer still shows as a
    // screen.
    ++_loginScreens;
    _lastPermissions = permissions;
    // An outcome serves one login: after `login cancel` the first login is cancelled and the next
    // one succeeds.
    const LocalSocialLoginOutcome outcome = std::exchange(_nextOutcome, LocalSocialLoginOutcome::Succeed);
    if (outcome == LocalSocialLoginOutcome::NeverAnswer) {
        return;
    }
    Global<Scheduler>().Post(WhileAlive(this, [this, outcome, callback = std::move(callback)] {
        switch (outcome) {
        case LocalSocialLoginOutcome::Succeed:
            // The token is in place before the callback runs, so the game can ask for it there.
            // The account is the one set when the answer comes.
            _token = SocialAccessToken{.tokenString = TokenPrefix + _account,
                                       .expirationTime = Global<WallClock>().UtcNow() + TimeSpan::FromHours(1)};
            callback(SocialLoginResult{});
            break;
        case LocalSocialLoginOutcome::Cancel:
            // The token is not touched, so a player who was already logged in stays so after
            // cancelling.
            callback(SocialLoginResult{.cancelled = true});
            break;
        case LocalSocialLoginOutcome::Error:
            callback(SocialLoginResult{.error = _nextError});
            break;
        case LocalSocialLoginOutcome::NoResult:
            callback(std::nullopt);
            break;
        default:
            // Reached for `NotLoggedIn`. The result looks just like a success, and only the
            // missing token tells them apart.
            _token.reset();
            callback(SocialLoginResult{});
            break;
        }
    }));
}

void LocalSocialLogin::Control(const std::vector<std::string>& words) {
    // The return type is spelled out so that the lambda gives a reference into `words` and not a
    // copy.
    const auto wordAt = [&words](std::size_t index) -> const std::string& {
        if (index >= words.size()) {
            throw ArgumentError("stand-in social: the line wants more words");
        }
        return words[index];
    };
    const std::string& command = wordAt(0);
    if (command == "account") {
        SetAccount(wordAt(1));
    } else if (command == "init") {
        SetInitSucceeds(wordAt(1) != "fail");
    } else if (command == "login") {
        static const std::map<std::string, LocalSocialLoginOutcome> outcomes{
            {"succeed", LocalSocialLoginOutcome::Succeed},
            {"cancel", LocalSocialLoginOutcome::Cancel},
            {"error", LocalSocialLoginOutcome::Error},
            {"no-result", LocalSocialLoginOutcome::NoResult},
            {"not-logged-in", LocalSocialLoginOutcome::NotLoggedIn},
            {"never", LocalSocialLoginOutcome::NeverAnswer}};
        const auto outcome = outcomes.find(wordAt(1));
        if (outcome == outcomes.end()) {
            throw ArgumentError(
                "stand-in social login: expected succeed, cancel, error, no-result, not-logged-in or never");
        }
        // Skipping two words is within bounds because `wordAt(1)` has already thrown for a shorter
        // line. `login error No network` leaves two words, joined again as "No network".
        std::vector<std::string> text(words.begin() + 2, words.end());
        SetNextOutcome(outcome->second, text.empty() ? "The network refused the login." : Join(" ", text));
    } else {
        throw ArgumentError("stand-in social: there is no command \"" + command + "\"");
    }
}

} // namespace Quill::Platform
