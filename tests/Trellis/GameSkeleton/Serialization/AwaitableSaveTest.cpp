/*
 * These tests check that awaitable saves leave the syncing of files to a worker thread, keep their
 * order and fail just as blocking saves do. Two file systems wrap the current one for as long as
 * they live: one counts syncs by thread, the other holds those of the worker so that a waiting
 * frame gives itself away. Both take the thread that builds them for the main one, so a test has
 * to create them on its own thread. Most tests save once beforehand, so that the keys and an older
 * file exist before anything is measured.
 */
#include "Engine/Application.h"
#include "Engine/IO/FileSystem.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/KeyStore.h"
#include "Support/FaultyFileSystem.h"
#include "Trellis/GameSkeleton/Serialization/SaveSlotsTest.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Quill::Testing {
namespace {

/// Passes everything on to the disk, and counts the syncs of each thread.
class SyncWatch final : public IFileSystem {
public:
    int OnMainThread() const { return _onMain; }
    int OffMainThread() const { return _offMain; }

    std::optional<FileStatus> Status(const std::string& path) override { return _disk.Status(path); }
    std::unique_ptr<IFile> Open(const std::string& path, FileMode mode) override {
        // Files are wrapped too, because a sync is called on the file and would otherwise pass
        // uncounted.
        return std::make_unique<File>(*this, _disk.Open(path, mode));
    }
    void Rename(const std::string& from, const std::string& to, IfExists ifExists) override {
        _disk.Rename(from, to, ifExists);
    }
    void Remove(const std::string& path) override { _disk.Remove(path); }
    void CreateFolder(const std::string& path) override { _disk.CreateFolder(path); }
    std::vector<FolderEntry> ReadFolder(const std::string& path) override { return _disk.ReadFolder(path); }
    void SyncFolder(const std::string& path) override {
        Count();
        _disk.SyncFolder(path);
    }

private:
    class File final : public IFile {
    public:
        // The file refers to its owner without owning it, so it must be closed and gone before the
        // watch is.
        File(SyncWatch& owner, std::unique_ptr<IFile> file) : _owner(owner), _file(std::move(file)) {}

        std::size_t Read(std::int64_t offset, ByteSpan buffer) override { return _file->Read(offset, buffer); }
        void Write(std::int64_t offset, ByteView bytes) override { _file->Write(offset, bytes); }
        std::int64_t Length() override { return _file->Length(); }
        void Sync() override {
            _owner.Count();
            _file->Sync();
        }
        void Close() override { _file->Close(); }

    private:
        SyncWatch& _owner;
        std::unique_ptr<IFile> _file;
    };

    // The calling thread's id picks the counter. Both are atomic, since the worker may count while
    // the test reads.
    void Count() { ++(std::this_thread::get_id() == _main ? _onMain : _offMain); }

    std::thread::id _main = std::this_thread::get_id();
    std::atomic<int> _onMain = 0;
    std::atomic<int> _offMain = 0;
    // Members are initialised in the order of their declaration, so this takes the file system
    // that was in place before `_override` installs the watch. The other way round, `_disk` would
    // be the watch itself and each call would recurse without end.
    IFileSystem& _disk = FileSystem();
    FileSystemOverride _override{*this};
};

/// Holds every sync of the worker thread until `Release`, or for a second at most, so that a frame that waits for a
/// file job shows as a sync that was let go by the clock.
class HeldSyncs final : public IFileSystem {
public:
    // A test that ends early must not leave the worker waiting on a condition that is about to be
    // destroyed.
    ~HeldSyncs() override { Release(); }

    void Release() {
        {
            // The flag is set under the lock, so a thread that has just found it false cannot miss
            // the notification before it sleeps.
            const std::lock_guard lock(_mutex);
            _isReleased = true;
        }
        // Notifying after the lock is gone spares the woken threads from waiting for it again.
        _released.notify_all();
    }

    /// How many syncs of the worker thread were still held when their second was up.
    int TimedOut() const { return _timedOut; }
    // Syncs on the main thread are counted but not held.
    int OnMainThread() const { return _onMain; }

    std::optional<FileStatus> Status(const std::string& path) override { return _disk.Status(path); }
    std::unique_ptr<IFile> Open(const std::string& path, FileMode mode) override {
        return std::make_unique<File>(*this, _disk.Open(path, mode));
    }
    void Rename(const std::string& from, const std::string& to, IfExists ifExists) override {
        _disk.Rename(from, to, ifExists);
    }
    void Remove(const std::string& path) override { _disk.Remove(path); }
    void CreateFolder(const std::string& path) override { _disk.CreateFolder(path); }
    std::vector<FolderEntry> ReadFolder(const std::string& path) override { return _disk.ReadFolder(path); }
    void SyncFolder(const std::string& path) override {
        Hold();
        _disk.SyncFolder(path);
    }

private:
    class File final : public IFile {
    public:
        File(HeldSyncs& owner, std::unique_ptr<IFile> file) : _owner(owner), _file(std::move(file)) {}

