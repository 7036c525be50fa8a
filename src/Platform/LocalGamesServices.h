#pragma once

#include "Engine/Assets/AssetOperation.h"
#include "Engine/Assets/AssetReference.h"
#include "Engine/Core/Function.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/Core/Time/TimeSpan.h"
#include "Engine/IO/Bytes.h"
#include "Engine/Net/IGamesServices.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::Engine::Files {
class PendingFile;
} // namespace Quill::Engine::Files

namespace Quill::Platform {

/// How the next sign-ins end, silent and interactive alike. A test chooses; the game runs with `Succeed`.
enum class LocalSignInOutcome {
    Succeed,
    /// Answers InternalError.
    Fail,
    /// Answers Canceled, as a player who closes the platform's screen.
    Cancel,
    /// Never answers, as a platform that hangs.
    NeverAnswer,
};

/// The saved-game requests whose next one a test can make fail.
enum class LocalSavedGameStep { Open, Read, Commit };

/// Where the stand-in keeps the cloud, and who is signed in there.
struct LocalGamesServicesOptions {
    /// One subfolder per account, one file per saved game. Empty for a "cloud" folder in the user folder.
    std::string cloudFolder;
    /// The account of this device. Empty for the one that the settings remember, which an interactive sign-in sets.
    std::string account;
    /// The clock in seconds that a request follows while it waits for another device to let go of a saved game. Empty
    /// for the machine's: another device takes real time however fast this one's frames go, as in a headless run.
    Engine::Function<double()> busyClock;
};

/// Stands in for the platform's games services over a local folder, as a real cloud looks from one device: two user
/// folders that share one cloud folder are two devices of one player.
///
/// Each account has a subfolder, and each saved game one file there, always replaced whole by a write aside and a
/// rename, so that a game killed during a commit leaves the old copy or the new. Devices take turns at a saved game,
/// as a platform commits one at a time: a commit, a choice or a deletion holds the game from before its read until
/// its new copy is in place, and another device's waits for it, so that no revision is given twice. Beside the game,
/// a record of the last revision given to it keeps the count going where the game's file no longer reads. A commit to a
/// game that another device has committed since it was opened keeps both copies: the next open meets a conflict,
/// which stays pending until a copy is chosen or the choice is declined; its first copy is the opening device's own.
/// A deleted game keeps its last revision in a file without bytes, which opens as no copy. A file that is no saved
/// game opens as one whose bytes are the whole file, for the game to find them damaged. A test steers it through its
/// port, a play file through `stand-in games ...` (see `Control`).
class LocalGamesServices final : public Engine::IGamesServices {
public:
    static constexpr const char* AccountSettingKey = "GamesServices.Account";
    static constexpr const char* DefaultAccount = "player";
    static constexpr const char* AchievementsTemplate = "templates/platform/AchievementsScreen";
    /// The longest saved-game name that the platform takes.
    static constexpr std::size_t LongestName = 100;
    /// A saved game holds a slot's save, a few kilobytes that grow with its ledger up to the save's own bound of 4 MiB,
    /// behind a short header.
    static constexpr std::int64_t MaxGameFileLength = 8 << 20;
    /// A line of some 60 bytes for each of the game's achievements.
    static constexpr std::int64_t MaxAchievementsLength = 1 << 20;

    explicit LocalGamesServices(LocalGamesServicesOptions options = {});

    void SetDebugLogEnabled(bool isEnabled) override { _isDebugLogEnabled = isEnabled; }
    void Authenticate(Engine::Action<Engine::SignInStatus> callback) override;
    void ManuallyAuthenticate(Engine::Action<Engine::SignInStatus> callback) override;
    void RequestServerSideAccess(bool forceRefresh, Engine::Action<std::string> callback) override;
    void RequestServerSideAccess(bool forceRefresh, const std::vector<Engine::AuthScope>& scopes,
                                 Engine::Action<Engine::ServerAuthResponse> callback) override;
    bool IsAuthenticated() const override { return _signedInAccount.has_value(); }
    std::string GetUserId() const override { return _signedInAccount.value_or(std::string()); }
    Engine::Ref<Engine::PlatformLocalUser> LocalUser() const override;

