#include "Platform/LocalGamesServices.h"

#include "Engine/Application.h"
#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/NumberText.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/IO/FileSystem.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/NativeFileSystem.h"
#include "Engine/IO/Paths.h"
#include "Engine/IO/ReadFailure.h"
#include "Engine/IO/Settings.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Localization.h"
#include "Engine/Text/LocalizedString.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Text/Text.h"
#include "Platform/LocalGameFiles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quill::Platform {

using namespace Engine;
using namespace LocalGameFiles;

namespace {

constexpr std::string_view GameFileHeader = "fizzwick-cloud 1";
constexpr std::string_view GameFileExtension = ".save";
constexpr std::string_view SecondCopyExtension = ".second";
constexpr std::string_view RevisionExtension = ".revision";
/// A revision record holds one number in decimal digits.
constexpr std::int64_t MaxRevisionLength = 32;
constexpr std::string_view AchievementsFileName = "achievements.txt";

/// How long a request waits for another device to let go of what it holds, in tries a little apart.
constexpr int BusyAttempts = 100;
constexpr int BusyRetryMilliseconds = 20;

/// The signed-in player.
class LocalUserRecord final : public PlatformLocalUser {
public:
    explicit LocalUserRecord(std::string account) : _account(std::move(account)) {}

    const std::string& Id() const override { return _account; }
    const std::string& UserName() const override { return _account; }

private:
    std::string _account;
};

} // namespace

/// One saved game as its file holds it.
struct LocalGamesServices::StoredGame {
    std::uint64_t revision = 0;
    TimeSpan playedTime;
    DateTime modified;
    std::string description;
    Bytes data;
};

/// What an open gives: the account and the game it was opened in, and the revision it saw, so that a commit can tell
/// whether another device has committed meanwhile.
class LocalGamesServices::Metadata final : public SavedGameMetadata {
public:
    Metadata(std::string account, std::string name, bool isSecondCopy, const StoredGame& game)
        : account(std::move(account)),
          name(std::move(name)),
          isSecondCopy(isSecondCopy),
          revision(game.revision),
          _description(game.description),
          _playedTime(game.playedTime),
          _modified(game.modified) {}

    const std::string& Filename() const override { return name; }
    const std::string& Description() const override { return _description; }
    TimeSpan TotalTimePlayed() const override { return _playedTime; }
    DateTime LastModifiedTimestamp() const override { return _modified; }

    const std::string account;
    const std::string name;
    const bool isSecondCopy;
    const std::uint64_t revision;

private:
    std::string _description;
    TimeSpan _playedTime;
    DateTime _modified;
};

/// Hands the choice of one pending open back to the stand-in; only the first choice counts.
class LocalGamesServices::ConflictResolver final : public SavedGameConflictResolver {
public:
    ConflictResolver(Handle<LocalGamesServices> services, int conflict)
        : _services(std::move(services)), _conflict(conflict) {}

    void ChooseMetadata(const Ref<SavedGameMetadata>& chosen) override {
        if (_services) {
            _services->Choose(_conflict, chosen);
        }
    }

    void Decline() override {
        if (_services) {
            _services->Decline(_conflict);
        }
    }

private:
    Handle<LocalGamesServices> _services;
    int _conflict;
};

LocalGamesServices::LocalGamesServices(LocalGamesServicesOptions options)
    : _cloudFolder(std::move(options.cloudFolder)),
      _deviceAccount(std::move(options.account)),
      _busyClock(options.busyClock ? std::move(options.busyClock) : Function<double()>([] { return Time::Steady(); })) {
    if (_cloudFolder.empty()) {
        _cloudFolder = Paths::Join(Global<ApplicationPaths>().UserFolder(), "cloud");
    }
    // Other devices, and whoever else reaches the folder, may put anything at a name that the uploads write.
    MachineFileSystem().CoverFolder(_cloudFolder);
}

void LocalGamesServices::Post(Action<> answer) {
    Action<> guarded = WhileAlive(this, std::move(answer));
    if (_answerDelaySeconds <= 0.0f) {
        Global<Scheduler>().Post(std::move(guarded));
        return;
    }
    Delay(static_cast<int>(std::lround(_answerDelaySeconds * 1000.0f))).OnCompleted(std::move(guarded));
}

