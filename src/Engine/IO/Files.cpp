/*
 * Reads and writes whole files by path, and moves, lists and sets aside what stands there. A read
 * waits for the file jobs on its path and runs inside `ReadPatiently`, so that a retry opens and
 * measures the file anew. Every write of content ends in `PendingFile`, which fills a file beside
 * the path, syncs it, renames it into place and syncs the folder, in that order. The same helpers
 * serve one another: a write creates its folder, and `SetAside` is a `Move` to a free name. The
 * pause between reads is the one state shared between threads, hence atomic.
 */
#include "Engine/IO/Files.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/FreshMemory.h"
#include "Engine/Core/Log.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/Paths.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

namespace Quill::Engine::Files {

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr const char* UnfinishedSuffix = ".partial";
/// Long enough for a full table of open files to have room again, short enough that nobody waits for it.
constexpr std::chrono::milliseconds UsualPauseBetweenReads{20};
/// Read on the worker thread too.
std::atomic<std::chrono::milliseconds::rep> pauseBetweenReads = UsualPauseBetweenReads.count();

// A bare name such as "save.dat" has no folder part, and gives "." so that the callers have a
// folder to create and to sync.
std::string ContainingFolder(const std::string& path) {
    const std::string folder = Paths::Folder(path);
    return folder.empty() ? "." : folder;
}

// Runs in a destructor and while another failure is on its way out, so an IOError of the removal
// must not escape.
void DiscardUnfinished(const std::string& path) {
    try {
        Delete(path);
    } catch (const IOError&) {
        // The failure that brought us here is the one to report; the next write reuses the leftover.
    }
}

void WriteAtomically(const std::string& path, ByteView bytes, FileMode mode, IfExists ifExists) {
    PendingFile file(path, mode, ifExists);
    file.Append(bytes);
    file.Finish();
}

// Depth first, in the order that the file system gives; `List` sorts the result.
void CollectFiles(const std::string& folder, std::vector<std::string>& paths) {
    for (const FolderEntry& entry : FileSystem().ReadFolder(folder)) {
        const std::string path = Paths::Join(folder, entry.name);
        if (entry.isFolder) {
            CollectFiles(path, paths);
        } else {
            paths.push_back(path);
        }
    }
}

Bytes ReadBytesOnce(const std::string& path, std::int64_t bound) {
    WaitForFileJobsOn(path);
    const std::unique_ptr<IFile> file = FileSystem().Open(path, FileMode::Read);
    RequireLengthWithin(*file, path, bound);
    const auto length = static_cast<std::size_t>(file->Length());
    Bytes bytes;
    // Reserved first, so that the resize fills the very memory that was prepared and does not move
    // to another.
    bytes.reserve(length);
    PrepareForWriting(bytes.data(), length);
    bytes.resize(length);
    // Cut to what was really read: a file measured at 100 bytes that ends after 60 gives 60,
    // without a tail of zeros.
    bytes.resize(file->Read(0, bytes));
    return bytes;
}

std::string ReadTextOnce(const std::string& path, std::int64_t bound) {
    // Read straight into the text, since a copy of the bytes beside it costs as much again for a sound or a drawing.
    WaitForFileJobsOn(path);
    const std::unique_ptr<IFile> file = FileSystem().Open(path, FileMode::Read);
    RequireLengthWithin(*file, path, bound);
    const auto length = static_cast<std::size_t>(file->Length());
    std::string text;
    text.reserve(length);
    PrepareForWriting(text.data(), length);
    text.resize(length);
    text.resize(file->Read(0, ByteSpan(reinterpret_cast<std::uint8_t*>(text.data()), text.size())));
    // Checked after the cut above, so a file that holds nothing but the mark's three bytes gives
    // an empty text.
    if (text.starts_with(Utf8Mark)) {
        text.erase(0, Utf8Mark.size());
    }
    return text;
}

/// A look at what stands at the path is a read of it as an opening is: a refusal that passes must not end a load, nor
/// tell a save that the disk will not write it.
std::optional<FileStatus> LookPatiently(const std::string& path) {
    WaitForFileJobsOn(path);
    return ReadPatiently([&] { return FileSystem().Status(path); });
}

} // namespace

