/*
 * Stands between the code under test and the real disk, and makes chosen operations fail.
 * FaultyFileSystem numbers operations from 0 in Step, which throws once the chosen one is reached,
 * and its File sends the operations on an open file through the same count. The lock is held over
 * both the count and the disk's work, so the numbers follow the order in which things happen. The
 * two simpler file systems at the end refuse openings by path instead of by number.
 */
#include "Support/FaultyFileSystem.h"

#include "Engine/IO/FileJobs.h"

#include <utility>

namespace Quill::Testing {

class FaultyFileSystem::File final : public IFile {
public:
    // The file keeps a reference to its file system, which must outlive it.
    File(FaultyFileSystem& owner, std::unique_ptr<IFile> file) : _owner(owner), _file(std::move(file)) {}

    std::size_t Read(std::int64_t offset, ByteSpan buffer) override {
        const std::lock_guard lock(_owner._mutex);
        _owner.Step();
        return _file->Read(offset, buffer);
    }

    void Write(std::int64_t offset, ByteView bytes) override {
        // Whether it is torn and its count are one step: another thread's operation must not come between them.
        const std::lock_guard lock(_owner._mutex);
        // Asked before Step, which moves the count on. A torn write of 9 bytes leaves the first 4
        // on the disk, and Step then throws before the whole is written.
        if (_owner.IsNextWriteTorn()) {
            _file->Write(offset, bytes.first(bytes.size() / 2));
        }
        _owner.Step(Needs::Room);
        _file->Write(offset, bytes);
    }

    std::int64_t Length() override {
        const std::lock_guard lock(_owner._mutex);
        _owner.Step();
        return _file->Length();
    }

    void Sync() override {
        const std::lock_guard lock(_owner._mutex);
        // Only counted, never passed to the disk: a sync can fail here but costs no wait.
        _owner.Step(Needs::Room);
    }