int LocalGamesServices::RequestCount(const std::string& operation) const {
    const auto found = _requestCounts.find(operation);
    return found == _requestCounts.end() ? 0 : found->second;
}

// Sign-in.

std::string LocalGamesServices::RememberedAccount() const {
    if (!_deviceAccount.empty()) {
        return _deviceAccount;
    }
    return Global<Settings>().GetString(AccountSettingKey);
}

void LocalGamesServices::AnswerSignIn(std::optional<std::string> account, Action<SignInStatus> callback) {
    if (_signInOutcome == LocalSignInOutcome::NeverAnswer) {
        return;
    }
    const LocalSignInOutcome outcome = _signInOutcome;
    Post([this, account, outcome, callback = std::move(callback)] {
        SignInStatus status = SignInStatus::Success;
        if (outcome == LocalSignInOutcome::Fail || !account || account->empty()) {
            status = SignInStatus::InternalError;
        } else if (outcome == LocalSignInOutcome::Cancel) {
            status = SignInStatus::Canceled;
        }
        if (status == SignInStatus::Success) {
            _signedInAccount = account;
            MendAccountFolder(*account);
        }
        callback(status);
    });
}

void LocalGamesServices::Authenticate(Action<SignInStatus> callback) {
    Count("Authenticate");
    const std::string account = RememberedAccount();
    AnswerSignIn(account.empty() ? std::nullopt : std::optional(account), std::move(callback));
}

void LocalGamesServices::ManuallyAuthenticate(Action<SignInStatus> callback) {
    Count("ManuallyAuthenticate");
    std::string account = _accountToPick.value_or(RememberedAccount());
    if (account.empty()) {
        account = DefaultAccount;
    }
    const bool remembers = _signInOutcome == LocalSignInOutcome::Succeed;
    if (remembers && _deviceAccount.empty()) {
        Global<Settings>().SetString(AccountSettingKey, account);
    }
    AnswerSignIn(account, std::move(callback));
}

void LocalGamesServices::SignOut() {
    _signedInAccount.reset();
    if (_deviceAccount.empty()) {
        Global<Settings>().SetString(AccountSettingKey, {});
    }
}

void LocalGamesServices::SwitchAccount(const std::string& account) {
    _signedInAccount = account;
    MendAccountFolder(account);
    _accountToPick = account;
    if (_deviceAccount.empty()) {
        Global<Settings>().SetString(AccountSettingKey, account);
    } else {
        _deviceAccount = account;
    }
}

void LocalGamesServices::RequestServerSideAccess(bool /*forceRefresh*/, Action<std::string> callback) {
    Count("RequestServerSideAccess");
    Post([this, callback = std::move(callback)] {
        callback(_signedInAccount ? "local-code-" + EncodeName(*_signedInAccount) : std::string());
    });
}

void LocalGamesServices::RequestServerSideAccess(bool forceRefresh, const std::vector<AuthScope>& scopes,
                                                 Action<ServerAuthResponse> callback) {
    RequestServerSideAccess(forceRefresh, [this, scopes, callback = std::move(callback)](std::string code) {
        callback({.serverAuthCode = code, .grantedScopes = _signedInAccount ? scopes : std::vector<AuthScope>()});
    });
}

Ref<PlatformLocalUser> LocalGamesServices::LocalUser() const {
    if (!_signedInAccount) {
        return nullptr;
    }
    return New<LocalUserRecord>(*_signedInAccount);
}

// The folder.

std::string LocalGamesServices::AccountFolder(const std::string& account) const {
    return Paths::Join(_cloudFolder, EncodeName(account));
}

void LocalGamesServices::MendAccountFolder(const std::string& account) const {
    const std::string folder = AccountFolder(account);
    try {
        const std::optional<EntryKind> entry = Files::EntryAt(folder);
        if (entry && entry != EntryKind::Folder) {
            Files::CreateFolder(folder);
        }
    } catch (const IOError& error) {
        // Each write tries it again, and fails on its own where it cannot.
        Log::Warning(Format("The local cloud cannot mend the account's folder: {0}", error.what()));
    }
}

