/*
 * Answers saved-game requests by posting work that reads or writes the account's files when it
 * runs. An open hands out a `Metadata` that later reads, commits and deletes check against the
 * account then signed in. When a second copy lies beside the main one, the open is parked in
 * `_pendingConflicts` until `Choose` or `Decline` takes it out and answers it. A commit compares
 * the revision its metadata was opened with to the one on disk, and writes either the main file or
 * the second copy. Work that changes a game after a choice, commit or delete runs inside
 * `WithGameHeld`.
 */
#include "Platform/LocalGamesServices.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/FileSystem.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Platform/LocalGameFiles.h"

// The local games services' saved games: the requests of the platform's saved-games interface, answered a frame
// later from the folder, and the conflicts between two devices' copies, settled by the player's choice.

namespace Quill::Platform {

using namespace Engine;
using namespace LocalGameFiles;

/// What an open gives: the account and the game it was opened in, and the revision it saw, so that a commit can tell
/// whether another device has committed meanwhile.
class LocalGamesServices::Metadata final : public SavedGameMetadata {
public:
    // Takes a snapshot of the game without its data, so `ReadBinaryData` goes back to the file for
    // the bytes.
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

    // These fields are constant because they say which file the metadata stands for: `IsOwnGame`,
    // `Choose` and `CommitHeld` decide by them long after the open.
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
    // Keeps the conflict's number and not the parked entry itself, so a resolver used after the
    // entry was taken finds nothing instead of reaching a removed one.
    ConflictResolver(Handle<LocalGamesServices> services, int conflict)
        : _services(std::move(services)), _conflict(conflict) {}

