#include "Trellis/IO/SecurePrefs.h"

#include "Engine/Application.h"
#include "Engine/Async/WorkerThread.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/KeyStore.h"
#include "Engine/IO/Paths.h"
#include "Trellis/IO/DirectoryType.h"
#include "Trellis/IO/SecurePrefsSettings.h"
#include "Trellis/IO/TextEncoding.h"

#include <algorithm>
#include <array>
#include <bit>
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

struct SecurePrefsState {
    Ref<SecurePrefsSettings> settings = New<SecurePrefsSettings>();
    /// Whether the key files and their copies have been looked over since the application started.
    bool isLookedOver = false;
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

/// The value in the file, or none where the file is missing, is a folder or holds no value that the key store can
/// open. A file that the system would not read just now is thrown: it may be whole.
std::optional<Bytes> TryDecryptFile(const std::string& path) {
    if (!Files::Exists(path)) {
        return std::nullopt;
    }
    try {
        return GetPort<IKeyStore>().DecryptBytesWithAES(Files::ReadBytes(path, MaxKeyFileLength));
    } catch (const CryptographicError&) {
        return std::nullopt;
    } catch (const FileTooLargeError&) {
        return std::nullopt;
    }
}

/// Makes the file again from the other of the pair, keeping aside whatever stood in its place.
void Rebuild(const std::string& path, const std::string& from) {
    if (Files::EntryAt(path)) {
        Files::SetAside(path);
    }
    Files::Copy(from, path);
    Log::Warning("The key file \"" + path + "\" was missing or damaged, so it is made again from \"" + from + "\".");
}

/// The key names of both folders, each once.
std::vector<std::string> StoredKeyNames() {
    std::vector<std::string> names;
    for (const std::string& folder : {KeysFolder(), KeyCopiesFolder()}) {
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

/// Once a start, before the first value is used: each key file and its copy, where one of them is missing or damaged,
/// is made again from the other, so that no one damaged file costs the saves that the key opens.
void LookOverKeyFiles() {
    SecurePrefsState& state = Global<SecurePrefsState>();
    if (state.isLookedOver || IsOnWorkerThread()) {
        return;
    }
    state.isLookedOver = true;
    for (const std::string& key : StoredKeyNames()) {
        const std::string path = KeyFilePath(key);
        const std::string copy = KeyCopyPath(key);
        try {
            const bool isFileWhole = TryDecryptFile(path).has_value();
            const bool isCopyWhole = TryDecryptFile(copy).has_value();
            if (isFileWhole && !isCopyWhole) {
                Rebuild(copy, path);
            } else if (isCopyWhole && !isFileWhole) {
                Rebuild(path, copy);
            }
        } catch (const IOError& error) {
            // Read again when the value is asked for; nothing is made over a file that may be whole.
            Log::Warning(std::string("The key file \"") + path +
                         "\" and its copy were not looked over: " + error.what());
        }
    }
}

void EncryptAndStoreBytes(const std::string& key, ByteView bytes) {
    LookOverKeyFiles();
    Bytes protectedBytes = GetPort<IKeyStore>().EncryptBytesWithAES(bytes);
    Settle(KeyFilePath(key));
    // Each is written whole and synced, the file first: whatever fails between the two, the next start makes the copy
    // again from the file.
    if (SecurePrefs::HeldKeyWrites* held = OpenHeld()) {
        held->Hold(KeyFilePath(key), protectedBytes);
        held->Hold(KeyCopyPath(key), std::move(protectedBytes));
        return;
    }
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
        return GetPort<IKeyStore>().DecryptBytesWithAES(*held->content);
    }
    if (std::optional<Bytes> value = TryDecryptFile(path)) {
        return std::move(*value);
    }
    const std::string copy = KeyCopyPath(key);
    if (std::optional<Bytes> value = TryDecryptFile(copy)) {
        Rebuild(path, copy);
        return std::move(*value);
    }
    // Neither opens: the file's own failure says why.
    return GetPort<IKeyStore>().DecryptBytesWithAES(Files::ReadBytes(path, MaxKeyFileLength));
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
    // A key whose file is gone is still there in its copy.
    return Files::Exists(path) || Files::Exists(KeyCopyPath(key));
}

void SecurePrefs::DeleteKey(const std::string& key) {
    LookOverKeyFiles();
    Settle(KeyFilePath(key));
    if (HeldKeyWrites* held = OpenHeld()) {
        held->Hold(KeyFilePath(key), std::nullopt);
        held->Hold(KeyCopyPath(key), std::nullopt);
        return;
    }
    Files::Delete(KeyFilePath(key));
    Files::Delete(KeyCopyPath(key));
}

void SecurePrefs::SetKeyAside(const std::string& key) {
    // A value that is only held was never on the disk to be set aside.
    if (!HasKey(key) || Settle(KeyFilePath(key))) {
        return;
    }
    for (const std::string& path : {KeyFilePath(key), KeyCopyPath(key)}) {
        if (Files::Exists(path)) {
            Files::SetAside(path);
        }
    }
}

void SecurePrefs::DeleteAll() {
    for (const std::string& folder : {KeysFolder(), KeyCopiesFolder()}) {
        Files::CreateFolder(folder);
        for (const std::string& path : Files::List(folder)) {
            if (path.ends_with(KEYS_FILEXT)) {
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
    for (const Write& write : _writes) {
        if (write.content) {
            Files::WriteBytes(write.path, *write.content);
        } else {
            Files::Delete(write.path);
        }
    }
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
