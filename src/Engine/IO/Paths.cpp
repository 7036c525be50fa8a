/*
 * Splits, joins and trims path strings, then builds the game's folders out of them. The text
 * helpers work on characters alone, and the lookup of the default folder reads the environment and
 * the account database. The folder getters all go through `UserFolder`, so each throws until
 * `SetUserFolder` has run.
 */
#include "Engine/IO/Paths.h"

#include "Engine/Core/Errors.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace Quill::Engine {

std::string Paths::Join(std::string_view folder, std::string_view path) {
    if (folder.empty() || path.empty()) {
        return std::string(folder.empty() ? path : folder);
    }
    return std::string(TrimTrailing(folder)).append("/").append(TrimLeading(path));
}

std::string Paths::Folder(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return {};
    }
    // At least one character is kept, so that the folder of "/a" is "/" and not empty, which would
    // mean a bare name.
    return std::string(path.substr(0, std::max<std::size_t>(slash, 1)));
}

std::string Paths::FileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string Paths::Stem(std::string_view path) {
    const std::string name = FileName(path);
    // Without a dot `rfind` gives `npos` and the whole name stays. Only the last dot counts:
    // "a.tar.gz" gives "a.tar", and ".cfg" gives an empty stem.
    return name.substr(0, name.rfind('.'));
}

std::string Paths::Extension(std::string_view path) {
    return FileName(path).substr(Stem(path).size());
}

std::string_view Paths::TrimLeading(std::string_view path, std::string_view separators) {
    return path.substr(std::min(path.find_first_not_of(separators), path.size()));
}

std::string_view Paths::TrimTrailing(std::string_view path, std::string_view separators) {
    const std::size_t last = path.find_last_not_of(separators);
    return path.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

std::string Paths::Absolute(const std::string& path) {
    try {
        const std::string absolute = std::filesystem::weakly_canonical(std::filesystem::absolute(path)).string();
        // The root is returned as it is, since trimming its only "/" would leave an empty path.
        return absolute == "/" ? absolute : std::string(TrimTrailing(absolute));
    } catch (const std::filesystem::filesystem_error& error) {
        throw IOError("Cannot resolve \"" + path + "\": " + error.code().message());
    }
}

std::string ApplicationPaths::HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr || *found->pw_dir != '/') {
        return {};
    }
    // `pw_dir` points into `buffer`, so it is copied into the returned string before the buffer
    // goes.
    return found->pw_dir;
}

std::string ApplicationPaths::DefaultUserFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && *dataHome == '/') {
        return Paths::Join(dataHome, "fizzwick");
    }
    const std::string home = HomeFolder();
    // An empty home must not reach `Join`, which would return the second part alone, a relative
    // path.
    return home.empty() ? home : Paths::Join(home, ".local/share/fizzwick");
}

void ApplicationPaths::SetUserFolder(const std::string& path) {
    // If the path cannot be resolved, `Absolute` throws before the assignment and the earlier
    // folder stays.
    _userFolder = Paths::Absolute(path);
}

const std::string& ApplicationPaths::UserFolder() const {
    if (_userFolder.empty()) {
        throw InvalidOperationError("The user folder has not been set.");
    }
    return _userFolder;
}

std::string ApplicationPaths::PersistentData() const {
    return UserFolder();
}

std::string ApplicationPaths::TemporaryCache() const {
    return Paths::Join(UserFolder(), "Cache");
}

// Nested two deep: for a user folder "/u" this is "/u/Application/StreamingAssets".
std::string ApplicationPaths::StreamingAssets() const {
    return Paths::Join(ApplicationData(), "StreamingAssets");
}

std::string ApplicationPaths::ApplicationData() const {
    return Paths::Join(UserFolder(), "Application");
}

std::string ApplicationPaths::ConsoleLog() const {
    return Paths::Join(UserFolder(), "Logs");
}

} // namespace Quill::Engine
