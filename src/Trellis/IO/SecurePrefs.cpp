#include "Trellis/IO/SecurePrefs.h"

#include "Engine/Application.h"
#include "Engine/Async/WorkerThread.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/KeyStore.h"
#include "Engine/IO/Paths.h"
#include "Engine/IO/ReadFailure.h"
#include "Trellis/IO/DirectoryType.h"
#include "Trellis/IO/SecurePrefsSettings.h"
#include "Trellis/IO/TextEncoding.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <exception>
#include <memory>
#include <utility>

namespace Quill::Trellis {

namespace {

constexpr const char* KEYS_SUBPATH = SecurePrefsSettings::DEFAULT_KEYS_SUBPATH;
constexpr const char* KEYS_FILEXT = SecurePrefsSettings::DEFAULT_KEYS_FILEXT;
/// Where each key file has its copy, beside the folder of the keys rather than in it, so that the folder can go too.
constexpr const char* KEY_COPIES_SUBPATH = "Keys.copy";
/// A key of 64 bytes takes some 200 protected; a longer file holds no key, and is not read.
constexpr std::int64_t MaxKeyFileLength = 4096;

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory.");
using NumberBytes = std::array<std::uint8_t, 4>;

/// The look-over of the key files as a file job does it: the folders that it claims, and what it finds.
struct LookOver {
    std::string keysFolder;
    std::string copiesFolder;
    /// The keys whose file and copy both opened, to different values; only once it is done.
    std::vector<std::string> differing;
};

struct SecurePrefsState {
    Ref<SecurePrefsSettings> settings = New<SecurePrefsSettings>();
    /// Whether the key files and their copies have been looked over since the application started.
    bool isLookedOver = false;
    /// The keys whose file and copy both opened at the look-over, to different values.
    std::vector<std::string> differing;
    /// The look-over's file job, from when it is given until what it found is taken.
    std::shared_ptr<LookOver> lookingOver;
    Task<> lookingOverTask;
    /// Which of their two values a read of the main thread gives, for the length of one call.
    KeyFileSide readsDifferingFrom = KeyFileSide::File;
    /// The keys whose copy was kept as the key, and whose file could not be made again from it: read from the copy
    /// for the rest of the run, since the file holds another value that opens nothing of this folder.
    std::vector<std::string> keptFromCopies;
};

/// Not a `Global`: a save that is under way when the application ends still takes its writes.
struct HeldKeyWritesState {
    std::vector<SecurePrefs::HeldKeyWrites*> pending;
    SecurePrefs::HeldKeyWrites* open = nullptr;
};

HeldKeyWritesState& Held() {
    static HeldKeyWritesState state;
    return state;
}

/// What the open holder holds for the key file, if anything. Anybody else who asks for it, or stores it, finds it
/// where a kill would leave it: another holder that holds it writes all it holds to the disk first, as the stages
/// would have without one, since a file sealed with the key may be written before that holder's own job.
const SecurePrefs::HeldKeyWrites::Write* Settle(const std::string& path) {
    if (IsOnWorkerThread()) {
        return nullptr;
    }
    HeldKeyWritesState& held = Held();
    for (SecurePrefs::HeldKeyWrites* holder : std::vector(held.pending)) {
        if (holder != held.open && holder->Find(path)) {
            holder->Take().Apply();
        }
    }
    return held.open ? held.open->Find(path) : nullptr;
}

/// Every write, deletion or setting aside of a key file, on any thread, so that a read ahead of it knows that it no
/// longer serves. A write counts before it is made: one that fails may have changed the file all the same.
std::atomic<unsigned> KeyFileWrites = 0;

/// Counts the write of the key file that is about to be made. On the main thread a file job that reads the file has
/// read it first: counted while the job still read, the write would find its read serving still.
void CountKeyFileWrite(std::initializer_list<std::string> paths) {
    for (const std::string& path : paths) {
        WaitForFileJobsOn(path);
    }
    ++KeyFileWrites;
}

/// The read ahead that the main thread's reads take now, if any.
const SecurePrefs::KeysReadAhead*& OpenReadAhead() {
    static const SecurePrefs::KeysReadAhead* open = nullptr;
    return open;
}

const SecurePrefs::KeysReadAhead::Read* ReadAheadOf(const std::string& path) {
    if (IsOnWorkerThread() || !OpenReadAhead()) {
        return nullptr;
    }
    return OpenReadAhead()->Find(path);
}

SecurePrefs::HeldKeyWrites* OpenHeld() {
    return IsOnWorkerThread() ? nullptr : Held().open;
}

std::string KeysFolder() {
    return DirectoryTypeExtensions::Append(DirectoryType::PersistentData, KEYS_SUBPATH);
}

std::string KeyCopiesFolder() {
    return DirectoryTypeExtensions::Append(DirectoryType::PersistentData, KEY_COPIES_SUBPATH);
}

std::string KeyFilePath(const std::string& key) {
    return Paths::Join(KeysFolder(), key + KEYS_FILEXT);
}

std::string KeyCopyPath(const std::string& key) {
    return Paths::Join(KeyCopiesFolder(), key + KEYS_FILEXT);
}

/// What stands at a key file's place, and what it holds.
struct KeyFile {
    /// `Unread`: the system would not let the file be looked at or read now, or the master key that opens it; it may
    /// be whole, so it is neither made again nor taken for lost.
    enum class Kind { Missing, Whole, Damaged, Unread };