std::string LocalGamesServices::GamePath(const std::string& account, const std::string& name, bool isSecondCopy) const {
    const std::string_view extension = isSecondCopy ? SecondCopyExtension : GameFileExtension;
    return Paths::Join(AccountFolder(account), EncodeName(name) + std::string(extension));
}

std::string LocalGamesServices::RevisionPath(const std::string& gamePath) {
    return gamePath.substr(0, gamePath.size() - GameFileExtension.size()) + std::string(RevisionExtension);
}

std::uint64_t LocalGamesServices::TakeNextRevision(const std::string& gamePath,
                                                   const std::optional<StoredGame>& current) {
    std::uint64_t last = current ? current->revision : 0;
    const std::string recordPath = RevisionPath(gamePath);
    std::uint64_t recorded = 0;
    try {
        if (Files::Exists(recordPath) && TryParse(Files::ReadText(recordPath, MaxRevisionLength), recorded)) {
            last = std::max(last, recorded);
        }
    } catch (const IOError& error) {
        // The game's own revision is all there is to count from; the record is written anew below.
        Log::Warning(Format("The local cloud cannot read the revision record \"{0}\": {1}", recordPath, error.what()));
    }
    if (last == std::numeric_limits<std::uint64_t>::max()) {
        throw OutOfRangeError(Format("The saved game \"{0}\" has had its last revision.", gamePath));
    }
    // Recorded before the game is written: a revision that the game then never gets is skipped, never given again.
    Files::WriteText(recordPath, ToText(last + 1));
    return last + 1;
}

std::string LocalGamesServices::AchievementsPath(const std::string& account) const {
    return Paths::Join(AccountFolder(account), AchievementsFileName);
}

std::optional<LocalGamesServices::StoredGame> LocalGamesServices::ParseGame(const Bytes& bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The header is five lines: the format, the revision, the played ticks, the modified ticks, the description.
    std::size_t offset = 0;
    std::vector<std::string> lines;
    for (int line = 0; line < 5; ++line) {
        const std::size_t end = text.find('\n', offset);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        lines.emplace_back(text.substr(offset, end - offset));
        offset = end + 1;
    }
    StoredGame game;
    std::int64_t playedTicks = 0;
    std::int64_t modifiedTicks = 0;
    // A modified time outside the calendar is no time that a commit writes: the header is damaged.
    if (lines[0] != GameFileHeader || !TryParse(lines[1], game.revision) || !TryParse(lines[2], playedTicks) ||
        !TryParse(lines[3], modifiedTicks) || modifiedTicks < 0 || modifiedTicks > DateTime::MaxTicks) {
        return std::nullopt;
    }
    game.playedTime = TimeSpan(playedTicks);
    game.modified = DateTime(modifiedTicks, DateTimeKind::Utc);
    game.description = lines[4];
    game.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(offset), bytes.end());
    return game;
}

/// Empty when there is no such file. A file whose header cannot be read is a damaged saved game: it opens as the
/// first revision of one, with the whole file for its bytes, so that the game finds them no save and a commit
/// replaces them, where a damaged entry that no request could open would stand in the slot's way for good. One longer
/// than any saved game, or no file at all, is damaged too, and opens with no bytes, unread. A file that cannot be read
/// now throws, and the request fails without touching it.
std::optional<LocalGamesServices::StoredGame> LocalGamesServices::ReadGame(const std::string& path) const {
    if (!Files::Exists(path)) {
        return std::nullopt;
    }
    Bytes bytes;
    try {
        bytes = Files::ReadBytes(path, MaxGameFileLength);
    } catch (...) {
        const ReadFailure failure = ReadFailure::Of(std::current_exception(), path);
        if (!failure.IsDamage()) {
            throw;
        }
        if (_damagedGames.insert(path).second) {
            Log::Warning("The local cloud opens a damaged saved game with no bytes: " + failure.Reason() + ".");
        }
        return StoredGame{};
    }
    if (std::optional<StoredGame> game = ParseGame(bytes)) {
        return game;
    }
    return StoredGame{.data = std::move(bytes)};
}

