#pragma once

#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// How the local store reads its files in the user folder, one rule for each: what was read and makes no sense, or
/// stands at the name and is no file, is that file's damage, kept aside as ".damaged" with a warning that names it and
/// told of to the player; anything else that stops a read (the system would not read it now) sets nothing aside, so
/// that a file that may be whole is never written over. A file's trouble is its own: the outcome's never reaches the
/// transactions.
namespace Quill::Platform::LocalStoreFiles {

/// The last transaction number, which is never handed out, so that none after it can wrap to one that was.
inline constexpr std::int64_t LastNumber = std::numeric_limits<std::int64_t>::max();

/// What stands at one of the store's files on the disk: nothing, the text that was read, or why it was not read. It
/// is read on any thread, the worker's at the start; what it means is made out on the game's.
struct FileOnDisk {
    std::string path;
    /// None where nothing is there, and where it was not read.
    std::optional<std::string> text;
    /// What stopped the read: the system's error, or the damage of a folder, a pipe, a socket or a device at the name.
    std::exception_ptr failure;
};

/// Reads the file at the path, up to `bound` bytes, as `FileOnDisk` tells.
FileOnDisk ReadFile(const std::string& path, std::int64_t bound);

/// What a small file of the store holds, trimmed; none where nothing is there. One that is damaged is kept aside with
/// a warning, one that cannot be read now left as it is with a warning, and in both `what` says how the store goes on
/// without it. `isUnread` tells the second apart, since such a file must not be written over. Neither holds a purchase,
/// so the player hears of neither.
std::optional<std::string> WordOf(const FileOnDisk& file, std::string_view what, bool& isUnread);

/// Throws `FileDamagedError` where what stands at the path is a folder, a pipe, a socket or a device, which no read of
/// a file there could take for anything but that; a link is left to the read, which follows it within the user folder.
void RequireNoOtherEntry(const std::string& path);

/// What stands at the store's folder: whether it is a folder that the game reaches, or why the look failed.
struct FolderOnDisk {
    std::string path;
    /// Nothing there, a folder, or a link within the user folder that leads to one.
    bool isReached = true;
    std::exception_ptr failure;
};

/// Looks at the folder, as `FolderOnDisk` tells; on any thread.
FolderOnDisk LookAtFolder(const std::string& folder);

/// Keeps aside what stands at the store's folder and is no folder the game reaches (a file, a pipe, a link out of the
/// user folder or to nowhere), with a warning that names it and told of to the player, so that the folder can be made
/// anew. True when it did. Throws what stopped the look.
bool ClearTheFolder(const FolderOnDisk& folder);

/// Whether the player hears of a file kept aside: of one that may have held a purchase, not of a knob of the store's.
enum class Telling { Player, Log };

/// Keeps the damaged file aside and gives where it went, in words for a warning; why it stayed where it is when it
/// could not be moved.
std::string KeepAside(const std::string& path, Telling telling);

/// The text of each object that stands directly in an array of the root object: in the store's file, each
/// transaction. The file is written a member a line, and no text of it holds a line break, so a lost or stray quotation
/// mark spoils its line alone, and a damaged stretch only the transactions that it touches.
std::vector<std::string_view> EntriesIn(std::string_view text);

/// The number that the digits of `text` give: at least 1 and within 64 bits, or none for anything else, so that an
/// odd or negative number counts for nothing.
std::optional<std::int64_t> WholeNumber(std::string_view text);

/// The number after an id's; the last number when there is none after it.
std::int64_t NumberAfter(std::int64_t number);

/// A number past every id that `text` still shows, and not below the next number that it gives.
std::int64_t NumberAfterAll(std::string_view text);

/// A number past every id that a store which lost its folder can have handed out: the milliseconds of the clock, which
/// no earlier numbering has reached.
std::int64_t NumberPastTheClock();

} // namespace Quill::Platform::LocalStoreFiles
