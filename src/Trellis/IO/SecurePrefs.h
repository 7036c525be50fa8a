#pragma once

#include "Trellis/Fwd.h"

#include <string>
#include <string_view>

namespace Quill::Trellis {

/// Values that must not lie on disk in the clear, such as the keys of the save files.
///
/// Each is one file under "Keys" in the persistent data, protected by the platform's `IKeyStore`; a "/" in a key leads
/// into a subfolder. Nothing is kept in memory, and every failure is thrown.
namespace SecurePrefs {

void SetString(const std::string& key, std::string_view value);
std::string GetString(const std::string& key, std::string_view defaultValue = {});
void SetFloat(const std::string& key, float value);
float GetFloat(const std::string& key, float defaultValue = 0.0f);
void SetInt(const std::string& key, int value);
int GetInt(const std::string& key, int defaultValue = 0);

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
/// Moves a value that can no longer be read out of the way of a new one, under its file's name with ".damaged" after
/// it: the files that it sealed may yet be read if the master key that sealed it comes back.
void SetKeyAside(const std::string& key);
void DeleteAll();
/// There is never anything to save: each value is on disk when its setter returns.
inline void Save() {}

/// Reads the `SecurePrefsSettings` asset, if there is one. Until then the three below give their defaults.
void OnRuntimeMethodLoad();
bool AutoSave();
std::string KeysDirectoryName();
std::string KeysFileExtension();

} // namespace SecurePrefs

} // namespace Quill::Trellis