Bytes LocalGamesServices::GameBytes(const StoredGame& game) {
    std::string description = game.description;
    std::replace(description.begin(), description.end(), '\n', ' ');
    const std::string header = Format("{0}\n{1}\n{2}\n{3}\n{4}\n", GameFileHeader, ToText(game.revision),
                                      ToText(game.playedTime.Ticks()), ToText(game.modified.Ticks()), description);
    Bytes bytes(header.begin(), header.end());
    bytes.insert(bytes.end(), game.data.begin(), game.data.end());
    return bytes;
}

void LocalGamesServices::WriteGame(const std::string& path, const StoredGame& game) const {
    // Written aside and renamed: the game, or the power, may die in the middle.
    Files::WriteBytes(path, GameBytes(game));
}

void LocalGamesServices::WriteHeldGame(Files::PendingFile& held, const std::string& path, const StoredGame& game) {
    const Bytes bytes = GameBytes(game);
    held.Append(bytes);
    try {
        held.Finish();
    } catch (const IOError& error) {
        // The system may have failed only once the copy was in place, as it synced the folder: every device reads the
        // copy then, and answered as not written, it would leave the writer's books behind its own upload, which the
        // writer's next sync would take for another device's and ask the player about.
        if (!HoldsBytes(path, bytes)) {
            throw;
        }
        Log::Warning(Format("The local cloud's copy \"{0}\" is in place, though the system failed after it was "
                            "written: {1}",
                            path, error.what()));
    }
}

bool LocalGamesServices::HoldsBytes(const std::string& path, const Bytes& bytes) {
    try {
        return Files::ReadBytes(path, MaxGameFileLength) == bytes;
    } catch (const IOError&) {
        return false;
    }
}

void LocalGamesServices::RetryWhileBusy(std::string what, Action<> work, Action<> giveUp, int attempt) {
    try {
        work();
    } catch (const FileInUseError& error) {
        if (attempt + 1 >= BusyAttempts) {
            Log::Warning(Format("The local cloud gives up on {0}: {1}", what, error.what()));
            giveUp();
            return;
        }
        // On the busy clock, not the game's: a headless run's frames would use up every try within the other
        // device's one write.
        const double due = _busyClock() + BusyRetryMilliseconds / 1000.0;
        Global<Scheduler>().After(
            WaitUntil([clock = _busyClock, due] { return clock() >= due; }),
            WhileAlive(this, [this, what, work, giveUp, attempt] { RetryWhileBusy(what, work, giveUp, attempt + 1); }));
    }
}

void LocalGamesServices::WithGameHeld(std::string account, std::string name, std::string doing,
                                      Action<Files::PendingFile&> work, Action<> fail) {
    const std::string path = GamePath(account, name, false);
    RetryWhileBusy(
        Format("the saved game \"{0}\"", name),
        [path, doing, work, fail] {
            // The unfinished file beside the game is its lock: taken before the read, and let go once the new copy
            // is in place or nothing is written. Another device's throws `FileInUseError` meanwhile, and waits.
            try {
                Files::PendingFile held(path);
                work(held);
            } catch (const FileInUseError&) {
                throw;
            } catch (const std::exception& error) {
                Log::Warning(Format("The local cloud cannot {0}: {1}", doing, error.what()));
                fail();
            }
        },
        fail);
}

bool LocalGamesServices::TryReadCopy(const std::string& account, const std::string& name, Bytes& data) const {
    const std::optional<StoredGame> game = ReadGame(GamePath(account, name, false));
    // One without bytes is a deleted game, kept for its revision.
    if (!game || game->data.empty()) {
        return false;
    }
    data = game->data;
    return true;
}

void LocalGamesServices::WriteCopy(const std::string& account, const std::string& name, ByteView data) {
    const std::string path = GamePath(account, name, false);
    Files::PendingFile held(path);
    const std::optional<StoredGame> game = ReadGame(path);
    StoredGame written{.revision = TakeNextRevision(path, game), .modified = DateTime::UtcNow()};
    written.data.assign(data.begin(), data.end());
    WriteHeldGame(held, path, written);
}

