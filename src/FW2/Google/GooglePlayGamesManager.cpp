#include "FW2/Google/GooglePlayGamesManager.h"

#include "Engine/Async/CompletionSource.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/Core/Time/Time.h"
#include "FW2/Utils/AsyncWrapper.h"
#include "Trellis/GameSkeleton/Networking/ReachabilityVerifier.h"

#include <algorithm>

namespace Quill::FW2 {

namespace {

constexpr std::string_view SavedGameDescriptionPrefix = "Saved game at ";

bool IsNullOrWhiteSpace(const std::optional<std::string>& text) {
    return !text || Trim(*text).empty();
}

} // namespace

QUILL_REGISTER(GooglePlayGamesManager, GameSubsystem<GooglePlayGamesManager>);

void GooglePlayGamesManager::Describe(TypeBuilder<GooglePlayGamesManager>& type) {
    type.Field<&GooglePlayGamesManager::_authScopes>("authScopes")
        .Field<&GooglePlayGamesManager::_waitOnLoginDuringInitialization>("waitOnLoginDuringInitialization")
        .Field<&GooglePlayGamesManager::_waitOnServerAuthCodeDuringInitialization>(
            "waitOnServerAuthCodeDuringInitialization")
        .Field<&GooglePlayGamesManager::_getServerAuthCodeOnLogin>("getServerAuthCodeOnLogin")
        .Field<&GooglePlayGamesManager::_onStatusChanged>("onStatusChanged")
        .Tagged<&GooglePlayGamesManager::InitializeGooglePlayGames>("InitializeGooglePlayGames",
                                                                    InitializeMethodAttribute);
}

IGamesServices& GooglePlayGamesManager::Platform() const {
    return GetPort<IGamesServices>();
}

bool GooglePlayGamesManager::IsAuthenticated() const {
    return _googlePlayGamesStatus == SignInStatus::Success && Platform().IsAuthenticated();
}

bool GooglePlayGamesManager::HasServerSideAccess() const {
    return !IsNullOrWhiteSpace(_serverAuthCode);
}

std::string GooglePlayGamesManager::UserId() const {
    return Platform().GetUserId();
}

Ref<PlatformLocalUser> GooglePlayGamesManager::User() const {
    return Platform().LocalUser();
}

bool GooglePlayGamesManager::IsOnline() const {
    return _reachabilityVerifier && _reachabilityVerifier->Status() == ReachabilityStatus::NetVerified &&
           IsAuthenticated();
}

// Sign-in.

void GooglePlayGamesManager::InitializeGooglePlayGames() {
    _reachabilityVerifier = ReachabilityVerifier::FindRegisteredInstance();
    if (_reachabilityVerifier) {
        // Tied to this manager, so it ends with it.
        _reachabilityVerifier->StatusReported().Subscribe(this, &GooglePlayGamesManager::OnReachabilityStatusReported);
    }
    Platform().SetDebugLogEnabled(IsVerbose());
    Platform().Authenticate(AskSignIn(WhileAlive(this, [this](SignInStatus status) { OnAuthenticate(status); })));
    if (!_waitOnLoginDuringInitialization && !_waitOnServerAuthCodeDuringInitialization) {
        SetInitialized();
    }
}

Action<SignInStatus> GooglePlayGamesManager::AskSignIn(Action<SignInStatus> onAnswer) {
    ++_unansweredSignIns;
    _signInAskedAt = Time::PreciseUnscaled();
    // Counted answered before the answer is told, so that whoever hears of it sees no sign-in still on its way.
    return WhileAlive(this, [this, onAnswer = std::move(onAnswer)](SignInStatus status) {
        _unansweredSignIns = std::max(_unansweredSignIns - 1, 0);
        onAnswer.InvokeIfSet(status);
    });
}

void GooglePlayGamesManager::ReportInitializedIfInitializing() {
    if (IsInitializing()) {
        SetInitialized();
    }
}

void GooglePlayGamesManager::OnAuthenticate(SignInStatus status, Action<std::string> onServerSideAccess) {
    _googlePlayGamesStatus = status;
    if (status == SignInStatus::Success && _getServerAuthCodeOnLogin) {
        // The status event waits for the code.
        RequestServerAuthCode(std::move(onServerSideAccess));
        if (_waitOnLoginDuringInitialization && !_waitOnServerAuthCodeDuringInitialization) {
            ReportInitializedIfInitializing();
        }
        return;
    }
    _onStatusChanged.Raise(this);
    onServerSideAccess.InvokeIfSet(std::string());
    // No code will come now, so a start-up that waits for one would wait for good.
    if (_waitOnLoginDuringInitialization || _waitOnServerAuthCodeDuringInitialization) {
        ReportInitializedIfInitializing();
    }
}

void GooglePlayGamesManager::RequestServerAuthCode(Action<std::string> onServerSideAccess) {
    if (!_authScopes.empty()) {
        Platform().RequestServerSideAccess(false, _authScopes,
                                           WhileAlive(this, [this, onServerSideAccess](ServerAuthResponse response) {
                                               ProcessServerAuthCode(std::move(response), onServerSideAccess);
                                           }));
        return;
    }
    Platform().RequestServerSideAccess(false, WhileAlive(this, [this, onServerSideAccess](std::string code) {
                                           ProcessServerAuthCode(std::move(code), onServerSideAccess);
                                       }));
}

void GooglePlayGamesManager::ProcessServerAuthCode(ServerAuthResponse authResponse,
                                                   Action<std::string> onServerSideAccess) {
    _grantedScopes = std::move(authResponse.grantedScopes);
    ProcessServerAuthCode(std::move(authResponse.serverAuthCode), std::move(onServerSideAccess));
}

void GooglePlayGamesManager::ProcessServerAuthCode(std::string serverAuthCode, Action<std::string> onServerSideAccess) {
    _serverAuthCode = serverAuthCode;
    _onStatusChanged.Raise(this);
    onServerSideAccess.InvokeIfSet(serverAuthCode);
    if (_waitOnServerAuthCodeDuringInitialization) {
        ReportInitializedIfInitializing();
    }
}

Task<SignInStatus> GooglePlayGamesManager::LogInToGooglePlayGamesPlatformAsync(bool getServerAuthCode,
                                                                               CancellationToken cancellationToken) {
    const CompletionSource<SignInStatus> source;
    Subscription registration;
    if (cancellationToken.CanBeCanceled()) {
        registration = cancellationToken.Register([source] { source.TrySetCanceled(); });
    }
    try {
        const bool waitForCode = getServerAuthCode && _getServerAuthCodeOnLogin;
        if (!IsAuthenticated() || (waitForCode && IsNullOrWhiteSpace(_serverAuthCode))) {
            Platform().ManuallyAuthenticate(
                AskSignIn(WhileAlive(this, [this, source, waitForCode](SignInStatus status) {
                    if (waitForCode) {
                        OnAuthenticate(status, [source, status](const std::string&) { source.TrySetResult(status); });
                        return;
                    }
                    OnAuthenticate(status);
                    source.TrySetResult(status);
                })));
        } else {
            source.TrySetResult(_googlePlayGamesStatus);
        }
    } catch (...) {
        source.TrySetError(std::current_exception());
    }
    // The registration goes however the wait ends, so that the token does not keep the source for good.
    std::exception_ptr error;
    SignInStatus status = SignInStatus::InternalError;
    try {
        status = co_await source.GetTask();
    } catch (...) {
        error = std::current_exception();
    }
    registration.Dispose();
    if (error) {
        std::rethrow_exception(error);
    }
    co_return status;
}

void GooglePlayGamesManager::OnReachabilityStatusReported(ReachabilityStatus /*previous*/,
                                                          ReachabilityStatus /*current*/) {}

// Saved games.

Task<SavedGamesFetchResult> GooglePlayGamesManager::FetchSavedGamesAsync(CancellationToken cancellationToken) {
    co_return co_await AsyncWrapper::Wrap<SavedGamesFetchResult>(
        [this](const CompletionSource<SavedGamesFetchResult>& source) {
            Platform().FetchAllSavedGames(
                SavedGameDataSource::ReadCacheOrNetwork,
                [source](SavedGameRequestStatus status, std::vector<Ref<SavedGameMetadata>> games) {
                    source.TrySetResult(SavedGamesFetchResult{status, std::move(games)});
                });
        },
        cancellationToken);
}

Task<SavedGameOpenResult> GooglePlayGamesManager::OpenGameAsync(std::string identifier,
                                                                CancellationToken cancellationToken) {
    co_return co_await AsyncWrapper::Wrap<SavedGameOpenResult>(
        [this, &identifier](const CompletionSource<SavedGameOpenResult>& source) {
            // The manager never chooses a copy itself: the open waits for a listener to.
            const SavedGameConflictCallback onConflict =
                WhileAlive(this, [this](Ref<SavedGameConflictResolver> resolver, Ref<SavedGameMetadata> first,
                                        Bytes firstData, Ref<SavedGameMetadata> second, Bytes secondData) {
                    _onSavedGameConflict.Raise({.resolver = resolver,
                                                .firstMetadata = first,
                                                .firstData = std::move(firstData),
                                                .secondMetadata = second,
                                                .secondData = std::move(secondData)});
                });
            Platform().OpenWithManualConflictResolution(
                identifier, SavedGameDataSource::ReadCacheOrNetwork, true, onConflict,
                [source](SavedGameRequestStatus status, Ref<SavedGameMetadata> metadata) {
                    source.TrySetResult(SavedGameOpenResult{status, std::move(metadata)});
                });
        },
        cancellationToken);
}

Task<SavedGameLoadResult> GooglePlayGamesManager::LoadGameAsync(std::string identifier,
                                                                CancellationToken cancellationToken) {
    const SavedGameOpenResult opened = co_await OpenGameAsync(identifier, cancellationToken);
    if (opened.status != SavedGameRequestStatus::Success) {
        co_return SavedGameLoadResult{.status = opened.status, .metadata = opened.metadata};
    }
    using Read = std::pair<SavedGameRequestStatus, Bytes>;
    const Read read = co_await AsyncWrapper::Wrap<Read>(
        [this, &opened](const CompletionSource<Read>& source) {
            Platform().ReadBinaryData(opened.metadata, [source](SavedGameRequestStatus status, Bytes data) {
                source.TrySetResult(Read{status, std::move(data)});
            });
        },
        cancellationToken);
    co_return SavedGameLoadResult{.status = read.first, .metadata = opened.metadata, .data = read.second};
}

Task<SavedGameCommitResult> GooglePlayGamesManager::SaveGameAsync(std::string identifier, Bytes data,
                                                                  TimeSpan totalPlaytime,
                                                                  CancellationToken cancellationToken) {
    const SavedGameOpenResult opened = co_await OpenGameAsync(identifier, cancellationToken);
    if (opened.status != SavedGameRequestStatus::Success) {
        co_return SavedGameCommitResult{.status = opened.status, .metadata = opened.metadata};
    }
    const SavedGameMetadataUpdate update{
        .playedTime = totalPlaytime,
        .description = std::string(SavedGameDescriptionPrefix) + DateTime::Now().ToString(),
    };
    const SavedGameCommitResult committed = co_await AsyncWrapper::Wrap<SavedGameCommitResult>(
        [this, &opened, &update, &data](const CompletionSource<SavedGameCommitResult>& source) {
            Platform().CommitUpdate(opened.metadata, update, data,
                                    [source](SavedGameRequestStatus status, Ref<SavedGameMetadata> metadata) {
                                        source.TrySetResult(SavedGameCommitResult{status, std::move(metadata)});
                                    });
        },
        cancellationToken);
    if (committed.status != SavedGameRequestStatus::Success) {
        co_return SavedGameCommitResult{.status = committed.status};
    }
    co_return committed;
}

Task<SavedGameRequestStatus> GooglePlayGamesManager::DeleteGameAsync(std::string identifier,
                                                                     CancellationToken cancellationToken) {
    const SavedGameOpenResult opened = co_await OpenGameAsync(identifier, cancellationToken);
    if (opened.status != SavedGameRequestStatus::Success) {
        co_return opened.status;
    }
    Platform().Delete(opened.metadata);
    co_return SavedGameRequestStatus::Success;
}

Task<> GooglePlayGamesManager::ResolveConflictingSavedGameAsync(Ref<SavedGameConflictResolver> resolver,
                                                                Ref<SavedGameMetadata> chosenMeta,
                                                                CancellationToken /*cancellationToken*/) {
    resolver->ChooseMetadata(chosenMeta);
    co_return;
}

// Achievements, leaderboards and the platform's screen.

Task<> GooglePlayGamesManager::ReportProgress(std::string achievementId, double progressPercentage) {
    co_await AsyncWrapper::Wrap<bool>([this, &achievementId, progressPercentage](const CompletionSource<bool>& source) {
        Platform().ReportProgress(achievementId, progressPercentage,
                                  [source](bool isAccepted) { source.TrySetResult(isAccepted); });
    });
}

Task<> GooglePlayGamesManager::ReportProgress(std::vector<AchievementProgressReport> achievementDefinitions) {
    std::vector<Task<>> reports;
    for (const AchievementProgressReport& report : achievementDefinitions) {
        reports.push_back(ReportProgress(report.achievementId, static_cast<double>(report.progressPercentage)));
    }
    co_await WhenAll(std::move(reports));
}

Task<> GooglePlayGamesManager::UnlockAchievement(std::string achievementId) {
    co_await AsyncWrapper::Wrap<bool>([this, &achievementId](const CompletionSource<bool>& source) {
        Platform().UnlockAchievement(achievementId, [source](bool isAccepted) { source.TrySetResult(isAccepted); });
    });
}

Task<std::optional<std::vector<PlatformAchievement>>> GooglePlayGamesManager::LoadReportedAchievements() {
    using Achievements = std::optional<std::vector<PlatformAchievement>>;
    co_return co_await AsyncWrapper::Wrap<Achievements>([this](const CompletionSource<Achievements>& source) {
        Platform().LoadAchievements(
            [source](Achievements achievements) { source.TrySetResult(std::move(achievements)); });
    });
}

Task<std::vector<PlatformAchievementDescription>> GooglePlayGamesManager::LoadAvailableAchievements() {
    using Descriptions = std::vector<PlatformAchievementDescription>;
    co_return co_await AsyncWrapper::Wrap<Descriptions>([this](const CompletionSource<Descriptions>& source) {
        Platform().LoadAchievementDescriptions(
            [source](Descriptions descriptions) { source.TrySetResult(std::move(descriptions)); });
    });
}

Task<> GooglePlayGamesManager::ReportLeaderboardScore(std::string leaderboardId, std::int64_t score) {
    co_await AsyncWrapper::Wrap<bool>([this, &leaderboardId, score](const CompletionSource<bool>& source) {
        Platform().ReportScore(score, leaderboardId, [source](bool isAccepted) { source.TrySetResult(isAccepted); });
    });
}

Task<> GooglePlayGamesManager::PresentGooglePlayGamesAchievementsView() {
    // Nothing completes this source: the player's return is seen as the game regaining the focus.
    const CompletionSource<> neverCompleted;
    Platform().ShowAchievementsUI();
    co_await neverCompleted.GetTask();
}

} // namespace Quill::FW2
