/*
 * Passes each file call on to the real disk, but first sends it through `Pass`, which notes it on
 * the game's thread and may make it hang on another. A test arms a call with `Hold`, sets the work
 * going, waits with `IsHoldingWithin` and ends the hang with `Release`. `_mutex` guards the state
 * that both sides share. `_holding` tells the test that a call has begun to hang, and `_released`
 * wakes that call.
 */
#include "Support/HangingFileSystem.h"

#include "Engine/IO/FileJobs.h"

#include <utility>

namespace Quill::Testing {

namespace {

// Indexed by the value of `DiskCall`, so the names must keep the order of its enumerators:
// `DiskCall::Read` is 3 and finds "read". A new enumerator needs its name at the same position.
constexpr const char* CallNames[] = {"status", "entry",  "open",   "read",          "write",       "length",     "sync",
                                     "close",  "rename", "remove", "create-folder", "read-folder", "sync-folder"};

} // namespace

std::string NameOf(DiskCall call) {
    return CallNames[static_cast<int>(call)];
}

// Carries the path given to `Open`, so that calls on an open file can be matched and noted by
// path, even after a rename. It refers back to its file system and must not outlive it. Only an
// explicit `Close` goes through `Pass`; destroying the file does not.
class HangingFileSystem::File final : public IFile {
public:
    File(HangingFileSystem& owner, std::string path, std::unique_ptr<IFile> file)
        : _owner(owner), _path(std::move(path)), _file(std::move(file)) {}

    std::size_t Read(std::int64_t offset, ByteSpan buffer) override {
        _owner.Pass(DiskCall::Read, _path);
        return _file->Read(offset, buffer);
    }
    void Write(std::int64_t offset, ByteView bytes) override {
        _owner.Pass(DiskCall::Write, _path);
        _file->Write(offset, bytes);
    }
    std::int64_t Length() override {
        _owner.Pass(DiskCall::Length, _path);
        return _file->Length();
    }
    void Sync() override {
        _owner.Pass(DiskCall::Sync, _path);
        _file->Sync();
    }
    void Close() override {
        _owner.Pass(DiskCall::Close, _path);
        _file->Close();
    }

private:
    HangingFileSystem& _owner;
    std::string _path;
    std::unique_ptr<IFile> _file;
};

HangingFileSystem::HangingFileSystem(std::chrono::milliseconds bound) : _bound(bound) {}

HangingFileSystem::~HangingFileSystem() {
    // Has to come before the wait below, which would otherwise last until the held call met its
    // bound. Both run while `_override` is still in place, since members are destroyed after this
    // body.
    Release();
    // The worker thread's file jobs must not outlive the disk that they were given.
    WaitForFileJobs();
}

// There is one slot, so a second `Hold` replaces one that no call has met yet. An empty `pathEnd`
// matches every path.
void HangingFileSystem::Hold(DiskCall call, std::string pathEnd) {
    const std::lock_guard lock(_mutex);
    _heldCall = call;
    _heldPathEnd = std::move(pathEnd);
}

bool HangingFileSystem::IsHolding() const {
    const std::lock_guard lock(_mutex);
    return _isHolding;
}

bool HangingFileSystem::IsHoldingWithin(std::chrono::milliseconds wait) const {
    std::unique_lock lock(_mutex);
    // Gives up the mutex while it waits, so that `Pass` can get in and set `_isHolding`. It
    // returns at once if a call already hangs.
    return _holding.wait_for(lock, wait, [this] { return _isHolding; });
}

std::string HangingFileSystem::HeldPath() const {
    const std::lock_guard lock(_mutex);
    return _heldPath;
}

void HangingFileSystem::Release() {
    {
        const std::lock_guard lock(_mutex);
        // Also disarms a `Hold` that no call has met, so nothing hangs later on.
        _heldCall.reset();
        _isHolding = false;
    }
    _released.notify_all();
}

bool HangingFileSystem::WasLetGoByItsBound() const {
    const std::lock_guard lock(_mutex);
    return _wasLetGo;
}

void HangingFileSystem::Watch(bool watching) {
    const std::lock_guard lock(_mutex);
    _watching = watching;
}

std::vector<std::string> HangingFileSystem::GameThreadCalls() const {
    const std::lock_guard lock(_mutex);
    return _gameThreadCalls;
}

void HangingFileSystem::Pass(DiskCall call, const std::string& path) {
    std::unique_lock lock(_mutex);
    // Checked before the hold and left by its own return, so the game's thread gets through even
    // when its call matches the held one.
    if (std::this_thread::get_id() == _gameThread) {
        if (_watching) {
            _gameThreadCalls.push_back(NameOf(call) + " " + path);
        }
        return;
    }
    // With nothing armed, the empty `_heldCall` differs from every call. While one call hangs,
    // further matching calls pass, so at most one hangs at a time.
    if (_isHolding || _heldCall != call || !path.ends_with(_heldPathEnd)) {
        return;
    }
    _isHolding = true;
    _heldPath = path;
    _holding.notify_all();
    // The wait lets go of the mutex, without which `Release` could never get in. The condition is
    // checked again on each wake, so a chance wake does not free the call. On a timeout the hold
    // is cleared here as `Release` would have done. Either way the caller then goes on to the real
    // disk.
    if (!_released.wait_for(lock, _bound, [this] { return !_isHolding; })) {
        _wasLetGo = true;
        _isHolding = false;
        _heldCall.reset();
    }
}

std::optional<FileStatus> HangingFileSystem::Status(const std::string& path) {
    Pass(DiskCall::Status, path);
    return _disk.Status(path);
}

std::optional<EntryKind> HangingFileSystem::Entry(const std::string& path) {
    Pass(DiskCall::Entry, path);
    return _disk.Entry(path);
}

std::unique_ptr<IFile> HangingFileSystem::Open(const std::string& path, FileMode mode) {
    // Comes before the disk is touched, so while an open hangs the file is neither opened nor
    // made.
    Pass(DiskCall::Open, path);
    return std::make_unique<File>(*this, path, _disk.Open(path, mode));
}

void HangingFileSystem::Rename(const std::string& from, const std::string& to, IfExists ifExists) {
    // Matched and noted by the new name: for a rename of "a.tmp" to "a.sav", hold "a.sav".
    Pass(DiskCall::Rename, to);
    _disk.Rename(from, to, ifExists);
}

void HangingFileSystem::Remove(const std::string& path) {
    Pass(DiskCall::Remove, path);
    _disk.Remove(path);
}

void HangingFileSystem::CreateFolder(const std::string& path) {
    Pass(DiskCall::CreateFolder, path);
    _disk.CreateFolder(path);
}

std::vector<FolderEntry> HangingFileSystem::ReadFolder(const std::string& path) {
    Pass(DiskCall::ReadFolder, path);
    return _disk.ReadFolder(path);
}

void HangingFileSystem::SyncFolder(const std::string& path) {
    Pass(DiskCall::SyncFolder, path);
    _disk.SyncFolder(path);
}

} // namespace Quill::Testing
