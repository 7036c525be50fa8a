#include "Trellis/IO/SecurePrefs.h"

#include "Engine/Application.h"
#include "Engine/Async/WorkerThread.h"
#include "Engine/Core/Global.h"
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

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory.");
using NumberBytes = std::array<std::uint8_t, 4>;

struct SecurePrefsState {
    Ref<SecurePrefsSettings> settings = New<SecurePrefsSettings>();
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

std::string KeyFilePath(const std::string& key) {
    return Paths::Join(KeysFolder(), key + KEYS_FILEXT);
}

void EncryptAndStoreBytes(const std::string& key, ByteView bytes) {
    Bytes protectedBytes = GetPort<IKeyStore>().EncryptBytesWithAES(bytes);
    Settle(KeyFilePath(key));
    if (SecurePrefs::HeldKeyWrites* held = OpenHeld()) {
        held->Hold(KeyFilePath(key), std::move(protectedBytes));
        return;
    }
    Files::WriteBytes(KeyFilePath(key), protectedBytes);
}

Bytes DecryptAndFetchBytes(const std::string& key) {
    const std::string path = KeyFilePath(key);
    if (const SecurePrefs::HeldKeyWrites::Write* held = Settle(path)) {
        if (!held->content) {
            throw IOError("Cannot find \"" + path + "\"");
        }
        return GetPort<IKeyStore>().DecryptBytesWithAES(*held->content);
    }
    return GetPort<IKeyStore>().DecryptBytesWithAES(Files::ReadBytes(path));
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
    const std::string path = KeyFilePath(key);
    if (const HeldKeyWrites::Write* held = Settle(path)) {
        return held->content.has_value();
    }
    return Files::Exists(path);
}

void SecurePrefs::DeleteKey(const std::string& key) {
    Settle(KeyFilePath(key));
    if (HeldKeyWrites* held = OpenHeld()) {
        held->Hold(KeyFilePath(key), std::nullopt);
        return;
    }
    Files::Delete(KeyFilePath(key));
}

void SecurePrefs::SetKeyAside(const std::string& key) {
    // A value that is only held was never on the disk to be set aside.
    if (HasKey(key) && !Settle(KeyFilePath(key))) {
        Files::Move(KeyFilePath(key), KeyFilePath(key) + ".damaged");
    }
}

void SecurePrefs::DeleteAll() {
    Files::CreateFolder(KeysFolder());
    for (const std::string& path : Files::List(KeysFolder())) {
        if (path.ends_with(KEYS_FILEXT)) {
            Files::Delete(path);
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
