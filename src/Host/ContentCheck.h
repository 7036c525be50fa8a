#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace Quill::Engine {
class Json;
} // namespace Quill::Engine

namespace Quill::Host {

/// What the content must hold before the game starts: the project, every scene that it lists, every configuration
/// and settings file, and every configuration or settings file that a scene or another such file names. The first of
/// these that is missing or cannot be parsed stops the program at once with one sentence that names it in the content
/// folder, where the player has to look, rather than leaving the game running on broken content.
///
/// The texts are checked too, in every language: a strings file or a text longer than its bound below, more than any
/// screen is made for, costs gigabytes when read and drawn. The English ones, which every other language falls back
/// on, must be there for each file of another language, read as JSON and hold nothing but texts.
///
/// An empty entry of the project's scene list is a screen that this content does not have.
class ContentCheck final {
public:
    static constexpr std::string_view ConfigurationFolder = "config/";
    /// Some two hundred times the largest of the sample content's, of 4.6 kB.
    static constexpr std::int64_t LargestStringsFile = 1 << 20;
    /// In characters: some twenty times the sample content's longest text, of 437, and ten pages of a book. No screen
    /// of the game is made for more.
    static constexpr int LongestText = 10'000;

    /// Throws `FormatError` with that sentence.
    static void Run(const std::string& contentFolder);

private:
    explicit ContentCheck(const std::string& contentFolder) : _folder(contentFolder) {}

    void CheckProject() const;
    void CheckScenes() const;
    void CheckConfiguration() const;
    /// The settings files, which are read by name and fall back on their defaults when missing.
    void CheckResources() const;
    /// Every strings file, and the English counterpart of each file of another language.
    void CheckStrings() const;
    void CheckStringsFile(const std::string& id, bool isEnglish) const;
    /// Reads one file, and looks for every configuration file that it names.
    void CheckFile(const std::string& id) const;
    /// The same, keeping nothing, for a scene: the game opens few of them before the title, and reads each as it
    /// opens it. A text that cannot be read so goes to `CheckFile`, which names its mistake as the parser does.
    void ScanFile(const std::string& id) const;
    /// Throws `FormatError` naming the file in the content folder.
    const Engine::Json& ReadInFolder(const std::string& id) const;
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