    void Close() override {
        const std::lock_guard lock(_owner._mutex);
        // Closed before the count, so that the real file is let go even when this operation fails.
        _file->Close();
        _owner.Step();
    }

private:
    FaultyFileSystem& _owner;
    std::unique_ptr<IFile> _file;
};

std::ostream& operator<<(std::ostream& stream, FileFault fault) {
    // Indexed by the enum's value, so the names must stand in the enum's order.
    constexpr const char* names[] = {"Error", "FullDisk", "Death"};
    return stream << names[static_cast<int>(fault)];
}

std::ostream& operator<<(std::ostream& stream, FileThread thread) {
    constexpr const char* names[] = {"Any", "Main", "Worker"};
    return stream << names[static_cast<int>(thread)];
}

FaultyFileSystem::FaultyFileSystem(FileFault fault, int operation, FileThread thread) {
    FailAt(fault, operation, thread);
}

FaultyFileSystem::~FaultyFileSystem() {
    // The worker thread's file jobs must not outlive the disk that they were given.
    WaitForFileJobs();
}

void FaultyFileSystem::Heal() {
    const std::lock_guard lock(_mutex);
    _fault.reset();
}

bool FaultyFileSystem::HasStruck() const {
    const std::lock_guard lock(_mutex);
    // With operation 2 to fail, this turns true at the third counted operation, when the count
    // becomes 3. A full disk has struck then even if that operation needed no room and went
    // through. After Heal it is false again.
    return _fault && _operationCount > _failingOperation;
}

int FaultyFileSystem::OperationCount() const {
    const std::lock_guard lock(_mutex);
    return _operationCount;
}

bool FaultyFileSystem::Run(FileFault fault, int operation, const std::function<void()>& work) {
    FaultyFileSystem fileSystem(fault, operation);
    try {
        work();
    } catch (const IOError&) {
        // An IOError before the strike is not the injected one, so it goes on to the caller.
        if (!fileSystem.HasStruck()) {
            throw;
        }
    }
    // False means that the work ended before reaching the operation: work of 5 operations, 0 to 4,
    // gives false for 5, which can end a loop over rising numbers.
    return fileSystem.HasStruck();
}

void FaultyFileSystem::FailAt(FileFault fault, int operation, FileThread thread) {
    const std::lock_guard lock(_mutex);
    _fault = fault;
    _thread = thread;
    _failingOperation = operation;
    // Operations are numbered afresh from here, so one file system can be set to fail again.
    _operationCount = 0;
}

std::optional<FileStatus> FaultyFileSystem::Status(const std::string& path) {
    // Neither counted nor failed, as with Entry below: looking at a path shifts no operation's
    // number, and it still answers after a death.
    return _disk.Status(path);
}

std::optional<EntryKind> FaultyFileSystem::Entry(const std::string& path) {
    return _disk.Entry(path);
}

std::unique_ptr<IFile> FaultyFileSystem::Open(const std::string& path, FileMode mode) {
    const std::lock_guard lock(_mutex);
    // An empty file takes no room, so a full disk still lets an opener truncate one.
    Step();
    return std::make_unique<File>(*this, _disk.Open(path, mode));
}

void FaultyFileSystem::Rename(const std::string& from, const std::string& to, IfExists ifExists) {
    const std::lock_guard lock(_mutex);
    // Before the disk is touched, so a failed rename leaves both names as they were.
    Step();
    _disk.Rename(from, to, ifExists);
}

void FaultyFileSystem::Remove(const std::string& path) {
    const std::lock_guard lock(_mutex);
    Step();
    _disk.Remove(path);
}

void FaultyFileSystem::CreateFolder(const std::string& path) {
    const std::lock_guard lock(_mutex);
    Step(Needs::Room);
    _disk.CreateFolder(path);
}

std::vector<FolderEntry> FaultyFileSystem::ReadFolder(const std::string& path) {
    const std::lock_guard lock(_mutex);
    Step();
    return _disk.ReadFolder(path);
}

void FaultyFileSystem::SyncFolder(const std::string&) {
    const std::lock_guard lock(_mutex);
    Step();
}

bool FaultyFileSystem::IsCounted() const {
    const bool isMain = std::this_thread::get_id() == _mainThread;
    // For Worker, the main thread gives false == true, so it is not counted, and each other thread
    // gives false == false, so it is.
    return _thread == FileThread::Any || (_thread == FileThread::Main) == isMain;
}

// The caller holds _mutex, and HasStruck locks it again on the same thread, so it must be a
// recursive one.
void FaultyFileSystem::Step(Needs needs) {
    // Another thread's operation before the strike neither counts nor fails; after it, a full disk or a death is
    // everyone's, and the one failing operation was the counted thread's.
    const bool isCounted = IsCounted();
    if (!isCounted && !HasStruck()) {
        return;
    }
    // An uncounted thread gets a number past the failing one, so that a death or a full disk
    // reaches it but a single Error does not.
    const int operation = isCounted ? _operationCount++ : _failingOperation + 1;
    if (!_fault || operation < _failingOperation) {
        return;
    }
    if (_fault == FileFault::Death) {
        throw IOError("The process has died");
    }
    if (_fault == FileFault::FullDisk && needs == Needs::Room) {
        throw IOError("No space left on device");
    }
    // Error fails this one operation: with 2 chosen, 0 and 1 pass, 2 throws and 3 passes.
    if (_fault == FileFault::Error && operation == _failingOperation) {
        throw IOError("Input/output error");
    }
}

bool FaultyFileSystem::IsNextWriteTorn() const {
    // An Error writes nothing at all. Past the failing operation the counts differ, so later
    // writes on a dead or full disk fail whole.
    return _fault && _fault != FileFault::Error && _operationCount == _failingOperation && IsCounted();
}

UnavailableFileSystem::UnavailableFileSystem(std::string path, int count) : _path(std::move(path)), _count(count) {}

UnavailableFileSystem::~UnavailableFileSystem() {
    WaitForFileJobs();
}

std::unique_ptr<IFile> UnavailableFileSystem::Open(const std::string& path, FileMode mode) {
    if (path == _path && mode == FileMode::Read) {
        const std::lock_guard lock(_mutex);
        // With a count of 2, the first two readings of the path throw and the third opens it.
        // Other paths and modes use up none of them.
        if (_refused < _count) {
            ++_refused;
            throw FileUnavailableError("Cannot open \"" + path + "\": Input/output error", path);
        }
    }
    return _disk.Open(path, mode);
}

RefusingFileSystem::~RefusingFileSystem() {
    WaitForFileJobs();
}

void RefusingFileSystem::Refuse(const std::string& path) {
    const std::lock_guard lock(_mutex);
    _refused.insert(path);
}

void RefusingFileSystem::Allow(const std::string& path) {
    const std::lock_guard lock(_mutex);
    _refused.erase(path);
}

std::unique_ptr<IFile> RefusingFileSystem::Open(const std::string& path, FileMode mode) {
    // Reading a refused path still works. The check is made at the opening alone, so a file
    // already open for writing is not affected by a later Refuse.
    if (mode != FileMode::Read) {
        const std::lock_guard lock(_mutex);
        if (_refused.contains(path)) {
            throw IOError("Cannot open \"" + path + "\": Device or resource busy");
        }
    }
    return _disk.Open(path, mode);
}

} // namespace Quill::Testing