void LocalGamesServices::AddConflictingCopy(const std::string& account, const std::string& name, ByteView data) {
    StoredGame copy{.revision = 1, .modified = DateTime::UtcNow(), .description = "Another device's copy"};
    copy.data.assign(data.begin(), data.end());
    WriteGame(GamePath(account, name, true), copy);
}

bool LocalGamesServices::HasConflict(const std::string& account, const std::string& name) const {
    return Files::Exists(GamePath(account, name, true));
}

// Saved games.

void LocalGamesServices::FailNext(LocalSavedGameStep step, SavedGameRequestStatus status) {
    _failures[step] = status;
}

bool LocalGamesServices::TakeFailure(LocalSavedGameStep step, SavedGameRequestStatus& status) {
    const auto failure = _failures.find(step);
    if (failure == _failures.end()) {
        return false;
    }
    status = failure->second;
    _failures.erase(failure);
    return true;
}

bool LocalGamesServices::IsOwnGame(const Ref<SavedGameMetadata>& metadata) const {
    const Ref<Metadata> own = metadata.As<Metadata>();
    return own && _signedInAccount && own->account == *_signedInAccount;
}

void LocalGamesServices::FetchAllSavedGames(
    SavedGameDataSource /*source*/, Action<SavedGameRequestStatus, std::vector<Ref<SavedGameMetadata>>> callback) {
    Count("FetchAllSavedGames");
    Post([this, callback = std::move(callback)] {
        std::vector<Ref<SavedGameMetadata>> games;
        if (!_signedInAccount) {
            callback(SavedGameRequestStatus::AuthenticationError, games);
            return;
        }
        for (const std::string& path : Files::List(AccountFolder(*_signedInAccount))) {
            const std::string file = Paths::FileName(path);
            if (!file.ends_with(GameFileExtension)) {
                continue;
            }
            try {
                const std::string name = DecodeName(file.substr(0, file.size() - GameFileExtension.size()));
                const StoredGame game = ReadGame(path).value();
                // A deleted game is kept only for its revision.
                if (game.data.empty()) {
                    continue;
                }
                games.push_back(New<Metadata>(*_signedInAccount, name, false, game));
            } catch (const std::exception& error) {
                Log::Warning(std::string("The local cloud skips a saved game: ") + error.what());
            }
        }
        callback(SavedGameRequestStatus::Success, games);
    });
}

void LocalGamesServices::OpenWithManualConflictResolution(
    const std::string& name, SavedGameDataSource /*source*/, bool /*prefetchDataOnConflict*/,
    SavedGameConflictCallback onConflict, Action<SavedGameRequestStatus, Ref<SavedGameMetadata>> callback) {
    Count("OpenWithManualConflictResolution");
    SavedGameRequestStatus failure = SavedGameRequestStatus::Success;
    const bool fails = TakeFailure(LocalSavedGameStep::Open, failure);
    Post([this, name, fails, failure, onConflict = std::move(onConflict), callback = std::move(callback)] {
        if (fails) {
            callback(failure, nullptr);
            return;
        }
        OpenGame(name, onConflict, callback);
    });
}

void LocalGamesServices::OpenGame(const std::string& name, SavedGameConflictCallback onConflict,
                                  Action<SavedGameRequestStatus, Ref<SavedGameMetadata>> callback) {
    if (!_signedInAccount) {
        callback(SavedGameRequestStatus::AuthenticationError, nullptr);
        return;
    }
    if (name.empty() || name.size() > LongestName) {
        callback(SavedGameRequestStatus::BadInputError, nullptr);
        return;
    }
    const std::string account = *_signedInAccount;
    // A read that finds the game held by another device's write waits for it, as a commit does: the copy read
    // meanwhile would be the one that the write is replacing.
    RetryWhileBusy(
        Format("the saved game \"{0}\"", name),
        [this, account, name, onConflict, callback] {
            std::optional<StoredGame> game;
            std::optional<StoredGame> second;
            try {
                game = ReadGame(GamePath(account, name, false));
                second = ReadGame(GamePath(account, name, true));
            } catch (const FileInUseError&) {
                throw;
            } catch (const std::exception& error) {
                Log::Warning(std::string("The local cloud cannot open a saved game: ") + error.what());
                callback(SavedGameRequestStatus::InternalError, nullptr);
                return;
            }
            OpenRead(account, name, game, second, onConflict, callback);
        },
        [callback] { callback(SavedGameRequestStatus::InternalError, nullptr); });
}

