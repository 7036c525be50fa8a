#pragma once

#include "Engine/IO/Bytes.h"
#include "Engine/IO/FileSystem.h"
#include "Engine/IO/LengthBound.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file operations; FileStream opens a file piece by piece. Every failure is an IOError that names the path.
///
/// Writes and copies create missing folders and are atomic and durable: whenever the game or the power dies, the path
/// holds the old content or the new, and the new once the call has returned. On the main thread, each call first waits
/// for the file jobs on its paths (`RunFileJob`).
namespace Quill::Engine::Files {

/// False for a folder.
bool Exists(const std::string& path);
bool FolderExists(const std::string& path);
/// What stands at the path itself, a link that leads nowhere too; empty when nothing does.
std::optional<EntryKind> EntryAt(const std::string& path);
std::chrono::system_clock::time_point CreationTime(const std::string& path);

/// How often a read is tried while the system says that the file is unavailable (`FileUnavailableError`), a moment
/// apart, before that is thrown.
inline constexpr int ReadAttempts = 3;

/// Waits the moment between two tries of a read.
void PauseBeforeReadingAgain();
/// Sets that moment, or gives it back its usual 20 ms: a door whose refusals are made on purpose, and pass with the
/// next try alone, waits none, since no disk and no table of open files is waited for there.
void SetPauseBetweenReads(std::optional<std::chrono::milliseconds> pause);

/// Runs the read again while the system says that the file is unavailable, up to `ReadAttempts` times in all, and
/// throws the last refusal. Each look, opening and read of the port goes through it once, here and in `FileStream`, so
/// that no caller tries again on top of it: a refusal that lasts costs `ReadAttempts` reads, not a multiple of them.
template <typename Read>
auto ReadPatiently(const Read& read) {
    for (int attempt = 1;; ++attempt) {
        try {
            return read();
        } catch (const FileUnavailableError&) {
            if (attempt == ReadAttempts) {
                throw;
            }
        }
        PauseBeforeReadingAgain();
    }
}

/// A file longer than `bound` bytes is refused unread with `FileTooLargeError`.
Bytes ReadBytes(const std::string& path, std::int64_t bound = NoLengthBound);
/// The file as UTF-8, without a leading byte-order mark. A file longer than `bound` bytes is refused unread with
/// `FileTooLargeError`.
std::string ReadText(const std::string& path, std::int64_t bound = NoLengthBound);

void WriteBytes(const std::string& path, ByteView bytes);
void WriteText(const std::string& path, std::string_view text);
/// Writes a file that only this user can read, and fails rather than replace one.
void CreateSecret(const std::string& path, ByteView bytes);

/// A file written in two steps, so that a frame hands the bytes to the system without gathering them into one copy,
/// and leaves the wait for the disk to a file job on the path: `Append` writes to an unfinished file beside the path,
/// and `Finish`, which may run on the worker thread, makes that the file at the path, atomic and durable as
/// `WriteBytes` is. Until then, and for good if it is dropped unfinished, the path keeps what it held.
class PendingFile final {
public:
    explicit PendingFile(std::string path, FileMode mode = FileMode::Create, IfExists ifExists = IfExists::Replace);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    void Append(ByteView bytes);
    void Finish();

private:
    std::string _path;
    IfExists _ifExists;
    /// Kept open until the rename, so that its lock keeps a second writer off the unfinished file.
    std::unique_ptr<IFile> _file;
    std::int64_t _length = 0;
};

void Copy(const std::string& from, const std::string& to);
void Move(const std::string& from, const std::string& to);
/// False when there was no such file.
bool Delete(const std::string& path);

/// The suffix of what is found damaged and kept beside, for a person to look at.
inline constexpr std::string_view DamagedSuffix = ".damaged";
/// How many of a file's damaged copies are kept beside it at the most.
inline constexpr int MostDamagedCopies = 1000;
/// Where what stands at the path is kept once it is found damaged: the path with ".damaged" after it, else
/// ".2.damaged", ".3.damaged" and so on, the first at which nothing stands, so that a later one never takes the place
/// of an earlier one. Past `MostDamagedCopies` of them, nothing more is kept: an IOError says that the names are all
/// taken.
std::string FreeDamagedPath(const std::string& path);
/// Moves whatever stands at the path, a folder or a link as it is, to `FreeDamagedPath`, and gives where it went.
std::string SetAside(const std::string& path);
/// Sets a folder that stands where a temporary file is made anew (`FileMode::CreateNew`) aside, with a warning that
/// names both, since it may hold what somebody wants; the file system removes anything else there as it makes the file.
void SetAsideFolderAt(const std::string& path);

/// What stands where a write of the path must put a file, and is none: a folder, a device, a pipe or a socket, at the
/// path or at the unfinished file that the write makes beside it. Empty when nothing is in the way.
std::vector<std::string> InTheWayOfWriting(const std::string& path);

/// Creates the folder and its missing parents. In the user folder and the folders covered with it, a file, a pipe, a
/// socket or a device that stands in the place of one is kept aside as ".damaged" first, with a warning that names
/// both, and so is a link in a covered folder; a link in the user folder is left as it stands.
void CreateFolder(const std::string& path);
/// The full path of every file in and below the folder, sorted; empty when there is no such folder.
std::vector<std::string> List(const std::string& folder);

} // namespace Quill::Engine::Files
