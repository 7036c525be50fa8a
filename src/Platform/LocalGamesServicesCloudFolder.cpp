#include "Platform/LocalGamesServices.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/NumberText.h"
#include "Engine/IO/FileSystem.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Engine/IO/ReadFailure.h"
#include "Platform/LocalGameFiles.h"

#include <algorithm>
#include <limits>

// The local games services' folder: one subfolder for each account, and in it a file for each saved game, with the
// revision record beside it. A write goes aside and is renamed into place, and the unfinished file beside a game is
// the lock that another device waits on.

namespace Quill::Platform {

using namespace Engine;
using namespace LocalGameFiles;

namespace {

constexpr std::string_view GameFileHeader = "fizzwick-cloud 1";

constexpr std::string_view SecondCopyExtension = ".second";
constexpr std::string_view RevisionExtension = ".revision";
/// A revision record holds one number in decimal digits.
constexpr std::int64_t MaxRevisionLength = 32;
constexpr std::string_view AchievementsFileName = "achievements.txt";

/// How long a request waits for another device to let go of what it holds, in tries a little apart.
constexpr int BusyAttempts = 100;
constexpr int BusyRetryMilliseconds = 20;

} // namespace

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
        if (attempt == 0) {
            Log::Info(Format("The local cloud waits for another device to let go of {0}", what));
        }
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

} // namespace Quill::Platform
