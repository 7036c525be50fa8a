#pragma once

#include <set>
#include <string>
#include <string_view>

namespace Quill::Host {

/// What the content must hold before the game starts: the project, every scene that it lists, every configuration
/// and settings file, and every configuration or settings file that a scene or another such file names. The first of
/// these that is missing or cannot be parsed stops the program at once with one sentence that names it in the content
/// folder, where the player has to look, rather than leaving the game running on broken content.
///
/// An empty entry of the project's scene list is a screen that this content does not have.
class ContentCheck final {
public:
    static constexpr std::string_view ConfigurationFolder = "config/";

    /// Throws `FormatError` with that sentence.
    static void Run(const std::string& contentFolder);

private:
    explicit ContentCheck(const std::string& contentFolder) : _folder(contentFolder) {}

    void CheckProject() const;
    void CheckScenes() const;
    void CheckConfiguration() const;
    /// The settings files, which are read by name and fall back on their defaults when missing.
    void CheckResources() const;
    /// Reads one file, and looks for every configuration file that it names.
    void CheckFile(const std::string& id) const;
    /// The same, keeping nothing, for a scene: the game opens few of them before the title, and reads each as it
    /// opens it. A text that cannot be read so goes to `CheckFile`, which names its mistake as the parser does.
    void ScanFile(const std::string& id) const;
    /// Whether the store lacks a configuration file that the content names. Content names a few files many times
    /// (the coins some thirty), and the store looks for each on the disk.
    bool IsMissing(std::string_view named) const;
    [[noreturn]] void RefuseMissing(const std::string& id, std::string_view named) const;
    std::string PathOf(const std::string& id) const;

    std::string _folder;
    /// The configuration files found so far.
    mutable std::set<std::string, std::less<>> _present;
};

} // namespace Quill::Host