void PauseBeforeReadingAgain() {
    std::this_thread::sleep_for(std::chrono::milliseconds(pauseBetweenReads.load()));
}

void SetPauseBetweenReads(std::optional<std::chrono::milliseconds> pause) {
    pauseBetweenReads = pause.value_or(UsualPauseBetweenReads).count();
}

// Anything that is not a folder counts, a pipe or a device too, since only `isFolder` is asked.
bool Exists(const std::string& path) {
    const std::optional<FileStatus> status = LookPatiently(path);
    return status && !status->isFolder;
}

bool FolderExists(const std::string& path) {
    const std::optional<FileStatus> status = LookPatiently(path);
    return status && status->isFolder;
}

std::optional<EntryKind> EntryAt(const std::string& path) {
    WaitForFileJobsOn(path);
    // With a trailing slash, POSIX systems follow a link to its folder; the trimmed name asks
    // about the link itself.
    return ReadPatiently([&] { return FileSystem().Entry(std::string(Paths::TrimTrailing(path))); });
}

std::chrono::system_clock::time_point CreationTime(const std::string& path) {
    const std::optional<FileStatus> status = LookPatiently(path);
    if (!status) {
        throw IOError("Cannot find \"" + path + "\"");
    }
    return status->created;
}

Bytes ReadBytes(const std::string& path, std::int64_t bound) {
    return ReadPatiently([&] { return ReadBytesOnce(path, bound); });
}

std::string ReadText(const std::string& path, std::int64_t bound) {
    return ReadPatiently([&] { return ReadTextOnce(path, bound); });
}

void WriteBytes(const std::string& path, ByteView bytes) {
    WriteAtomically(path, bytes, FileMode::Create, IfExists::Replace);
}

void WriteText(const std::string& path, std::string_view text) {
    WriteBytes(path, AsBytes(text));
}

// The file is private from its first byte, as the mode applies to the unfinished file.
// `IfExists::Fail` takes effect at the rename, so a file already at the path is noticed only after
// the bytes are written, and the unfinished one is then discarded.
void CreateSecret(const std::string& path, ByteView bytes) {
    WriteAtomically(path, bytes, FileMode::CreatePrivate, IfExists::Fail);
}

PendingFile::PendingFile(std::string path, FileMode mode, IfExists ifExists)
    : _path(std::move(path)), _ifExists(ifExists) {
    WaitForFileJobsOn(_path);
    CreateFolder(ContainingFolder(_path));
    // Made anew, so that nothing that stood at its name, a link among them, is written through.
    SetAsideFolderAt(_path + UnfinishedSuffix);
    // `CreatePrivate` becomes `CreateNewPrivate` and `Create` becomes `CreateNew`: the permissions
    // asked for are kept, but the unfinished file is a new one either way. If this throws, the
    // destructor does not run, and there is nothing of ours to discard.
    _file = FileSystem().Open(_path + UnfinishedSuffix,
                              mode == FileMode::CreatePrivate || mode == FileMode::CreateNewPrivate
                                  ? FileMode::CreateNewPrivate
                                  : FileMode::CreateNew);
}

// An open `_file` means that `Finish` did not get through. The body runs before the members are
// destroyed, so the leftover is removed while its lock is still held.
PendingFile::~PendingFile() {
    if (_file) {
        DiscardUnfinished(_path + UnfinishedSuffix);
    }
}

void PendingFile::Append(ByteView bytes) {
    if (!_file) {
        throw InvalidOperationError("The file " + _path + " is finished.");
    }
    // `_length` is the offset of the next write: appends of 10 and 5 bytes go to 0 and 10. It
    // grows only after a write succeeds.
    _file->Write(_length, bytes);
    _length += static_cast<std::int64_t>(bytes.size());
}