        std::size_t Read(std::int64_t offset, ByteSpan buffer) override { return _file->Read(offset, buffer); }
        void Write(std::int64_t offset, ByteView bytes) override { _file->Write(offset, bytes); }
        std::int64_t Length() override { return _file->Length(); }
        void Sync() override {
            _owner.Hold();
            _file->Sync();
        }
        void Close() override { _file->Close(); }

    private:
        HeldSyncs& _owner;
        std::unique_ptr<IFile> _file;
    };

    void Hold() {
        // The main thread is the one that calls `Release`, so holding it here would only run down
        // the clock.
        if (std::this_thread::get_id() == _main) {
            ++_onMain;
            return;
        }
        std::unique_lock lock(_mutex);
        // The predicate is tested before sleeping as well, so after `Release` this returns at
        // once. It gives false only when the second is up and the flag still unset.
        if (!_released.wait_for(lock, std::chrono::seconds(1), [this] { return _isReleased; })) {
            ++_timedOut;
        }
    }

    std::thread::id _main = std::this_thread::get_id();
    std::mutex _mutex;
    std::condition_variable _released;
    bool _isReleased = false;
    std::atomic<int> _timedOut = 0;
    // A plain int is enough, because `Hold` changes it only on the main thread, where the test
    // reads it; `_timedOut` is written by the worker and needs to be atomic.
    int _onMain = 0;
    // Taken before `_override` replaces it, for the same reason as in `SyncWatch`.
    IFileSystem& _disk = FileSystem();
    FileSystemOverride _override{*this};
};

using AwaitableSaveTest = SaveSlotsTest;

TEST_F(AwaitableSaveTest, NoFrameOfALaterSaveWaitsForTheDisk) {
    Boot();
    // The first save is made before the disk is held, so that the later one has a file to back up
    // and finds its keys written.
    Save(1);
    HeldSyncs disk;
    const auto save = Saves()->SaveDataFileToDiskAsync(New<Purse>(2), Slot(0));
    // Without waiting for the file jobs between frames, as a player's frames do not.
    for (int frame = 0; frame < 8; ++frame) {
        App().Step(FrameSeconds);
    }
    // A frame that waited for a file job could not reach `Release`, so the held sync would run out
    // its second and be counted here.
    EXPECT_EQ(disk.TimedOut(), 0) << "A frame waited for the backup copy or the temporary file.";
    // The syncs have to be let go before the wait below, which would otherwise sit through a
    // second for each of them.
    disk.Release();
    EXPECT_TRUE(Await(save).Success());
    EXPECT_EQ(disk.OnMainThread(), 0) << "A frame synced a file itself.";
    EXPECT_EQ(LoadCoins(), 2);
}

TEST_F(AwaitableSaveTest, TheFirstSaveWritesItsNewKeysInItsOwnFileJob) {
    Boot();
    // The device's master key is made once, by the first value that the key store protects.
    GetPort<IKeyStore>().EncryptBytesWithAES(AsBytes(std::string_view("warm")));
    {
        // The watch starts after the value above was encrypted, so syncs for the master key are
        // not counted.
        const SyncWatch watch;
        EXPECT_EQ(Save(1), SaveFileResultCode::Success);
        EXPECT_EQ(watch.OnMainThread(), 0) << "The new keys are written with the file that needs them.";
    }
    EXPECT_THAT(Files::List(UserFolder() + "/Keys"), testing::SizeIs(2));
    // Loading in a new session shows that the keys that reached the disk open the save.
    Restart();
    Boot();
    EXPECT_EQ(LoadCoins(), 1);
}

TEST_F(AwaitableSaveTest, AnAwaitableSaveSyncsOffTheMainThreadAndABlockingOneOnIt) {
    Boot();
    Save(1);
    {
        // The block ends this watch before the next one is built, so the second wraps the disk
        // itself and not the first watch.
        const SyncWatch watch;
        EXPECT_EQ(Save(2), SaveFileResultCode::Success);
        EXPECT_EQ(watch.OnMainThread(), 0) << "No frame waits for the disk.";
        EXPECT_GT(watch.OffMainThread(), 4) << "The data, its summary, their backups and temporary files.";
    }
    const SyncWatch watch;
    EXPECT_TRUE(Saves()->SaveDataFileToDisk(New<Purse>(3), Slot(0)).Success());
    // A blocking save does all its syncs on the calling thread, the reverse of the counts above.
    EXPECT_EQ(watch.OffMainThread(), 0);
    EXPECT_GT(watch.OnMainThread(), 4);
    EXPECT_EQ(LoadCoins(), 3);
}

TEST_F(AwaitableSaveTest, SavesAndLoadsOfOnePathLandInTheirOrderAndTheLastSaveWins) {
    Boot();
    Save(1);
    // All three are asked for before any is awaited, so their order comes from the path they share
    // and not from the test.
    const auto first = Saves()->SaveDataFileToDiskAsync(New<Purse>(2), Slot(0));
    const auto between = Saves()->LoadDataFileFromDiskAsync<Purse>(Slot(0));
    const auto last = Saves()->SaveDataFileToDiskAsync(New<Purse>(3), Slot(0));
    EXPECT_EQ(Await(between).Data()->coins, 2) << "A load sees the save before it, and not the one after.";
    EXPECT_TRUE(Await(first).Success());
    EXPECT_TRUE(Await(last).Success());
    EXPECT_EQ(LoadCoins(), 3);
    // The summary is a file of its own and has to follow the last save just as the data does.
    EXPECT_EQ(Saves()->LoadMetaFileFromDisk<PurseMeta>(Slot(0)).Data()->coins, 3);
}

TEST_F(AwaitableSaveTest, SavesOnTheirWayWhenTheGameEndsReachTheDisk) {
    Boot();
    Save(1);
    // No frame passes: each save has at most begun its first step when the game goes.
    Saves()->SaveDataFileToDiskAsync(New<Purse>(2), Slot(0));
    // This save has to queue behind the one above for the same slot, while the next goes to
    // another slot. Nobody keeps their tasks, so ending the game has to finish them.
    Saves()->SaveDataFileToDiskAsync(New<Purse>(3), Slot(0));
    Saves()->SaveDataFileToDiskAsync(New<Purse>(7), Slot(1));
    Restart();
    Boot();
    EXPECT_EQ(LoadCoins(0), 3);
    EXPECT_EQ(Saves()->LoadMetaFileFromDisk<PurseMeta>(Slot(0)).Data()->coins, 3);
    EXPECT_EQ(LoadCoins(1), 7);
    // A temporary file left behind would mean that a save was broken off between writing and
    // renaming.
    EXPECT_THAT(FileNames(), testing::Not(testing::Contains(testing::EndsWith(".tmp"))))
        << "Each save went to its end.";
}

TEST_F(AwaitableSaveTest, AFullDiskIsReportedAsABlockingSaveReportsIt) {
    for (const std::string mechanism : {"None", "TempStream", "TempBackup"}) {
        {
            SCOPED_TRACE(mechanism);
            // The safety mechanism is read from the configuration at boot, so each round needs a
            // new session.
            Restart();
            Boot(R"({"PlayerDataSaver": {"safetyMechanism": ")" + mechanism + R"("}})");
            Save(1);
            SaveFileResultOf<Purse> blocking;
            SaveFileResultOf<Purse> awaitable;
            {
                // The fault lasts only for this block; the load after it reads from a working
                // disk.
                const FaultyFileSystem disk(FileFault::FullDisk, 0);
                blocking = Saves()->SaveDataFileToDisk(New<Purse>(2), Slot(0));
            }
            // Without a safety mechanism the failed save has already spoilt the old file, so
            // nothing loads; with either of the others the 1 coin is still there.
            EXPECT_EQ(LoadCoins(), mechanism == "None" ? NoSave : 1);
            // Puts the good file back, so that the awaitable save starts from the same state as
            // the blocking one did.
            Save(1);
            {
                const FaultyFileSystem disk(FileFault::FullDisk, 0);
                awaitable = Await(Saves()->SaveDataFileToDiskAsync(New<Purse>(2), Slot(0)));
            }
            EXPECT_EQ(LoadCoins(), mechanism == "None" ? NoSave : 1) << "The old file was kept or put back.";
            EXPECT_FALSE(awaitable.Success());
            EXPECT_EQ(awaitable.ResultCode, blocking.ResultCode);
            EXPECT_EQ(awaitable.ErrorMessage, blocking.ErrorMessage);
            EXPECT_EQ(awaitable.Cause, blocking.Cause);
            // Clears the errors logged in this round before the next mechanism is tried.
            TakeErrors();
        }
    }
}

} // namespace
} // namespace Quill::Testing
