#pragma once

#include "Engine/IO/FileSystem.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Quill::Testing {

using namespace Engine;

/// The calls of the file system's port, as `HangingFileSystem` names them.
enum class DiskCall {
    Status,
    Entry,
    Open,
    Read,
    Write,
    Length,
    Sync,
    Close,
    Rename,
    Remove,
    CreateFolder,
    ReadFolder,
    SyncFolder
};

/// "open", "sync" and so on, as `HangingFileSystem::GameThreadCalls` writes them.
std::string NameOf(DiskCall call);

/// Stands between the game and the disk while it lives, as a disk whose calls may hang for seconds, as a network disk
/// whose server has gone does: `Hold` makes the next call of a kind on a path hang until `Release`. And it notes every
/// call that the thread which made it (the game's) makes while `Watch` is on, for no frame may wait on the disk.
///
/// A call of the game's thread is never held, since that thread is the test's too: it is noted, and so is a held call
/// that its bound has let go of, for that means the game's thread was waiting for it.
class HangingFileSystem final : public IFileSystem {
public:
    /// `bound` is how long a held call hangs at most, in the machine's time: only a game that waits on the disk
    /// ever meets it, and the test then fails instead of hanging. It is far longer than the frames of a held call take
    /// on a busy machine.
    explicit HangingFileSystem(std::chrono::milliseconds bound = std::chrono::seconds(60));
    ~HangingFileSystem() override;

    /// The next call of that kind on a path that ends with `pathEnd`, made on another thread, hangs until `Release`.
    void Hold(DiskCall call, std::string pathEnd);
    /// Whether a call hangs now.
    bool IsHolding() const;
    /// Whether a call hangs now or comes to hang within `wait`, in the machine's time: the worker takes up a job given
    /// in a frame when the machine lets it.
    bool IsHoldingWithin(std::chrono::milliseconds wait) const;
    /// The path of the call that hangs, or that hung last.
    std::string HeldPath() const;
    void Release();
    /// Whether a held call was let go of by its bound rather than by `Release`.
    bool WasLetGoByItsBound() const;

    /// Notes the game's thread's calls from now on, or no longer.
    void Watch(bool watching);
    /// "open /path" and so on, one for each call of the game's thread while watched, in their order.
    std::vector<std::string> GameThreadCalls() const;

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

    /// Notes the call if it is the game's thread's, or hangs in it if it is the one held.
    void Pass(DiskCall call, const std::string& path);

    mutable std::mutex _mutex;
    std::condition_variable _released;
    mutable std::condition_variable _holding;
    std::chrono::milliseconds _bound;
    std::optional<DiskCall> _heldCall;
    std::string _heldPathEnd;
    std::string _heldPath;
    bool _isHolding = false;
    bool _wasLetGo = false;
    bool _watching = false;
    std::vector<std::string> _gameThreadCalls;
    std::thread::id _gameThread = std::this_thread::get_id();
    IFileSystem& _disk = FileSystem();
    FileSystemOverride _override{*this};
};

} // namespace Quill::Testing