void PendingFile::Finish() {
    if (!_file) {
        throw InvalidOperationError("The file " + _path + " is finished.");
    }
    const std::string unfinished = _path + UnfinishedSuffix;
    try {
        // The content must reach the disk before the name does, or a power loss could leave the
        // path naming a file without its bytes.
        _file->Sync();
        FileSystem().Rename(unfinished, _path, _ifExists);
    } catch (const IOError&) {
        // Removed while still open, then reset so that the destructor does not remove it a second
        // time.
        DiscardUnfinished(unfinished);
        _file.reset();
        throw;
    }
    // Taken out of the member first: should `Close` throw, the destructor must not delete the
    // unfinished name, which another writer may hold by now.
    const std::unique_ptr<IFile> file = std::move(_file);
    file->Close();
    // The rename itself lives in the folder, and is durable only once that is synced.
    FileSystem().SyncFolder(ContainingFolder(_path));
}

// Holds the whole file in memory, and gives the copy the ordinary mode, even where the source was
// private.
void Copy(const std::string& from, const std::string& to) {
    WriteBytes(to, ReadBytes(from));
}

void Move(const std::string& from, const std::string& to) {
    WaitForFileJobsOn(from);
    WaitForFileJobsOn(to);
    const std::string folder = ContainingFolder(to);
    CreateFolder(folder);
    FileSystem().Rename(from, to, IfExists::Replace);
    FileSystem().SyncFolder(folder);
}

// A folder is left alone and gives false, as an absent file does, because `Exists` denies it.
bool Delete(const std::string& path) {
    if (!Exists(path)) {
        return false;
    }
    FileSystem().Remove(path);
    return true;
}

std::string FreeDamagedPath(const std::string& path) {
    std::string keptPath = path + std::string(DamagedSuffix);
    // For "a.sav" this tries "a.sav.damaged", then "a.sav.2.damaged" up to "a.sav.1000.damaged",
    // which makes 1000 names; at a count of 1001 it throws. `EntryAt` is asked rather than
    // `Exists`, so that a folder or a dead link also takes a name.
    for (int count = 2; EntryAt(keptPath); ++count) {
        if (count > MostDamagedCopies) {
            throw IOError("Cannot set \"" + path + "\" aside: the names from \"" + path + std::string(DamagedSuffix) +
                          "\" to \"" + Paths::FileName(keptPath) + "\" are all taken");
        }
        keptPath = path + "." + std::to_string(count) + std::string(DamagedSuffix);
    }
    return keptPath;
}

std::string SetAside(const std::string& path) {
    std::string keptPath = FreeDamagedPath(path);
    Move(path, keptPath);
    return keptPath;
}

void SetAsideFolderAt(const std::string& path) {
    // An empty answer differs from `Folder` too, so nothing at the path also returns here.
    if (EntryAt(path) != EntryKind::Folder) {
        return;
    }
    const std::string keptPath = SetAside(path);
    Log::Warning("The folder \"" + path + "\" stood where the game makes a file of its own, and is kept as \"" +
                 keptPath + "\"");
}

std::vector<std::string> InTheWayOfWriting(const std::string& path) {
    std::vector<std::string> inTheWay;
    // Looped by value, so that a name found in the way can be moved into the result.
    for (std::string candidate : {path, path + UnfinishedSuffix}) {
        WaitForFileJobsOn(candidate);
        const std::optional<FileStatus> status = FileSystem().Status(candidate);
        if (status && (status->isFolder || status->isSpecial)) {
            inTheWay.push_back(std::move(candidate));
        }
    }
    return inTheWay;
}

// Goes up until a folder exists, then creates downwards: for "a/b" with neither there, "a" is made
// and synced before "b". The trim keeps "a/b/" from counting as its own parent, and the comparison
// ends the climb at a root.
void CreateFolder(const std::string& path) {
    if (FolderExists(path)) {
        return;
    }
    const std::string parent = ContainingFolder(std::string(Paths::TrimTrailing(path)));
    if (parent != path) {
        CreateFolder(parent);
    }
    FileSystem().CreateFolder(path);
    // A durable file is worth nothing in a folder that is not.
    FileSystem().SyncFolder(parent);
}

std::vector<std::string> List(const std::string& folder) {
    WaitForFileJobsUnder(folder);
    std::vector<std::string> paths;
    if (FolderExists(folder)) {
        CollectFiles(folder, paths);
    }
    std::ranges::sort(paths);
    return paths;
}

} // namespace Quill::Engine::Files