void LocalGamesServices::OpenRead(const std::string& account, const std::string& name,
                                  const std::optional<StoredGame>& game, const std::optional<StoredGame>& second,
                                  SavedGameConflictCallback onConflict,
                                  Action<SavedGameRequestStatus, Ref<SavedGameMetadata>> callback) {
    // A name never saved opens as an empty game, which a commit then creates.
    const StoredGame opened = game.value_or(StoredGame{});
    if (!second) {
        callback(SavedGameRequestStatus::Success, New<Metadata>(account, name, false, opened));
        return;
    }
    const int conflict = ++_lastConflict;
    _pendingConflicts[conflict] = {.account = account, .name = name, .callback = std::move(callback)};
    if (!onConflict) {
        return;
    }
    const Ref<SavedGameConflictResolver> resolver = New<ConflictResolver>(this, conflict);
    const Ref<Metadata> main = New<Metadata>(account, name, false, opened);
    const Ref<Metadata> other = New<Metadata>(account, name, true, *second);
    // The game takes the first copy for this device's own, so the copy that this device committed comes first.
    const auto own = _ownSecondCopies.find(GamePath(account, name, true));
    if (own != _ownSecondCopies.end() && own->second == second->modified.Ticks()) {
        onConflict(resolver, other, second->data, main, opened.data);
    } else {
        onConflict(resolver, main, opened.data, other, second->data);
    }
}

void LocalGamesServices::Choose(int conflict, const Ref<SavedGameMetadata>& chosen) {
    const auto pending = _pendingConflicts.find(conflict);
    const Ref<Metadata> copy = chosen.As<Metadata>();
    if (pending == _pendingConflicts.end() || !copy || copy->account != pending->second.account ||
        copy->name != pending->second.name) {
        return;
    }
    const PendingConflict taken = std::move(pending->second);
    _pendingConflicts.erase(pending);
    Post([this, taken, keepsSecond = copy->isSecondCopy] {
        const std::string mainPath = GamePath(taken.account, taken.name, false);
        const std::string secondPath = GamePath(taken.account, taken.name, true);
        WithGameHeld(
            taken.account, taken.name, "settle a conflict",
            [this, taken, mainPath, secondPath, keepsSecond](Files::PendingFile& held) {
                std::optional<StoredGame> main = ReadGame(mainPath);
                std::optional<StoredGame> second = ReadGame(secondPath);
                if (!second) {
                    // Another device settled the conflict first: its choice stands, and the open goes on with the
                    // copy that it kept, as any open after it does.
                    Log::Info(Format("The local cloud's saved game \"{0}\" was settled on another device first, "
                                     "which kept the copy of its choice",
                                     taken.name));
                } else if (keepsSecond) {
                    second->revision = TakeNextRevision(mainPath, main);
                    WriteHeldGame(held, mainPath, *second);
                    main = second;
                }
                Files::Delete(secondPath);
                _ownSecondCopies.erase(secondPath);
                taken.callback(SavedGameRequestStatus::Success,
                               New<Metadata>(taken.account, taken.name, false, main.value_or(StoredGame{})));
            },
            [taken] { taken.callback(SavedGameRequestStatus::InternalError, nullptr); });
    });
}

void LocalGamesServices::Decline(int conflict) {
    const auto pending = _pendingConflicts.find(conflict);
    if (pending == _pendingConflicts.end()) {
        return;
    }
    const PendingConflict taken = std::move(pending->second);
    _pendingConflicts.erase(pending);
    Post([taken] { taken.callback(SavedGameRequestStatus::InternalError, nullptr); });
}