    void FetchAllSavedGames(
        Engine::SavedGameDataSource source,
        Engine::Action<Engine::SavedGameRequestStatus, std::vector<Engine::Ref<Engine::SavedGameMetadata>>> callback)
        override;
    void OpenWithManualConflictResolution(
        const std::string& name, Engine::SavedGameDataSource source, bool prefetchDataOnConflict,
        Engine::SavedGameConflictCallback onConflict,
        Engine::Action<Engine::SavedGameRequestStatus, Engine::Ref<Engine::SavedGameMetadata>> callback) override;
    void ReadBinaryData(const Engine::Ref<Engine::SavedGameMetadata>& metadata,
                        Engine::Action<Engine::SavedGameRequestStatus, Engine::Bytes> callback) override;
    void CommitUpdate(
        const Engine::Ref<Engine::SavedGameMetadata>& metadata, const Engine::SavedGameMetadataUpdate& update,
        Engine::ByteView data,
        Engine::Action<Engine::SavedGameRequestStatus, Engine::Ref<Engine::SavedGameMetadata>> callback) override;
    void Delete(const Engine::Ref<Engine::SavedGameMetadata>& metadata) override;

    void ReportProgress(const std::string& achievementId, double progress, Engine::Action<bool> callback) override;
    void UnlockAchievement(const std::string& achievementId, Engine::Action<bool> callback) override;
    void LoadAchievements(Engine::Action<std::optional<std::vector<Engine::PlatformAchievement>>> callback) override;
    void
    LoadAchievementDescriptions(Engine::Action<std::vector<Engine::PlatformAchievementDescription>> callback) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, Engine::Action<bool> callback) override;
    void ShowAchievementsUI() override;

    // What a test or a play file steers.

    void SetSignInOutcome(LocalSignInOutcome outcome) { _signInOutcome = outcome; }
    /// The account that the next interactive sign-in picks, as a player choosing it on the platform's screen.
    void SetAccountToPick(std::string account) { _accountToPick = std::move(account); }
    /// Signs the device out, as the platform's own settings do; the next silent sign-in fails.
    void SignOut();
    /// Signs another account in at once, as the platform does when the player switches outside the game. The game
    /// learns of it at its next sign-in answer.
    void SwitchAccount(const std::string& account);
    /// The next request of that step answers `status` and changes nothing.
    void FailNext(LocalSavedGameStep step,
                  Engine::SavedGameRequestStatus status = Engine::SavedGameRequestStatus::InternalError);
    /// Every answer comes that much later.
    void SetAnswerDelay(float seconds) { _answerDelaySeconds = seconds; }
    /// A second copy of the account's saved game, as a device that committed it unaware of the first leaves.
    void AddConflictingCopy(const std::string& account, const std::string& name, Engine::ByteView data);
    /// Whether that account holds the saved game with bytes in it, and its bytes.
    bool TryReadCopy(const std::string& account, const std::string& name, Engine::Bytes& data) const;
    /// Replaces the account's copy as another device's commit would.
    void WriteCopy(const std::string& account, const std::string& name, Engine::ByteView data);
    bool HasConflict(const std::string& account, const std::string& name) const;
    /// Opens waiting for a copy to be chosen.
    int PendingConflictCount() const { return static_cast<int>(_pendingConflicts.size()); }
    bool IsShowingAchievements() const { return static_cast<bool>(_achievementsScreen); }
    /// As the screen's close button: gives the game back its focus.
    void CloseAchievementsUI();
    const std::string& CloudFolder() const { return _cloudFolder; }
    /// How many requests of each kind were made, by the platform operation's name.
    int RequestCount(const std::string& operation) const;

    /// Carries out the words of a play file's `stand-in games` line. Throws `ArgumentError` for words it does not
    /// know:
    /// `sign-in succeed|fail|cancel|never`, `pick-account NAME`, `sign-out`, `switch-account NAME`,
    /// `fail open|read|commit [STATUS]`, `delay SECONDS`, `conflict NAME`.
    void Control(const std::vector<std::string>& words);
    /// A second copy of the signed-in account's saved game, the same as the first.
    void AddConflictOfOwnCopy(const std::string& name);

private:
    class Metadata;
    class ConflictResolver;
    /// One saved game as its file holds it.
    struct StoredGame {
        std::uint64_t revision = 0;
        Engine::TimeSpan playedTime;
        Engine::DateTime modified;
        std::string description;
        Engine::Bytes data;
    };

    static constexpr std::string_view GameFileExtension = ".save";

