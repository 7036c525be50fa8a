#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Object.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Quill::Engine {

/// The device's stored settings, shared by all save slots; reach them as `Global<Settings>()`.
///
/// They are read from "settings.json" in the user folder on first use, and written by `Flush` and when the game quits.
/// A key holds one value; asking for another kind than was stored gives the default.
///
/// The file is outside input: one longer than `MaxFileLength` is set aside as damaged unread, and a text longer than
/// `MaxTextLength` is dropped with a warning as the file is read. What stands at its name and is no file (a link, a
/// pipe, a socket, a folder) is damage of it as a file that does not parse is: it is set aside, the player is told
/// (`KeptAsideFiles`), and the next flush makes the file anew. One that the system would not read now is left as it
/// is, and nothing is stored over it in this run (`UnavailableFiles`).
class Settings final : public Object {
public:
    /// A thousand times what the game stores, a few dozen keys with a handful for each slot and account: some 50,000
    /// keys.
    static constexpr std::int64_t MaxFileLength = 1 << 20;
    /// The longest value that the game stores is an account's name or a date.
    static constexpr std::size_t MaxTextLength = 1024;

    Settings();

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);

    /// Writes what has changed, on the worker thread. A failure is logged once, in a later frame, and the next flush
    /// tries again.
    void Flush();

private:
    void OnWritten(const Task<bool>& written);
    void Load();
    void Parse(std::string_view text);
    void SetDamagedFileAside(std::string_view reason);
    const Json* Find(std::string_view key) const;
    void Set(std::string_view key, Json value);

    std::string _path;
    std::map<std::string, Json, std::less<>> _values;
    bool _hasChanged = false;
    /// A file that could not be read may be perfectly good, so this run must not write over it.
    bool _isFileUnreadable = false;
    /// The game flushes in several places as it quits, and a full disk fails each the same way.
    std::string _lastFailure;
};

} // namespace Quill::Engine