    Kind kind = Kind::Missing;
    /// As it lies on disk, and as the key store opens it; only for a whole one.
    Bytes stored;
    Bytes value;
    /// Why the key store would not open a file that holds something, in its own words.
    std::string refusal;
    /// What the system answered, for an unread one.
    std::exception_ptr unread;

    bool IsWhole() const { return kind == Kind::Whole; }
    /// Missing or damaged: made again from the other of the pair, where that one is whole.
    bool IsLost() const { return kind == Kind::Missing || kind == Kind::Damaged; }
};

} // namespace

struct SecurePrefs::KeysReadAhead::Read {
    std::string path;
    /// What a look whether the file is there answered: there, or not, or that the system would not say now
    /// (`unseen`), or another failure.
    bool exists = false;
    std::exception_ptr unseen;
    std::exception_ptr lookFailure;
    /// The file as a read of its value finds it.
    KeyFile file;
};

namespace {

/// The key file as it stands. Whatever is there and is no regular file holding a value that the key store opens is
/// damage of that one file: a folder, a link wherever it leads, a pipe, a device or a socket.
KeyFile ReadKeyFile(const std::string& path) {
    KeyFile file{.kind = KeyFile::Kind::Whole};
    bool isRead = false;
    try {
        const std::optional<EntryKind> entry = Files::EntryAt(path);
        if (!entry) {
            return {};
        }
        if (*entry != EntryKind::File) {
            return {.kind = KeyFile::Kind::Damaged};
        }
        file.stored = Files::ReadBytes(path, MaxKeyFileLength);
        isRead = true;
        file.value = GetPort<IKeyStore>().DecryptBytesWithAES(file.stored);
    } catch (...) {
        const ReadFailure failure = ReadFailure::Of(std::current_exception(), path);
        if (!failure.IsDamage()) {
            return {.kind = KeyFile::Kind::Unread, .unread = std::current_exception()};
        }
        // The key store's own words say why it refused what the file holds: its master key may be what is lost.
        return {.kind = KeyFile::Kind::Damaged, .refusal = isRead ? failure.Reason() : std::string()};
    }
    return file;
}

/// The key file as the open read ahead read it, or else as it stands now.
KeyFile ReadKeyFileNow(const std::string& path);

/// Keeps aside, with a warning, whatever stands at the path, unless nothing does.
void SetAsideWhatStands(const std::string& path, std::string_view whatGoesThere) {
    if (Files::EntryAt(path)) {
        CountKeyFileWrite({path});
        const std::string kept = Files::SetAside(path);
        Log::Warning("\"" + path + "\" stood where " + std::string(whatGoesThere) + " goes, and is kept as \"" +
                     Paths::FileName(kept) + "\".");
    }
}

/// Makes the file again from the other of the pair, keeping aside whatever stood in its place, and tells whether it
/// did. One that cannot be written is said and left for the next start: the value is read from the other meanwhile.
bool Rebuild(const std::string& path, const KeyFile& from, const std::string& fromPath,
             std::string_view whatWasWrong = "was missing or damaged") {
    try {
        SetAsideWhatStands(path, "a key file");
        CountKeyFileWrite({path});
        Files::WriteBytes(path, from.stored);
    } catch (const IOError& error) {
        Log::Error("The key file \"" + path + "\" " + std::string(whatWasWrong) +
                   " and could not be made again from \"" + fromPath + "\", so it is tried again at the next start. " +
                   error.what());
        return false;
    }
    Log::Warning("The key file \"" + path + "\" " + std::string(whatWasWrong) + ", so it is made again from \"" +
                 fromPath + "\".");
    return true;
}

/// A folder of keys must be a folder of the user folder's own: anything else in its place, a link included wherever it
/// leads, is kept aside, so that no key is written through it or read from it.
void ClearKeyFolder(const std::string& folder) {
    std::optional<EntryKind> entry;
    try {
        entry = Files::EntryAt(folder);
    } catch (const FileUnavailableError& error) {
        // What may be a whole folder of keys is left as it is; its keys are read from it, or from the other.
        Log::Warning("The folder of keys \"" + folder + "\" was not looked over: " + error.what());
        return;
    }
    if (!entry || *entry == EntryKind::Folder) {
        return;
    }
    try {
        SetAsideWhatStands(folder, "a folder of keys");
    } catch (const IOError& error) {
        Log::Error("\"" + folder + "\" stands where a folder of keys goes and cannot be moved aside. " + error.what());
    }
}

/// The key names of both folders, each once.
std::vector<std::string> StoredKeyNames(const LookOver& lookOver) {
    std::vector<std::string> names;
    for (const std::string& folder : {lookOver.keysFolder, lookOver.copiesFolder}) {
        for (const std::string& path : Files::List(folder)) {
            if (!path.ends_with(KEYS_FILEXT)) {
                continue;
            }
            std::string name = path.substr(folder.size() + 1);
            name.resize(name.size() - std::string_view(KEYS_FILEXT).size());
            if (std::ranges::find(names, name) == names.end()) {
                names.push_back(std::move(name));
            }
        }
    }
    return names;
}

/// Makes the key file or its copy again from the other where one of them is missing or damaged, and notes the key
/// where both are whole and differ.
void LookOverKey(const std::string& key, LookOver& lookOver) {
    const std::string path = Paths::Join(lookOver.keysFolder, key + KEYS_FILEXT);
    const std::string copy = Paths::Join(lookOver.copiesFolder, key + KEYS_FILEXT);
    try {
        const KeyFile file = ReadKeyFile(path);
        const KeyFile copied = ReadKeyFile(copy);
        const KeyFile* kept = nullptr;
        if (file.IsWhole() && copied.IsLost()) {
            Rebuild(copy, file, path);
            kept = &file;
        } else if (copied.IsWhole() && file.IsLost()) {
            Rebuild(path, copied, copy);
            kept = &copied;
        } else if (file.IsWhole() && copied.IsWhole() && file.value == copied.value) {
            kept = &file;
        } else if (file.IsWhole() && copied.IsWhole()) {
            // One of the two is older, or from another user folder: which one is the key, only what it sealed tells.
            lookOver.differing.push_back(key);
        }
        if (kept) {
            // What a whole key file was sealed with is the master key, wherever the key store keeps its own twice.
            GetPort<IKeyStore>().KeepMasterKeyOf(kept->stored);
        }
    } catch (const IOError& error) {
        // Read again when the value is asked for; nothing is made over a file that may be whole.
        Log::Warning(std::string("The key file \"") + path + "\" and its copy were not looked over: " + error.what());
    }
}

/// The folders of keys are made sure of, and each key file and its copy, where one of them is missing or damaged, is
/// made again from the other, so that no one damaged entry costs the saves that the key opens. On any thread.
void LookOverKeyFilesOnDisk(LookOver& lookOver) {
    for (const std::string& folder : {lookOver.keysFolder, lookOver.copiesFolder}) {
        ClearKeyFolder(folder);
    }
    std::vector<std::string> names;
    try {
        names = StoredKeyNames(lookOver);
    } catch (const IOError& error) {
        Log::Warning(std::string("The key files were not looked over: ") + error.what());
    }
    for (const std::string& key : names) {
        LookOverKey(key, lookOver);
    }
}

std::shared_ptr<LookOver> MakeLookOver() {
    auto lookOver = std::make_shared<LookOver>();
    lookOver->keysFolder = KeysFolder();
    lookOver->copiesFolder = KeyCopiesFolder();
    return lookOver;
}

/// Takes what the look-over's job found as the look-over of this start, once it is done, unless the start is not the
/// one that gave the job or has taken it already.
void TakeLookOver(const std::shared_ptr<LookOver>& lookOver) {
    SecurePrefsState& state = Global<SecurePrefsState>();
    if (state.lookingOver != lookOver) {
        return;
    }
    state.lookingOver = nullptr;
    state.isLookedOver = true;
    state.differing = lookOver->differing;
}

Task<> LookOverInAJob(std::shared_ptr<LookOver> lookOver) {
    co_await RunFileJob<bool>({lookOver->keysFolder, lookOver->copiesFolder}, [lookOver] {
        try {
            LookOverKeyFilesOnDisk(*lookOver);
        } catch (const std::exception& error) {
            // What the look-over could not mend is read from the other file of each pair, and tried again at the next
            // start.
            Log::Error(std::string("The key files were not looked over: ") + error.what());
        }
        return true;
    });
    TakeLookOver(lookOver);
}

/// Gives the look-over of the key files as a file job, once a start: every job that reads or writes keys is given after
/// it, and so runs after it, and no frame looks the key files over.
void GiveLookOver() {
    SecurePrefsState& state = Global<SecurePrefsState>();
    if (state.isLookedOver || state.lookingOver || IsOnWorkerThread()) {
        return;
    }
    state.lookingOver = MakeLookOver();
    state.lookingOverTask = LookOverInAJob(state.lookingOver);
}

/// Once a start, before the first value is used: the look-over of the key files, taken from its file job, which every
/// load's and save's own job follows. A use of a key with no job before it, as a blocking read is, waits for that job,
/// or looks the files over itself where none was given. A read never repairs: a file that fails later in the run is
/// read from its copy, and made again at the next start.
void LookOverKeyFiles() {
    SecurePrefsState& state = Global<SecurePrefsState>();
    if (state.isLookedOver || IsOnWorkerThread()) {
        return;
    }
    if (const std::shared_ptr<LookOver> lookOver = state.lookingOver) {
        WaitForFileJobsOn(lookOver->keysFolder);
        TakeLookOver(lookOver);
        return;
    }
    const std::shared_ptr<LookOver> lookOver = MakeLookOver();
    state.isLookedOver = true;
    LookOverKeyFilesOnDisk(*lookOver);
    state.differing = lookOver->differing;
}

/// Whether the key is one whose two files differ, read from its copy for now.
bool IsReadFromTheCopy(const std::string& key) {
    if (IsOnWorkerThread()) {
        return false;
    }
    const SecurePrefsState& state = Global<SecurePrefsState>();
    return (state.readsDifferingFrom == KeyFileSide::Copy &&
            std::ranges::find(state.differing, key) != state.differing.end()) ||
           std::ranges::find(state.keptFromCopies, key) != state.keptFromCopies.end();
}

/// A key stored or deleted anew is the same in both of its files.
void ForgetDiffering(const std::string& key) {
    if (!IsOnWorkerThread()) {
        std::erase(Global<SecurePrefsState>().differing, key);
        std::erase(Global<SecurePrefsState>().keptFromCopies, key);
    }
}

void EncryptAndStoreBytes(const std::string& key, ByteView bytes) {
    LookOverKeyFiles();
    Settle(KeyFilePath(key));
    ForgetDiffering(key);
    // Each is written whole and synced, the file first: whatever fails between the two, the next start makes the copy
    // again from the file. A held value is protected by the job that writes it, which reads or makes the master key.
    if (SecurePrefs::HeldKeyWrites* held = OpenHeld()) {
        held->Hold(KeyFilePath(key), ToBytes(bytes));
        held->Hold(KeyCopyPath(key), ToBytes(bytes));
        return;
    }
    const Bytes protectedBytes = GetPort<IKeyStore>().EncryptBytesWithAES(bytes);
    CountKeyFileWrite({KeyFilePath(key), KeyCopyPath(key)});
    Files::WriteBytes(KeyFilePath(key), protectedBytes);
    Files::WriteBytes(KeyCopyPath(key), protectedBytes);
}

Bytes DecryptAndFetchBytes(const std::string& key) {
    LookOverKeyFiles();
    const std::string path = KeyFilePath(key);
    if (const SecurePrefs::HeldKeyWrites::Write* held = Settle(path)) {
        if (!held->content) {
            throw IOError("Cannot find \"" + path + "\"");
        }
        return *held->content;
    }
    if (IsReadFromTheCopy(key)) {
        if (KeyFile copy = ReadKeyFileNow(KeyCopyPath(key)); copy.IsWhole()) {
            return std::move(copy.value);
        }
    }
    KeyFile file = ReadKeyFileNow(path);
    if (file.IsWhole()) {
        return std::move(file.value);
    }
    KeyFile copy = ReadKeyFileNow(KeyCopyPath(key));
    if (copy.IsWhole()) {
        return std::move(copy.value);
    }
    // A key that may be whole is not lost: what it opens cannot be read now, and is no damage.
    for (const KeyFile* each : {&file, &copy}) {
        if (each->unread) {
            std::rethrow_exception(each->unread);
        }
    }
    // The key store's own words say why, where it refused them: its master key may be what is lost.
    const std::string& refusal = file.refusal.empty() ? copy.refusal : file.refusal;
    throw CryptographicError(refusal.empty() ? "The key file \"" + path + "\" and its copy are missing or damaged."
                                             : refusal);
}

NumberBytes FetchNumberBytes(const std::string& key) {
    const Bytes bytes = DecryptAndFetchBytes(key);
    NumberBytes number;
    if (bytes.size() < number.size()) {
        throw ArgumentError("The value of \"" + key + "\" is too short to be a number.");
    }
    std::copy_n(bytes.begin(), number.size(), number.begin());
    return number;
}

} // namespace

QUILL_ON_STARTUP(AfterFirstScene, SecurePrefs::OnRuntimeMethodLoad);

void SecurePrefs::SetString(const std::string& key, std::string_view value) {
    EncryptAndStoreBytes(key, EncodeText(value, TextEncoding::UTF16LittleEndian));
}

std::string SecurePrefs::GetString(const std::string& key, std::string_view defaultValue) {
    if (!HasKey(key)) {
        return std::string(defaultValue);
    }
    return DecodeText(DecryptAndFetchBytes(key), TextEncoding::UTF16LittleEndian);
}

void SecurePrefs::SetFloat(const std::string& key, float value) {
    EncryptAndStoreBytes(key, std::bit_cast<NumberBytes>(value));
}

float SecurePrefs::GetFloat(const std::string& key, float defaultValue) {
    return HasKey(key) ? std::bit_cast<float>(FetchNumberBytes(key)) : defaultValue;
}

void SecurePrefs::SetInt(const std::string& key, int value) {
    EncryptAndStoreBytes(key, std::bit_cast<NumberBytes>(value));
}

int SecurePrefs::GetInt(const std::string& key, int defaultValue) {
    return HasKey(key) ? std::bit_cast<int>(FetchNumberBytes(key)) : defaultValue;
}

bool SecurePrefs::HasKey(const std::string& key) {
    LookOverKeyFiles();
    const std::string path = KeyFilePath(key);
    if (const HeldKeyWrites::Write* held = Settle(path)) {
        return held->content.has_value();
    }
    // A key whose file is gone, or cannot be looked at now, is still there in its copy.
    std::exception_ptr unseen;
    for (const std::string& each : {path, KeyCopyPath(key)}) {
        if (const KeysReadAhead::Read* ahead = ReadAheadOf(each)) {
            if (ahead->lookFailure) {
                std::rethrow_exception(ahead->lookFailure);
            }
            if (ahead->exists) {
                return true;
            }
            unseen = ahead->unseen ? ahead->unseen : unseen;
            continue;
        }
        try {
            if (Files::Exists(each)) {
                return true;
            }
        } catch (const FileUnavailableError&) {
            unseen = std::current_exception();
        }
    }
    if (unseen) {
        // Not there for all that one can tell, but it may be: a new one would take its place.
        std::rethrow_exception(unseen);
    }
    return false;
}

void SecurePrefs::DeleteKey(const std::string& key) {
    LookOverKeyFiles();
    Settle(KeyFilePath(key));
    ForgetDiffering(key);
    if (HeldKeyWrites* held = OpenHeld()) {
        held->Hold(KeyFilePath(key), std::nullopt);
        held->Hold(KeyCopyPath(key), std::nullopt);
        return;
    }
    CountKeyFileWrite({KeyFilePath(key), KeyCopyPath(key)});
    Files::Delete(KeyFilePath(key));
    Files::Delete(KeyCopyPath(key));
}

void SecurePrefs::SetKeyAside(const std::string& key) {
    // A value that is only held was never on the disk to be set aside.
    if (!HasKey(key) || Settle(KeyFilePath(key))) {
        return;
    }
    for (const std::string& path : {KeyFilePath(key), KeyCopyPath(key)}) {
        if (Files::EntryAt(path)) {
            CountKeyFileWrite({path});
            Files::SetAside(path);
        }
    }
}

Task<> SecurePrefs::LookOverKeyFilesAsync() {
    GiveLookOver();
    // Its task ends once what the job found has been taken.
    if (const Task<> lookingOver = Global<SecurePrefsState>().lookingOverTask) {
        co_await lookingOver.IgnoringErrors();
    }
}

bool SecurePrefs::HasDifferingCopies() {
    LookOverKeyFiles();
    return !Global<SecurePrefsState>().differing.empty();
}

SecurePrefs::ReadingDifferingFrom::ReadingDifferingFrom(KeyFileSide side)
    : _previous(std::exchange(Global<SecurePrefsState>().readsDifferingFrom, side)) {}

SecurePrefs::ReadingDifferingFrom::~ReadingDifferingFrom() {
    Global<SecurePrefsState>().readsDifferingFrom = _previous;
}

void SecurePrefs::KeepDifferingFrom(KeyFileSide side) {
    SecurePrefsState& state = Global<SecurePrefsState>();
    const bool fromCopies = side == KeyFileSide::Copy;
    for (const std::string& key : std::exchange(state.differing, {})) {
        const std::string path = KeyFilePath(key);
        const std::string copy = KeyCopyPath(key);
        const std::string& keptPath = fromCopies ? copy : path;
        const std::string& madePath = fromCopies ? path : copy;
        if (fromCopies) {
            // Until its file is made again, as the copy opened what the key sealed.
            state.keptFromCopies.push_back(key);
        }
        try {
            const KeyFile kept = ReadKeyFile(keptPath);
            if (!kept.IsWhole()) {
                continue;
            }
            if (Rebuild(madePath, kept, keptPath,
                        fromCopies ? "held another value than its copy, which opens the saved game"
                                   : "held another value than the key file, which is written first and wins")) {
                std::erase(state.keptFromCopies, key);
            }
            GetPort<IKeyStore>().KeepMasterKeyOf(kept.stored);
        } catch (const IOError& error) {
            Log::Warning("The key file \"" + path + "\" and its copy still differ: " + error.what());
        }
    }
}

void SecurePrefs::DeleteAll() {
    for (const std::string& folder : {KeysFolder(), KeyCopiesFolder()}) {
        Files::CreateFolder(folder);
        for (const std::string& path : Files::List(folder)) {
            if (path.ends_with(KEYS_FILEXT)) {
                CountKeyFileWrite({path});
                Files::Delete(path);
            }
        }
    }
}

SecurePrefs::HeldKeyWrites::OpenScope::OpenScope(HeldKeyWrites& held) : _previous(std::exchange(Held().open, &held)) {
    if (_previous != nullptr) {
        throw InvalidOperationError("Key writes are already being held.");
    }
}

SecurePrefs::HeldKeyWrites::OpenScope::~OpenScope() {
    Held().open = _previous;
}

SecurePrefs::HeldKeyWrites::HeldKeyWrites() {
    Held().pending.push_back(this);
}

SecurePrefs::HeldKeyWrites::~HeldKeyWrites() {
    std::erase(Held().pending, this);
}

SecurePrefs::HeldKeyWrites::Writes SecurePrefs::HeldKeyWrites::Take() {
    std::erase(Held().pending, this);
    return Writes(std::exchange(_writes, {}));
}

const SecurePrefs::HeldKeyWrites::Write* SecurePrefs::HeldKeyWrites::Find(const std::string& path) const {
    const auto found = std::ranges::find(_writes.rbegin(), _writes.rend(), path, &Write::path);
    return found == _writes.rend() ? nullptr : &*found;
}

void SecurePrefs::HeldKeyWrites::Hold(std::string path, std::optional<Bytes> content) {
    _writes.push_back({std::move(path), std::move(content)});
}

std::vector<std::string> SecurePrefs::HeldKeyWrites::Writes::Paths() const {
    std::vector<std::string> paths;
    for (const Write& write : _writes) {
        if (std::ranges::find(paths, write.path) == paths.end()) {
            paths.push_back(write.path);
        }
    }
    return paths;
}

void SecurePrefs::HeldKeyWrites::Writes::Apply() const {
    // A key's file and its copy, held one after the other, hold the same value, protected once for both as a setter
    // protects it.
    Bytes protectedBytes;
    const Write* protectedWrite = nullptr;
    for (const Write& write : _writes) {
        CountKeyFileWrite({write.path});
        if (!write.content) {
            Files::Delete(write.path);
            protectedWrite = nullptr;
            continue;
        }
        if (!protectedWrite || protectedWrite->content != write.content) {
            protectedBytes = GetPort<IKeyStore>().EncryptBytesWithAES(*write.content);
        }
        protectedWrite = &write;
        Files::WriteBytes(write.path, protectedBytes);
    }
}

namespace {

KeyFile ReadKeyFileNow(const std::string& path) {
    if (const SecurePrefs::KeysReadAhead::Read* ahead = ReadAheadOf(path)) {
        return ahead->file;
    }
    return ReadKeyFile(path);
}

} // namespace

SecurePrefs::KeysReadAhead::KeysReadAhead(const std::vector<std::string>& keys) {
    // Given first, so that its job runs before the one that reads these keys.
    GiveLookOver();
    for (const std::string& key : keys) {
        for (std::string path : {KeyFilePath(key), KeyCopyPath(key)}) {
            if (std::ranges::find(_paths, path) == _paths.end()) {
                _paths.push_back(std::move(path));
            }
        }
    }
}

SecurePrefs::KeysReadAhead::~KeysReadAhead() = default;

std::vector<std::string> SecurePrefs::KeysReadAhead::Paths() const {
    return _paths;
}

void SecurePrefs::KeysReadAhead::ReadFiles() {
    // Counted as the read begins: the jobs before it, the look-over's mends and the writes of the saves before it among
    // them, are in what it reads.
    _writesBefore = KeyFileWrites;
    _reads.clear();
    for (const std::string& path : _paths) {
        Read read{.path = path};
        try {
            read.exists = Files::Exists(path);
        } catch (const FileUnavailableError&) {
            read.unseen = std::current_exception();
        } catch (...) {
            read.lookFailure = std::current_exception();
        }
        read.file = ReadKeyFile(path);
        _reads.push_back(std::move(read));
    }
}

const SecurePrefs::KeysReadAhead::Read* SecurePrefs::KeysReadAhead::Find(const std::string& path) const {
    if (_writesBefore != KeyFileWrites) {
        return nullptr;
    }
    const auto found = std::ranges::find(_reads, path, &Read::path);
    return found == _reads.end() ? nullptr : &*found;
}

SecurePrefs::KeysReadAhead::OpenScope::OpenScope(const KeysReadAhead& ahead)
    : _previous(std::exchange(OpenReadAhead(), &ahead)) {}

SecurePrefs::KeysReadAhead::OpenScope::~OpenScope() {
    OpenReadAhead() = _previous;
}

void SecurePrefs::OnRuntimeMethodLoad() {
    Global<SecurePrefsState>().settings = SecurePrefsSettings::Instance();
}

bool SecurePrefs::AutoSave() {
    return Global<SecurePrefsState>().settings->AutoSave;
}

std::string SecurePrefs::KeysDirectoryName() {
    return Global<SecurePrefsState>().settings->KeysDirectoryName;
}

std::string SecurePrefs::KeysFileExtension() {
    return Global<SecurePrefsState>().settings->KeysFileExtension;
}

} // namespace Quill::Trellis