    void Post(Engine::Action<> answer);
    void AnswerSignIn(std::optional<std::string> account, Engine::Action<Engine::SignInStatus> callback);
    std::string RememberedAccount() const;
    std::string AccountFolder(const std::string& account) const;
    /// Sets aside what stands in place of the account's folder and is no folder of the cloud's own as the account is
    /// signed in to, before any request reads through it. A missing one is made by the first write, as any folder.
    void MendAccountFolder(const std::string& account) const;
    std::string GamePath(const std::string& account, const std::string& name, bool isSecondCopy) const;
    std::string AchievementsPath(const std::string& account) const;
    /// Beside each saved game, the last revision given to it, which outlives a game file whose header cannot be read.
    static std::string RevisionPath(const std::string& gamePath);
    /// The revision after every one given to the game at `gamePath`, whose copy is `current`, recorded as given. Throws
    /// `OutOfRangeError` once the game has had the largest.
    static std::uint64_t TakeNextRevision(const std::string& gamePath, const std::optional<StoredGame>& current);
    /// The stored game that a file's bytes hold, when its header reads as one.
    static std::optional<StoredGame> ParseGame(const Engine::Bytes& bytes);
    std::optional<StoredGame> ReadGame(const std::string& path) const;
    static Engine::Bytes GameBytes(const StoredGame& game);
    void WriteGame(const std::string& path, const StoredGame& game) const;
    /// Writes the game at the path that `held` holds, and lets go of it.
    /// Into the file at `path`, which `held` holds: written there, once its bytes are in place.
    static void WriteHeldGame(Engine::Files::PendingFile& held, const std::string& path, const StoredGame& game);
    static bool HoldsBytes(const std::string& path, const Engine::Bytes& bytes);
    /// Runs `work` with the saved game held, as soon as no other device holds it; `fail` when it cannot be had after a
    /// while, or `work` throws, which is logged as what the stand-in cannot `doing`.
    void WithGameHeld(std::string account, std::string name, std::string doing,
                      Engine::Action<Engine::Files::PendingFile&> work, Engine::Action<> fail);
    /// One commit, with the game held: the copy that it leaves.
    StoredGame CommitHeld(Engine::Files::PendingFile& held, const Metadata& opened,
                          const Engine::SavedGameMetadataUpdate& update, const Engine::Bytes& bytes);
    bool TakeFailure(LocalSavedGameStep step, Engine::SavedGameRequestStatus& status);
    /// Whether the request may go on for that metadata's account.
    bool IsOwnGame(const Engine::Ref<Engine::SavedGameMetadata>& metadata) const;
    void OpenGame(const std::string& name, Engine::SavedGameConflictCallback onConflict,
                  Engine::Action<Engine::SavedGameRequestStatus, Engine::Ref<Engine::SavedGameMetadata>> callback);
    /// The rest of an open, once both copies have been read.
    void OpenRead(const std::string& account, const std::string& name, const std::optional<StoredGame>& game,
                  const std::optional<StoredGame>& second, Engine::SavedGameConflictCallback onConflict,
                  Engine::Action<Engine::SavedGameRequestStatus, Engine::Ref<Engine::SavedGameMetadata>> callback);
    void Choose(int conflict, const Engine::Ref<Engine::SavedGameMetadata>& chosen);
    void Decline(int conflict);
    std::vector<Engine::PlatformAchievement> ReadAchievements(const std::string& account) const;
    /// Throws `FileInUseError` while another device has the account's achievements.
    void WriteProgress(const std::string& account, const std::string& achievementId, double progress) const;
    /// Runs `work` now, and again a little later on the busy clock each time that it throws `FileInUseError`, as while
    /// another device holds `what`, until `giveUp` after a while.
    void RetryWhileBusy(std::string what, Engine::Action<> work, Engine::Action<> giveUp, int attempt = 0);
    void FillAchievementsScreen();
    void Count(const std::string& operation) { ++_requestCounts[operation]; }

    struct PendingConflict {
        std::string account;
        std::string name;
        Engine::Action<Engine::SavedGameRequestStatus, Engine::Ref<Engine::SavedGameMetadata>> callback;
    };

    std::string _cloudFolder;
    std::string _deviceAccount;
    Engine::Function<double()> _busyClock;
    std::optional<std::string> _signedInAccount;
    std::optional<std::string> _accountToPick;
    LocalSignInOutcome _signInOutcome = LocalSignInOutcome::Succeed;
    std::map<LocalSavedGameStep, Engine::SavedGameRequestStatus> _failures;
    float _answerDelaySeconds = 0.0f;
    /// The saved games found damaged unread, past their bound or no file, each told of once: every request opens the
    /// game again.
    mutable std::set<std::string> _damagedGames;
    bool _isDebugLogEnabled = false;
    std::map<int, PendingConflict> _pendingConflicts;
    /// The second copies that this device committed, by path, with the time of each: a conflict offers a device its
    /// own copy first, as a platform does. One written before this run began is not known as this device's.
    std::map<std::string, std::int64_t> _ownSecondCopies;
    int _lastConflict = 0;
    std::map<std::string, int> _requestCounts;
    Engine::AssetReference _achievementsTemplate{AchievementsTemplate};
    /// Held here rather than by its continuation, so that a screen still loading when the game stops goes with this.
    std::optional<Engine::AssetOperationOf<Engine::SceneObject>> _achievementsLoad;
    Engine::Handle<Engine::SceneObject> _achievementsScreen;
};

} // namespace Quill::Platform