    void ChooseMetadata(const Ref<SavedGameMetadata>& chosen) override {
        // The game may keep a resolver for as long as it likes, so the handle is tested before
        // each use.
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

// Holds one failure for each step: a second call for the same step replaces the status, while
// failures set for other steps stay.
void LocalGamesServices::FailNext(LocalSavedGameStep step, SavedGameRequestStatus status) {
    _failures[step] = status;
}

// Takes the failure out as it reports it, so one `FailNext` fails one request. `status` is left
// untouched when nothing was set, which is why callers look at it only after a true result.
bool LocalGamesServices::TakeFailure(LocalSavedGameStep step, SavedGameRequestStatus& status) {
    const auto failure = _failures.find(step);
    if (failure == _failures.end()) {
        return false;
    }
    status = failure->second;
    _failures.erase(failure);
    return true;
}

// Metadata opened before a switch of account is refused here. The callers also rely on this check
// to know the metadata's type before they use `Cast`.
bool LocalGamesServices::IsOwnGame(const Ref<SavedGameMetadata>& metadata) const {
    const Ref<Metadata> own = metadata.As<Metadata>();
    return own && _signedInAccount && own->account == *_signedInAccount;
}

void LocalGamesServices::FetchAllSavedGames(
    SavedGameDataSource /*source*/, Action<SavedGameRequestStatus, std::vector<Ref<SavedGameMetadata>>> callback) {
    Count("FetchAllSavedGames");
    Post([this, callback = std::move(callback)] {
        std::vector<Ref<SavedGameMetadata>> games;
        // Looked at when the answer is made, not when the request came, so a sign-out in between
        // gives `AuthenticationError`.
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
                // The file name without its extension is the encoded form of the game's name, so
                // it has to be decoded before the game sees it.
                const std::string name = DecodeName(file.substr(0, file.size() - GameFileExtension.size()));
                // `value()` throws when the file has gone since the folder was listed, and the
                // handler below then skips the game like one that cannot be read.
                const StoredGame game = ReadGame(path).value();
                // A deleted game is kept only for its revision.
                if (game.data.empty()) {
                    continue;
                }
                games.push_back(New<Metadata>(*_signedInAccount, name, false, game));
            } catch (const std::exception& error) {
                // One bad file costs only its own entry: the others are still listed and the
                // status stays `Success`.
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
    // Taken when the request is made, not in the posted answer, so the failure belongs to this
    // open even if other requests are made before it is answered.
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
    // A name of exactly `LongestName` is still accepted. The size counts bytes, so letters outside
    // ASCII use up more than one in UTF-8.
    if (name.empty() || name.size() > LongestName) {
        callback(SavedGameRequestStatus::BadInputError, nullptr);
        return;
    }
    // Copied because the work below may be tried again: every try then reads the same account's
    // files, whoever is signed in by that time.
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
                // Passed on for `RetryWhileBusy` to deal with. This handler has to stand before
                // the general one, which would otherwise turn a busy file into a final
                // `InternalError`.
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
    // Without a second copy there is nothing to choose, and the open is answered at once.
    if (!second) {
        callback(SavedGameRequestStatus::Success, New<Metadata>(account, name, false, opened));
        return;
    }
    // Each conflict gets a fresh number, so a resolver left from an earlier open cannot settle
    // this one.
    const int conflict = ++_lastConflict;
    // Parked before `onConflict` is called, since the handler may choose or decline right inside
    // that call, and `Choose` and `Decline` look the entry up here.
    _pendingConflicts[conflict] = {.account = account, .name = name, .callback = std::move(callback)};
    if (!onConflict) {
        return;
    }
    const Ref<SavedGameConflictResolver> resolver = New<ConflictResolver>(this, conflict);
    const Ref<Metadata> main = New<Metadata>(account, name, false, opened);
    const Ref<Metadata> other = New<Metadata>(account, name, true, *second);
    // The game takes the first copy for this device's own, so the copy that this device committed comes first.
    const auto own = _ownSecondCopies.find(GamePath(account, name, true));
    // The path alone does not prove whose copy it is, as another device may have replaced the file
    // since. If this device's commit noted 1000 ticks and the file still says 1000, the second
    // copy is its own and goes first; if the file says 2000, the main copy goes first.
    if (own != _ownSecondCopies.end() && own->second == second->modified.Ticks()) {
        onConflict(resolver, other, second->data, main, opened.data);
    } else {
        onConflict(resolver, main, opened.data, other, second->data);
    }
}

// A choice that is not a `Metadata` of the conflict's own account and name is ignored and leaves
// the entry parked, so a proper choice can still follow.
void LocalGamesServices::Choose(int conflict, const Ref<SavedGameMetadata>& chosen) {
    const auto pending = _pendingConflicts.find(conflict);
    const Ref<Metadata> copy = chosen.As<Metadata>();
    if (pending == _pendingConflicts.end() || !copy || copy->account != pending->second.account ||
        copy->name != pending->second.name) {
        return;
    }
    // Moved out before the erase destroys the entry. Erasing now, not in the posted work, is what
    // makes a second choice find nothing.
    const PendingConflict taken = std::move(pending->second);
    _pendingConflicts.erase(pending);
    Post([this, taken, keepsSecond = copy->isSecondCopy] {
        const std::string mainPath = GamePath(taken.account, taken.name, false);
        const std::string secondPath = GamePath(taken.account, taken.name, true);
        WithGameHeld(
            taken.account, taken.name, "settle a conflict",
            [this, taken, mainPath, secondPath, keepsSecond](Files::PendingFile& held) {
                // Both copies are read again under the hold, because the files may have changed
                // since the open showed them to the player.
                std::optional<StoredGame> main = ReadGame(mainPath);
                std::optional<StoredGame> second = ReadGame(secondPath);
                if (!second) {
                    // Another device settled the conflict first: its choice stands, and the open goes on with the
                    // copy that it kept, as any open after it does.
                    Log::Info(Format("The local cloud's saved game \"{0}\" was settled on another device first, "
                                     "which kept the copy of its choice",
                                     taken.name));
                } else if (keepsSecond) {
                    // A second copy is stored with revision 1, which has nothing to do with the
                    // main file's count. It gets a number from `TakeNextRevision` before it
                    // becomes the main copy.
                    second->revision = TakeNextRevision(mainPath, main);
                    WriteHeldGame(held, mainPath, *second);
                    main = second;
                }
                // Comes after the write: if that throws, the chosen copy is still in its second
                // file. When the main copy was chosen, this delete is all that settles the
                // conflict, and the main file keeps its revision.
                Files::Delete(secondPath);
                // The note goes with the file, so it cannot mark a later second copy at this path.
                _ownSecondCopies.erase(secondPath);
                taken.callback(SavedGameRequestStatus::Success,
                               New<Metadata>(taken.account, taken.name, false, main.value_or(StoredGame{})));
            },
            [taken] { taken.callback(SavedGameRequestStatus::InternalError, nullptr); });
    });
}

// Leaves both files as they are, so the next open of the game meets the same conflict again. The
// parked open is answered with `InternalError`.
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
        // Checked in the posted work, so metadata whose account has been signed out since the
        // request is refused too.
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
                    // Reads the copy that the metadata stands for, as the file is now; the bytes
                    // can be newer than the description and time the metadata shows.
                    game = ReadGame(GamePath(own->account, own->name, own->isSecondCopy));
                } catch (const FileInUseError&) {
                    throw;
                } catch (const std::exception& error) {
                    Log::Warning(std::string("The local cloud cannot read a saved game: ") + error.what());
                    callback(SavedGameRequestStatus::InternalError, {});
                    return;
                }
                // A game with no file yet is no error: it reads as `Success` with no bytes,
                // matching the empty game that an open gives for it.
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
    // The view's bytes are copied here, because the caller's buffer need not outlive this call
    // while the work runs later.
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
                // `Success` is also the answer when `CommitHeld` had to write a second copy; the
                // game learns of the conflict at its next open.
                const StoredGame game = CommitHeld(held, *own, update, bytes);
                callback(SavedGameRequestStatus::Success, New<Metadata>(own->account, own->name, false, game));
            },
            [callback] { callback(SavedGameRequestStatus::InternalError, nullptr); });
    });
}

// Has to run while the game is held, so that the revision it compares is still the one on disk
// when it writes.
LocalGamesServices::StoredGame LocalGamesServices::CommitHeld(Files::PendingFile& held, const Metadata& opened,
                                                              const SavedGameMetadataUpdate& update,
                                                              const Bytes& bytes) {
    const std::string path = GamePath(opened.account, opened.name, false);
    const std::optional<StoredGame> current = ReadGame(path);
    const std::uint64_t currentRevision = current ? current->revision : 0;
    // Played time and description that the update leaves out are carried over from the opened
    // metadata. The revision is a placeholder until one of the two paths below sets it.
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
        // Noted only after the write has succeeded. `OpenRead` compares these ticks with the
        // file's to tell whether the second copy is this device's own.
        _ownSecondCopies[secondPath] = game.modified.Ticks();
        return game;
    }
    game.revision = TakeNextRevision(path, current);
    WriteHeldGame(held, path, game);
    return game;
}

// There is no callback, so the caller is not told when the delete is refused or fails.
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
                    // No data is given, and empty data is the mark of a deleted game:
                    // `FetchAllSavedGames` leaves it out, and `CommitHeld` raises no conflict over
                    // it.
                    WriteHeldGame(held, path,
                                  {.revision = TakeNextRevision(path, current), .modified = DateTime::UtcNow()});
                }
                // The second copy goes as well, or the next open would ask the player to choose
                // between it and the deleted game.
                Files::Delete(GamePath(own->account, own->name, true));
            },
            [] {});
    });
}

} // namespace Quill::Platform
