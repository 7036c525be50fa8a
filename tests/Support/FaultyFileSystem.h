#pragma once

#include "Engine/IO/FileSystem.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <thread>

namespace Quill::Testing {

using namespace Engine;

enum class FileFault {
    Error,    ///< That one operation fails.
    FullDisk, ///< From that operation on, whatever needs room fails; a write just there gets half its bytes in.
    Death,    ///< The process dies there, halfway through a write: nothing it tries afterwards reaches the disk.
};

inline constexpr FileFault AllFileFaults[] = {FileFault::Error, FileFault::FullDisk, FileFault::Death};

std::ostream& operator<<(std::ostream& stream, FileFault fault);

/// Whose operations are counted towards the failing one. Once it has struck, a full disk or a death reaches every
/// thread.
enum class FileThread {
    Any,
    Main,   ///< The thread that made the file system, the game's.
    Worker, ///< Every other, as the worker thread's file jobs.
};

inline constexpr FileThread EachFileThread[] = {FileThread::Main, FileThread::Worker};

std::ostream& operator<<(std::ostream& stream, FileThread thread);

/// Stands between the game and the disk while it lives, and fails the n-th file operation, counted from 0.
///
/// Looking whether a file exists is not counted and never fails. The worker thread's file jobs count alongside the
/// main thread's operations, and are waited for before it goes. After a Death the code under test runs on, but to no
/// effect, so ignore what it reports. Syncs are counted and then skipped, which keeps a sweep over every n quick.
///
///     for (int n = 0;; ++n) {
///         PutOldStateInPlace();
///         const bool struck = FaultyFileSystem::Run(fault, n, [&] { Save(); });
///         ExpectOldOrNewState();
///         if (!struck) { break; }
///     }
class FaultyFileSystem final : public IFileSystem {
public:
    /// Starts without a fault.
    FaultyFileSystem() = default;
    FaultyFileSystem(FileFault fault, int operation, FileThread thread = FileThread::Any);
    ~FaultyFileSystem() override;

    /// Runs the work under a fault, swallows an IOError that escapes, and tells whether the work got as far as it.
    static bool Run(FileFault fault, int operation, const std::function<void()>& work);

    /// Restarts the count.
    void FailAt(FileFault fault, int operation, FileThread thread = FileThread::Any);
    void Heal();
    bool HasStruck() const;
    int OperationCount() const;

    std::optional<FileStatus> Status(const std::string& path) override;
    std::optional<EntryKind> Entry(const std::string& path) override;
    std::unique_ptr<IFile> Open(const std::string& path, FileMode mode) override;
    void Rename(const std::string& from, const std::string& to, IfExists ifExists) override;
    void Remove(const std::string& path) override;
    void CreateFolder(const std::string& path) override;
    std::vector<FolderEntry> ReadFolder(const std::string& path) override;
    void SyncFolder(const std::string& path) override;

private:
    class File;
    enum class Needs { Nothing, Room };

    /// Counts one operation and throws if it is to fail. Both need the lock.
    void Step(Needs needs = Needs::Nothing);
    bool IsNextWriteTorn() const;
    bool IsCounted() const;

    /// The worker thread's file jobs use it too, so every count and every look at the fault takes it.
    mutable std::recursive_mutex _mutex;
    IFileSystem& _disk = FileSystem();
    FileSystemOverride _override{*this};
    std::optional<FileFault> _fault;
    FileThread _thread = FileThread::Any;
    std::thread::id _mainThread = std::this_thread::get_id();
    int _failingOperation = 0;
    int _operationCount = 0;
};

/// Stands between the game and the disk while it lives, and refuses the next `count` openings of the file at `path`
/// for reading, as the system does for a reason that passes: an input or output error, or too many open files.
class UnavailableFileSystem final : public IFileSystem {
public:
    UnavailableFileSystem(std::string path, int count);
    ~UnavailableFileSystem() override;

    /// How many of the openings it has refused.
    int Refused() const { return _refused.load(); }

    std::optional<FileStatus> Status(const std::string& path) override { return _disk.Status(path); }
    std::optional<EntryKind> Entry(const std::string& path) override { return _disk.Entry(path); }
    std::unique_ptr<IFile> Open(const std::string& path, FileMode mode) override;
    void Rename(const std::string& from, const std::string& to, IfExists ifExists) override {
        _disk.Rename(from, to, ifExists);
    }
    void Remove(const std::string& path) override { _disk.Remove(path); }
    void CreateFolder(const std::string& path) override { _disk.CreateFolder(path); }
    std::vector<FolderEntry> ReadFolder(const std::string& path) override { return _disk.ReadFolder(path); }
    void SyncFolder(const std::string& path) override { _disk.SyncFolder(path); }

private:
    std::string _path;
    int _count;
    std::mutex _mutex;
    std::atomic<int> _refused = 0;
    IFileSystem& _disk = FileSystem();
    FileSystemOverride _override{*this};
};

/// Stands between the game and the disk while it lives, and will not make the files at the paths that it refuses, as a
/// disk that holds on to those names: opening one to be written fails with "Cannot open "path": Device or resource
/// busy".
class RefusingFileSystem final : public IFileSystem {
public:
    ~RefusingFileSystem() override;

    void Refuse(const std::string& path);
    void Allow(const std::string& path);

    std::optional<FileStatus> Status(const std::string& path) override { return _disk.Status(path); }
    std::optional<EntryKind> Entry(const std::string& path) override { return _disk.Entry(path); }
    std::unique_ptr<IFile> Open(const std::string& path, FileMode mode) override;
    void Rename(const std::string& from, const std::string& to, IfExists ifExists) override {
        _disk.Rename(from, to, ifExists);
    }
    void Remove(const std::string& path) override { _disk.Remove(path); }
    void CreateFolder(const std::string& path) override { _disk.CreateFolder(path); }
    std::vector<FolderEntry> ReadFolder(const std::string& path) override { return _disk.ReadFolder(path); }
    void SyncFolder(const std::string& path) override { _disk.SyncFolder(path); }

private:
    std::mutex _mutex;
    std::set<std::string> _refused;
    IFileSystem& _disk = FileSystem();
    FileSystemOverride _override{*this};
};

} // namespace Quill::Testing
