#include "Trellis/IO/SecurePrefs.h"

#include "Engine/Application.h"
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

namespace Quill::Trellis {

namespace {

constexpr const char* KEYS_SUBPATH = SecurePrefsSettings::DEFAULT_KEYS_SUBPATH;
constexpr const char* KEYS_FILEXT = SecurePrefsSettings::DEFAULT_KEYS_FILEXT;

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory.");
using NumberBytes = std::array<std::uint8_t, 4>;

struct SecurePrefsState {
    Ref<SecurePrefsSettings> settings = New<SecurePrefsSettings>();
};

std::string KeysFolder() {
    return DirectoryTypeExtensions::Append(DirectoryType::PersistentData, KEYS_SUBPATH);
}

std::string KeyFilePath(const std::string& key) {
    return Paths::Join(KeysFolder(), key + KEYS_FILEXT);
}

void EncryptAndStoreBytes(const std::string& key, ByteView bytes) {
    Files::WriteBytes(KeyFilePath(key), GetPort<IKeyStore>().EncryptBytesWithAES(bytes));
}

Bytes DecryptAndFetchBytes(const std::string& key) {
    return GetPort<IKeyStore>().DecryptBytesWithAES(Files::ReadBytes(KeyFilePath(key)));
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
    return Files::Exists(KeyFilePath(key));
}

void SecurePrefs::DeleteKey(const std::string& key) {
    Files::Delete(KeyFilePath(key));
}

void SecurePrefs::SetKeyAside(const std::string& key) {
    if (HasKey(key)) {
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
