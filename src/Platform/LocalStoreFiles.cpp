/*
 * Looks at the local store's files and folder, and salvages what it can from their text. ReadFile
 * and LookAtFolder catch whatever is thrown and carry it in their result, so the look can run on
 * one thread and the verdict on another. WordOf and ClearTheFolder then act on that result: damage
 * or a wrong entry is moved aside through KeepAside, while other failures leave the disk alone.
 * EntriesIn and NumberAfterAll scan raw text without a JSON parser, so they still give results
 * where the document as a whole no longer parses.
 */
#include "Platform/LocalStoreFiles.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/IO/FileSystem.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/KeptAsideFiles.h"
#include "Engine/IO/ReadFailure.h"

#include <algorithm>
#include <exception>

namespace Quill::Platform::LocalStoreFiles {

using namespace Engine;

std::string KeepAside(const std::string& path, Telling telling) {
    try {
        // SetAside throws when the move fails, so Note is reached only for a file that was really
        // moved.
        const std::string kept = Files::SetAside(path);
        if (telling == Telling::Player) {
            Global<KeptAsideFiles>().Note(path);
        }
        return "kept as \"" + kept + "\"";
    } catch (const Exception& error) {
        return "left where it is, since it could not be moved (" + std::string(error.what()) + ")";
    }
}

void RequireNoOtherEntry(const std::string& path) {
    const std::optional<EntryKind> entry = Files::EntryAt(path);
    // An empty optional equals neither kind, so a path with nothing at it passes, as a link does.
    if (entry == EntryKind::Folder || entry == EntryKind::Other) {
        throw FileDamagedError("\"" + path + "\" is no file", path);
    }
}

FileOnDisk ReadFile(const std::string& path, std::int64_t bound) {
    FileOnDisk file{.path = path};
    try {
        // A path with nothing at it leaves both `text` and `failure` empty, which is how callers
        // tell a missing file from an unread one.
        if (Files::EntryAt(path)) {
            RequireNoOtherEntry(path);
            file.text = Files::ReadText(path, bound);
        }
    } catch (...) {
        file.failure = std::current_exception();
    }
    return file;
}

std::optional<std::string> WordOf(const FileOnDisk& file, std::string_view what, bool& isUnread) {
    isUnread = false;
    if (!file.failure) {
        // An empty file gives an empty string here, not none; only a missing one gives none.
        return file.text ? std::optional(Trim(*file.text)) : std::nullopt;
    }
    const ReadFailure failure = ReadFailure::Of(file.failure, file.path);
    if (!failure.IsDamage()) {
        isUnread = true;
        Log::Warning(Format("The local store cannot read \"{0}\" now ({1}), so it leaves the file as it is, and {2}.",
                            file.path, failure.Reason(), what));
        return std::nullopt;
    }
    // KeepAside runs while the message is being built, so the file has been moved, or has failed
    // to move, before the warning is logged.
    Log::Warning(Format("The local store's \"{0}\" does not read ({1}); the file was {2}, and {3}.", file.path,
                        failure.Reason(), KeepAside(file.path, Telling::Log), what));
    return std::nullopt;
}

FolderOnDisk LookAtFolder(const std::string& folder) {
    FolderOnDisk look{.path = folder};
    try {
        const std::optional<EntryKind> entry = Files::EntryAt(folder);
        // A link that stays within the user folder leads to a folder that the game reaches, and is followed.
        look.isReached =
            !entry || entry == EntryKind::Folder || (entry == EntryKind::Link && Files::FolderExists(folder));
    } catch (...) {
        look.failure = std::current_exception();
    }
    return look;
}

bool ClearTheFolder(const FolderOnDisk& folder) {
    // The failure has to be checked first: a look that threw leaves `isReached` at its default of
    // true, which would pass below for a folder in order.
    if (folder.failure) {
        std::rethrow_exception(folder.failure);
    }
    if (folder.isReached) {
        return false;
    }
    Log::Warning(
        Format("The local store's folder \"{0}\" is no folder that the game reaches; it was {1}, and the store "
               "makes the folder anew.",
               folder.path, KeepAside(folder.path, Telling::Player)));
    return true;
}

// `openers` is the stack of open brackets, and an entry is what opens at "{[" and closes at "{[{".
// In {"a":[{"b":1},{"c":{}}]} that gives {"b":1} and {"c":{}}; the inner {} opens deeper and
// leaves `start` alone. An entry that never closes is left out. The views point into `text`, which
// must outlive them.
std::vector<std::string_view> EntriesIn(std::string_view text) {
    std::vector<std::string_view> entries;
    std::string openers;
    std::size_t start = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (character == '\n') {
            inString = false;
            continue;
        }
        if (inString) {
            if (character == '\\') {
                // Steps over the escaped character, so that \" does not end the string.
                ++at;
            } else if (character == '"') {
                inString = false;
            }
            continue;
        }
        if (character == '"') {
            inString = true;
        } else if (character == '{' || character == '[') {
            if (character == '{' && openers == "{[") {
                start = at;
            }
            openers += character;
        } else if ((character == '}' || character == ']') && !openers.empty()) {
            if (character == '}' && openers == "{[{") {
                entries.push_back(text.substr(start, at + 1 - start));
            }
            openers.pop_back();
        }
    }
    return entries;
}

std::optional<std::int64_t> WholeNumber(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::int64_t number = 0;
    for (const char character : text) {
        const int digit = character - '0';
        // Tests for overflow before multiplying. With 922337203685477580 read so far, a 7 still
        // fits and gives LastNumber, while an 8 lowers the limit to 922337203685477579 and gives
        // none.
        if (digit < 0 || digit > 9 || number > (LastNumber - digit) / 10) {
            return std::nullopt;
        }
        number = number * 10 + digit;
    }
    return number >= 1 ? std::optional(number) : std::nullopt;
}

namespace {

/// The number of the first run of digits from `at` on, past blanks and a colon.
std::optional<std::int64_t> NumberAt(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == ':' || text[at] == '\n')) {
        ++at;
    }
    std::size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
        ++end;
    }
    // Where no digit follows, the piece is empty and WholeNumber gives none.
    return WholeNumber(text.substr(at, end - at));
}

} // namespace

std::int64_t NumberAfter(std::int64_t number) {
    return number < LastNumber ? number + 1 : LastNumber;
}

std::int64_t NumberAfterAll(std::string_view text) {
    std::int64_t next = 1;
    for (const std::string_view mark : {std::string_view("LOCAL."), std::string_view("\"nextNumber\"")}) {
        for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at + 1)) {
            if (const std::optional<std::int64_t> number = NumberAt(text, at + mark.size())) {
                // An id is already taken, so the number after it counts, while "nextNumber" is
                // itself still free. With LOCAL.41 and "nextNumber": 40 the result is 42; text
                // with neither gives 1.
                next = std::max(next, mark.front() == 'L' ? NumberAfter(*number) : *number);
            }
        }
    }
    return next;
}

std::int64_t NumberPastTheClock() {
    constexpr std::int64_t TicksPerMillisecond = 10'000;
    return std::max<std::int64_t>(1, DateTime::UtcNow().Ticks() / TicksPerMillisecond);
}

} // namespace Quill::Platform::LocalStoreFiles
