#pragma once

#include <string>
#include <string_view>

namespace Quill::Engine {

/// Paths are plain strings with "/" between their names. Only Absolute looks at the disk.
namespace Paths {

/// Puts exactly one "/" between the two, even when the second begins with one. An empty side leaves the other alone.
std::string Join(std::string_view folder, std::string_view path);

/// "a/b" of "a/b/c.txt"; empty for a bare name.
std::string Folder(std::string_view path);
/// "c.txt" of "a/b/c.txt".
std::string FileName(std::string_view path);
/// "c" of "a/b/c.txt".
std::string Stem(std::string_view path);
/// ".txt" of "a/b/c.txt"; empty when the name has no dot.
std::string Extension(std::string_view path);

std::string_view TrimLeading(std::string_view path, std::string_view separators = "/");
std::string_view TrimTrailing(std::string_view path, std::string_view separators = "/");

/// The one spelling of a place, which need not exist: from the root, links followed, no ".", ".." or trailing "/".
std::string Absolute(const std::string& path);

} // namespace Paths

/// Where the game keeps its files; reach it as Global<ApplicationPaths>(). Folders are made by the first write.
class ApplicationPaths final {
public:
    /// The user's home: $HOME where it is a full path, or else the one that the account database gives; empty when
    /// neither names one, as for a service's account.
    static std::string HomeFolder();
    /// "fizzwick" under $XDG_DATA_HOME, or else under ~/.local/share; empty without a home, since a folder under the
    /// current one would be another from the next folder that the game is started in.
    static std::string DefaultUserFolder();

    /// Made absolute here, once: file keys are named after full paths, so every run must spell them alike.
    void SetUserFolder(const std::string& path);
    /// Throws until a folder is set, so that no test can stray into a player's saves.
    const std::string& UserFolder() const;

    /// Saves, keys and settings: the user folder itself.
    std::string PersistentData() const;
    std::string TemporaryCache() const;
    std::string StreamingAssets() const;
    std::string ApplicationData() const;
    std::string ConsoleLog() const;

private:
    std::string _userFolder;
};

} // namespace Quill::Engine