void LocalGamesServices::ReadBinaryData(const Ref<SavedGameMetadata>& metadata,
                                        Action<SavedGameRequestStatus, Bytes> callback) {
    Count("ReadBinaryData");
    SavedGameRequestStatus failure = SavedGameRequestStatus::Success;
    const bool fails = TakeFailure(LocalSavedGameStep::Read, failure);
    Post([this, metadata, fails, failure, callback = std::move(callback)] {
        if (fails) {
            callback(failure, {});
            return;
        }
        if (!IsOwnGame(metadata)) {
            callback(SavedGameRequestStatus::AuthenticationError, {});
            return;
        }
        const Ref<Metadata> own = metadata.Cast<Metadata>();
        RetryWhileBusy(
            Format("the saved game \"{0}\"", own->name),
            [this, own, callback] {
                std::optional<StoredGame> game;
                try {
                    game = ReadGame(GamePath(own->account, own->name, own->isSecondCopy));
                } catch (const FileInUseError&) {
                    throw;
                } catch (const std::exception& error) {
                    Log::Warning(std::string("The local cloud cannot read a saved game: ") + error.what());
                    callback(SavedGameRequestStatus::InternalError, {});
                    return;
                }
                callback(SavedGameRequestStatus::Success, game ? game->data : Bytes());
            },
            [callback] { callback(SavedGameRequestStatus::InternalError, {}); });
    });
}

void LocalGamesServices::CommitUpdate(const Ref<SavedGameMetadata>& metadata, const SavedGameMetadataUpdate& update,
                                      ByteView data, Action<SavedGameRequestStatus, Ref<SavedGameMetadata>> callback) {
    Count("CommitUpdate");
    SavedGameRequestStatus failure = SavedGameRequestStatus::Success;
    const bool fails = TakeFailure(LocalSavedGameStep::Commit, failure);
    Post([this, metadata, update, bytes = Bytes(data.begin(), data.end()), fails, failure,
          callback = std::move(callback)] {
        if (fails) {
            callback(failure, nullptr);
            return;
        }
        if (!IsOwnGame(metadata)) {
            callback(SavedGameRequestStatus::AuthenticationError, nullptr);
            return;
        }
        const Ref<Metadata> own = metadata.Cast<Metadata>();
        WithGameHeld(
            own->account, own->name, "commit a saved game",
            [this, own, update, bytes, callback](Files::PendingFile& held) {
                const StoredGame game = CommitHeld(held, *own, update, bytes);
                callback(SavedGameRequestStatus::Success, New<Metadata>(own->account, own->name, false, game));
            },
            [callback] { callback(SavedGameRequestStatus::InternalError, nullptr); });
    });
}

LocalGamesServices::StoredGame LocalGamesServices::CommitHeld(Files::PendingFile& held, const Metadata& opened,
                                                              const SavedGameMetadataUpdate& update,
                                                              const Bytes& bytes) {
    const std::string path = GamePath(opened.account, opened.name, false);
    const std::optional<StoredGame> current = ReadGame(path);
    const std::uint64_t currentRevision = current ? current->revision : 0;
    StoredGame game{.revision = 1,
                    .playedTime = update.playedTime.value_or(opened.TotalTimePlayed()),
                    .modified = DateTime::UtcNow(),
                    .description = update.description.value_or(opened.Description()),
                    .data = bytes};
    // Another device committed since this one opened the game: both copies stay, for a choice later. A game deleted
    // since holds nothing to choose between.
    if (current && currentRevision != opened.revision && !current->data.empty()) {
        game.revision = 1;
        const std::string secondPath = GamePath(opened.account, opened.name, true);
        WriteGame(secondPath, game);
        _ownSecondCopies[secondPath] = game.modified.Ticks();
        return game;
    }
    game.revision = TakeNextRevision(path, current);
    WriteHeldGame(held, path, game);
    return game;
}

