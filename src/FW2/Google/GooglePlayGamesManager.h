#pragma once

#include "Engine/Async/Cancellation.h"
#include "FW2/Google/GooglePlayGamesSavedGames.h"
#include "Trellis/GameSkeleton/Kernel/GameSubsystem.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::Trellis {
class ReachabilityVerifier;
enum class ReachabilityStatus;
} // namespace Quill::Trellis

namespace Quill::FW2 {

/// The one way into the platform's games services: it signs the player in, silently at start-up and on request,
/// fetches a server auth code when asked to, and carries every saved-game and achievement call.
///
/// Start-up goes on at once unless content asks to wait for the first sign-in or for the code; a wait ends with the
/// answer, also when no code will come. The saved-game and achievement operations turn the platform's callbacks into
/// tasks that resume on the main thread, and check nothing of the sign-in: callers test `IsAuthenticated` first.
class GooglePlayGamesManager final : public GameSubsystem<GooglePlayGamesManager> {
public:
    static void Describe(TypeBuilder<GooglePlayGamesManager>& type);

    SignInStatus GooglePlayGamesStatus() const { return _googlePlayGamesStatus; }
    /// The last answer was Success and the platform has somebody signed in.
    bool IsAuthenticated() const;
    /// Empty before the first code; a code that came empty stays empty.
    const std::optional<std::string>& ServerAuthCode() const { return _serverAuthCode; }
    bool HasServerSideAccess() const;
    /// Asked of the platform on every read.
    std::string UserId() const;
    /// The platform's signed-in player, or null.
    Ref<PlatformLocalUser> User() const;
    /// Signed in, and the connectivity check has verified the network.
    bool IsOnline() const;
    /// A sign-in has been asked of the platform, silently at start-up or by the player, and its answer is still to
    /// come.
    bool IsSigningIn() const { return _unansweredSignIns > 0; }
    /// When the last sign-in was asked for, on the clock of the platform's answers: the game's unscaled time.
    double SignInAskedAt() const { return _signInAskedAt; }
    /// Empty before a code came with scopes.
    const std::optional<std::vector<AuthScope>>& GrantedScopes() const { return _grantedScopes; }

    /// One sign-in answer of the platform. `onServerSideAccess` gets the code once there is one, or the empty text
    /// when none will be asked for.
    void OnAuthenticate(SignInStatus status, Action<std::string> onServerSideAccess = {});
    void ProcessServerAuthCode(std::string serverAuthCode, Action<std::string> onServerSideAccess = {});
    void ProcessServerAuthCode(ServerAuthResponse authResponse, Action<std::string> onServerSideAccess = {});
    /// The interactive sign-in. With `getServerAuthCode` (and content fetching codes on sign-in) it ends once the code
    /// has come. A cancelled token ends the task as cancelled; the platform's later answer still counts.
    Task<SignInStatus> LogInToGooglePlayGamesPlatformAsync(bool getServerAuthCode, CancellationToken cancellationToken);
    void OnReachabilityStatusReported(Trellis::ReachabilityStatus previous, Trellis::ReachabilityStatus current);

    /// Raised on every sign-in answer that wants no code, and on every code that comes.
    Observable<Handle<GooglePlayGamesManager>> OnStatusChangedAsObservable() const { return _onStatusChanged; }
    /// Raised when an open meets two copies of a saved game; the open waits until a copy is chosen.
    Observable<GooglePlayGamesSavedGameConflict> OnSavedGamesConflictAsObservable() const {
        return _onSavedGameConflict;
    }

    // Saved games. A cancellation ends the awaited step; the platform's request itself goes on.

    Task<SavedGamesFetchResult> FetchSavedGamesAsync(CancellationToken cancellationToken = {});
    Task<SavedGameOpenResult> OpenGameAsync(std::string identifier, CancellationToken cancellationToken = {});
    /// Reads only after a good open.
    Task<SavedGameLoadResult> LoadGameAsync(std::string identifier, CancellationToken cancellationToken = {});
    /// Commits only after a good open. The bytes go unchanged.
    Task<SavedGameCommitResult> SaveGameAsync(std::string identifier, Bytes data, TimeSpan totalPlaytime,
                                              CancellationToken cancellationToken = {});
    /// Success once the deletion was asked for: the platform reports nothing back.
    Task<SavedGameRequestStatus> DeleteGameAsync(std::string identifier, CancellationToken cancellationToken = {});
    /// Hands the choice over; the open that met the conflict completes later, by itself.
    Task<> ResolveConflictingSavedGameAsync(Ref<SavedGameConflictResolver> resolver, Ref<SavedGameMetadata> chosenMeta,
                                            CancellationToken cancellationToken = {});

    // Achievements, leaderboards and the platform's screen. Each ends when the platform has answered, whatever the
    // answer.

    Task<> ReportProgress(std::string achievementId, double progressPercentage);
    /// Reports all at once.
    Task<> ReportProgress(std::vector<AchievementProgressReport> achievementDefinitions);
    Task<> UnlockAchievement(std::string achievementId);
    /// Empty when the platform could not load them.
    Task<std::optional<std::vector<PlatformAchievement>>> LoadReportedAchievements();
    Task<std::vector<PlatformAchievementDescription>> LoadAvailableAchievements();
    Task<> ReportLeaderboardScore(std::string leaderboardId, std::int64_t score);
    /// Never completes: the player's return shows as the game regaining the focus.
    Task<> PresentGooglePlayGamesAchievementsView();

private:
    void InitializeGooglePlayGames();
    void RequestServerAuthCode(Action<std::string> onServerSideAccess);
    void ReportInitializedIfInitializing();
    /// Counts a sign-in asked of the platform; the action that the platform answers through counts it answered.
    Action<SignInStatus> AskSignIn(Action<SignInStatus> onAnswer);
    IGamesServices& Platform() const;

    std::vector<AuthScope> _authScopes;
    bool _waitOnLoginDuringInitialization = false;
    bool _waitOnServerAuthCodeDuringInitialization = false;
    bool _getServerAuthCodeOnLogin = false;
    Handle<Trellis::ReachabilityVerifier> _reachabilityVerifier;
    SignInStatus _googlePlayGamesStatus = SignInStatus::Success;
    std::optional<std::vector<AuthScope>> _grantedScopes;
    Event<Handle<GooglePlayGamesManager>> _onStatusChanged;
    Event<GooglePlayGamesSavedGameConflict> _onSavedGameConflict;
    std::optional<std::string> _serverAuthCode;
    int _unansweredSignIns = 0;
    double _signInAskedAt = 0.0;
};

} // namespace Quill::FW2
