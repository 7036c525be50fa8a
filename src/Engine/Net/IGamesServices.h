#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Function.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/Core/Time/TimeSpan.h"
#include "Engine/IO/Bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quill::Engine {

// The platform's own records and codes. The game passes them through unchanged.

/// The answer to a sign-in. Only Success counts as signed in.
enum class SignInStatus { Success = 0, InternalError = 1, Canceled = 2 };
QUILL_ENUM(SignInStatus, Success, InternalError, Canceled);

/// The answer to a saved-game request. Only Success counts as success.
enum class SavedGameRequestStatus {
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4,
};
QUILL_ENUM(SavedGameRequestStatus, Success, TimeoutError, InternalError, AuthenticationError, BadInputError);

/// Where the platform may read a saved game from.
enum class SavedGameDataSource { ReadCacheOrNetwork, ReadNetworkOnly };

/// What the platform may hand the game's own backend besides the code.
enum class AuthScope { Email, Profile, OpenId };
QUILL_ENUM(AuthScope, Email, Profile, OpenId);

/// The platform's handle of one saved game of the signed-in account, as an open gave it. The game never looks inside
/// it: it hands it back to read, commit, delete or choose a copy.
class SavedGameMetadata : public virtual Object {
public:
    virtual const std::string& Filename() const = 0;
    virtual const std::string& Description() const = 0;
    virtual TimeSpan TotalTimePlayed() const = 0;
    virtual DateTime LastModifiedTimestamp() const = 0;
};

/// What a commit changes of a saved game's metadata besides its bytes.
struct SavedGameMetadataUpdate {
    std::optional<TimeSpan> playedTime;
    std::optional<std::string> description;
};

/// Chooses which of two copies of a saved game an open goes on with.
class SavedGameConflictResolver : public virtual Object {
public:
    /// The open goes on with that copy; the other is let go.
    virtual void ChooseMetadata(const Ref<SavedGameMetadata>& chosen) = 0;
    /// The open ends with a failure status and both copies stay, so that the next open meets them again.
    virtual void Decline() = 0;
};

/// The signed-in player as the platform knows them.
class PlatformLocalUser : public virtual Object {
public:
    virtual const std::string& Id() const = 0;
    virtual const std::string& UserName() const = 0;
};

/// A code that the game's own backend can exchange for the player's account, with the scopes that came with it.
struct ServerAuthResponse {
    std::string serverAuthCode;
    std::vector<AuthScope> grantedScopes;
};

/// One achievement of the player as the platform keeps it.
struct PlatformAchievement {
    std::string id;
    double percentCompleted = 0.0;
    bool completed = false;
    DateTime lastReportedDate;
};

/// One achievement that the game defines on the platform.
struct PlatformAchievementDescription {
    std::string id;
    std::string title;
    std::string achievedDescription;
    std::string unachievedDescription;
    int points = 0;
};

/// The conflict of an open: the resolver, then each copy's metadata and bytes, in the order the platform reports them.
using SavedGameConflictCallback =
    Action<Ref<SavedGameConflictResolver>, Ref<SavedGameMetadata>, Bytes, Ref<SavedGameMetadata>, Bytes>;

/// The port to the platform's games services, sign-in, saved games and achievements:
/// `GetPort<IGamesServices>().Authenticate(...)`.
///
/// Every call returns at once, and every callback runs once, later, on the main thread and never inside the call.
/// None of the calls checks that somebody is signed in: the platform answers as it would.
class IGamesServices : public virtual Object {
public:
    virtual void SetDebugLogEnabled(bool isEnabled) = 0;

    /// The silent sign-in: signs in the account that the device remembers, asking the player nothing.
    virtual void Authenticate(Action<SignInStatus> callback) = 0;
    /// The interactive sign-in: the platform shows its own screens.
    virtual void ManuallyAuthenticate(Action<SignInStatus> callback) = 0;
    /// The callback gets the code; an empty one when none could be had.
    virtual void RequestServerSideAccess(bool forceRefresh, Action<std::string> callback) = 0;
    /// With scopes: the answer holds the code and the scopes granted.
    virtual void RequestServerSideAccess(bool forceRefresh, const std::vector<AuthScope>& scopes,
                                         Action<ServerAuthResponse> callback) = 0;
    virtual bool IsAuthenticated() const = 0;
    /// Empty while nobody is signed in.
    virtual std::string GetUserId() const = 0;
    /// Null while nobody is signed in.
    virtual Ref<PlatformLocalUser> LocalUser() const = 0;

    virtual void FetchAllSavedGames(SavedGameDataSource source,
                                    Action<SavedGameRequestStatus, std::vector<Ref<SavedGameMetadata>>> callback) = 0;
    /// When two copies exist, `onConflict` gets them with their bytes, and the open waits until the resolver is told;
    /// then, or at once without a conflict, `callback` gets the status and the metadata. A name that the account has
    /// never saved opens as an empty game.
    virtual void OpenWithManualConflictResolution(const std::string& name, SavedGameDataSource source,
                                                  bool prefetchDataOnConflict, SavedGameConflictCallback onConflict,
                                                  Action<SavedGameRequestStatus, Ref<SavedGameMetadata>> callback) = 0;
    virtual void ReadBinaryData(const Ref<SavedGameMetadata>& metadata,
                                Action<SavedGameRequestStatus, Bytes> callback) = 0;
    /// Replaces the whole game at once: a reader sees the old bytes or the new, never a mix.
    virtual void CommitUpdate(const Ref<SavedGameMetadata>& metadata, const SavedGameMetadataUpdate& update,
                              ByteView data, Action<SavedGameRequestStatus, Ref<SavedGameMetadata>> callback) = 0;
    /// Reports nothing back.
    virtual void Delete(const Ref<SavedGameMetadata>& metadata) = 0;

    /// The callbacks get whether the platform took the report.
    virtual void ReportProgress(const std::string& achievementId, double progress, Action<bool> callback) = 0;
    virtual void UnlockAchievement(const std::string& achievementId, Action<bool> callback) = 0;
    /// Empty when the platform could not load them.
    virtual void LoadAchievements(Action<std::optional<std::vector<PlatformAchievement>>> callback) = 0;
    virtual void LoadAchievementDescriptions(Action<std::vector<PlatformAchievementDescription>> callback) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, Action<bool> callback) = 0;
    /// Shows the platform's achievements screen over the game, which loses the focus while it is up.
    virtual void ShowAchievementsUI() = 0;
};

} // namespace Quill::Engine