void LocalGamesServices::Delete(const Ref<SavedGameMetadata>& metadata) {
    Count("Delete");
    Post([this, metadata] {
        if (!IsOwnGame(metadata)) {
            return;
        }
        const Ref<Metadata> own = metadata.Cast<Metadata>();
        WithGameHeld(
            own->account, own->name, "delete a saved game",
            [this, own](Files::PendingFile& held) {
                const std::string path = GamePath(own->account, own->name, false);
                const std::optional<StoredGame> current = ReadGame(path);
                // Its revision stays, so that a device that opened the game before it went commits against it.
                if (current) {
                    WriteHeldGame(held, path,
                                  {.revision = TakeNextRevision(path, current), .modified = DateTime::UtcNow()});
                }
                Files::Delete(GamePath(own->account, own->name, true));
            },
            [] {});
    });
}

// Play files.

namespace {

/// The word after the command, or `ArgumentError` when there is none.
const std::string& WordAfter(const std::vector<std::string>& words, std::size_t index) {
    if (index >= words.size()) {
        throw ArgumentError("stand-in games: \"" + words.front() + "\" wants more words");
    }
    return words[index];
}

LocalSignInOutcome ReadSignInOutcome(const std::string& word) {
    static const std::map<std::string, LocalSignInOutcome> outcomes{{"succeed", LocalSignInOutcome::Succeed},
                                                                    {"fail", LocalSignInOutcome::Fail},
                                                                    {"cancel", LocalSignInOutcome::Cancel},
                                                                    {"never", LocalSignInOutcome::NeverAnswer}};
    const auto outcome = outcomes.find(word);
    if (outcome == outcomes.end()) {
        throw ArgumentError("stand-in games sign-in: expected succeed, fail, cancel or never");
    }
    return outcome->second;
}

LocalSavedGameStep ReadSavedGameStep(const std::string& word) {
    static const std::map<std::string, LocalSavedGameStep> steps{
        {"open", LocalSavedGameStep::Open}, {"read", LocalSavedGameStep::Read}, {"commit", LocalSavedGameStep::Commit}};
    const auto step = steps.find(word);
    if (step == steps.end()) {
        throw ArgumentError("stand-in games fail: expected open, read or commit");
    }
    return step->second;
}

SavedGameRequestStatus ReadStatus(const std::vector<std::string>& words, std::size_t index) {
    SavedGameRequestStatus status = SavedGameRequestStatus::InternalError;
    if (index < words.size() && !TryParseEnum(words[index], status)) {
        throw ArgumentError("stand-in games fail: there is no status \"" + words[index] + "\"");
    }
    return status;
}

float ReadSeconds(const std::string& word) {
    float seconds = 0.0f;
    if (!TryParse(word, seconds) || seconds < 0.0f) {
        throw ArgumentError("stand-in games delay: expected seconds, not \"" + word + "\"");
    }
    return seconds;
}

} // namespace

void LocalGamesServices::Control(const std::vector<std::string>& words) {
    const std::string& command = WordAfter(words, 0);
    if (command == "sign-in") {
        SetSignInOutcome(ReadSignInOutcome(WordAfter(words, 1)));
    } else if (command == "pick-account") {
        SetAccountToPick(WordAfter(words, 1));
    } else if (command == "sign-out") {
        SignOut();
    } else if (command == "switch-account") {
        SwitchAccount(WordAfter(words, 1));
    } else if (command == "fail") {
        FailNext(ReadSavedGameStep(WordAfter(words, 1)), ReadStatus(words, 2));
    } else if (command == "delay") {
        SetAnswerDelay(ReadSeconds(WordAfter(words, 1)));
    } else if (command == "conflict") {
        AddConflictOfOwnCopy(WordAfter(words, 1));
    } else {
        throw ArgumentError("stand-in games: there is no command \"" + command + "\"");
    }
}

void LocalGamesServices::AddConflictOfOwnCopy(const std::string& name) {
    if (!_signedInAccount) {
        throw ArgumentError("stand-in games conflict: nobody is signed in");
    }
    Bytes data;
    TryReadCopy(*_signedInAccount, name, data);
    AddConflictingCopy(*_signedInAccount, name, data);
}

} // namespace Quill::Platform
