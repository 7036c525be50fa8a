#include "Host/ContentCheck.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Function.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/JsonTextReader.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/Localization.h"

#include <fmt/format.h>

#include <optional>
#include <set>
#include <string_view>

namespace Quill::Host {

using namespace Engine;

namespace {

/// The settings that the game reads by name as it starts.
constexpr std::string_view ResourcesFolder = "resources/";
constexpr std::string_view StringsFolder = "strings/";

/// The configuration or resource file that a link such as "@config/prices:Table" names, or nothing for any other text.
std::string_view ConfigurationNamedBy(std::string_view text) {
    const std::string_view linked = text.starts_with('@') ? text.substr(1) : std::string_view();
    if (!linked.starts_with(ContentCheck::ConfigurationFolder) && !linked.starts_with(ResourcesFolder)) {
        return {};
    }
    return linked.substr(0, linked.find(':'));
}

/// Whether an id is that of a JSON file, which has no ending of its own, such as "resources/app_version.txt" has.
bool IsJsonId(std::string_view id) {
    return id.substr(id.rfind('/') + 1).find('.') == std::string_view::npos;
}

/// The locale of a strings file's id, such as "fr" for "strings/fr/localized_strings/screens", and the rest of the id.
std::pair<std::string_view, std::string_view> SplitStringsId(std::string_view id) {
    const std::string_view inFolder = id.substr(StringsFolder.size());
    const size_t slash = inFolder.find('/');
    if (slash == std::string_view::npos) {
        return {inFolder, {}};
    }
    return {inFolder.substr(0, slash), inFolder.substr(slash + 1)};
}

/// Hands `visit` each configuration file that `json` names, in the order of the file.
void VisitNamedConfiguration(const Json& json, const Function<void(std::string_view)>& visit) {
    if (json.IsString()) {
        if (const std::string_view named = ConfigurationNamedBy(json.AsString()); !named.empty()) {
            visit(named);
        }
    } else if (json.IsArray()) {
        for (const Json& item : json.Items()) {
            VisitNamedConfiguration(item, visit);
        }
    } else if (json.IsObject()) {
        for (const Json::Member& member : json.Members()) {
            VisitNamedConfiguration(member.value, visit);
        }
    }
}

} // namespace

void ContentCheck::Run(const std::string& contentFolder) {
    const ContentCheck check(contentFolder);
    check.CheckProject();
    check.CheckScenes();
    check.CheckConfiguration();
    check.CheckResources();
    check.CheckStrings();
}

void ContentCheck::CheckProject() const {
    const std::string project = PathOf("project");
    if (!Global<AssetStore>().Contains("project")) {
        throw FormatError("There is no " + project + ", which lists the scenes of the game.");
    }
    CheckFile("project");
    const std::vector<std::string>& scenes = Global<SceneManager>().BuildList();
    if (scenes.empty() || scenes.front().empty()) {
        throw FormatError(project + " lists no scene to start with.");
    }
    if (!Global<AssetStore>().Contains(scenes.front())) {
        throw FormatError(fmt::format("{} starts with the scene \"{}\", and there is no {}.", project,
                                      Excerpt(scenes.front()), PathOf(scenes.front())));
    }
}

void ContentCheck::CheckScenes() const {
    for (const std::string& scene : Global<SceneManager>().BuildList()) {
        if (scene.empty()) {
            continue;
        }
        if (!Global<AssetStore>().Contains(scene)) {
            throw FormatError(fmt::format("{} lists the scene \"{}\", and there is no {}.", PathOf("project"),
                                          Excerpt(scene), PathOf(scene)));
        }
        ScanFile(scene);
    }
}

void ContentCheck::CheckConfiguration() const {
    for (const std::string& id : Global<AssetStore>().Ids(ConfigurationFolder)) {
        CheckFile(id);
    }
}

void ContentCheck::CheckResources() const {
    for (const std::string& id : Global<AssetStore>().Ids(ResourcesFolder)) {
        if (IsJsonId(id)) {
            CheckFile(id);
        }
    }
}

void ContentCheck::CheckStrings() const {
    AssetStore& store = Global<AssetStore>();
    const std::string english = std::string(StringsFolder) + std::string(Localization::DefaultLocale) + "/";
    // Without any English texts the boot refuses the start, in a sentence of its own.
    const bool hasEnglish = !store.Ids(english).empty();
    for (const std::string& id : store.Ids(StringsFolder)) {
        if (!IsJsonId(id)) {
            continue;
        }
        const auto [locale, rest] = SplitStringsId(id);
        const bool isEnglish = locale == Localization::DefaultLocale;
        if (!isEnglish && hasEnglish && !rest.empty() && !store.Contains(english + std::string(rest))) {
            throw FormatError(fmt::format("There is no {}, the English texts that {} falls back on.",
                                          PathOf(english + std::string(rest)), PathOf(id)));
        }
        CheckStringsFile(id, isEnglish);
    }
}

void ContentCheck::CheckStringsFile(const std::string& id, bool isEnglish) const {
    // Refused from its length before any of it is read, as a pipe or a device is refused unread.
    if (const std::string path = Global<AssetStore>().PathOf(id + ".json"); Files::Exists(path)) {
        static_cast<void>(Files::ReadText(path, LargestStringsFile));
    }
    const Json* json = nullptr;
    if (isEnglish) {
        json = &ReadInFolder(id);
    } else {
        try {
            json = &Global<AssetStore>().ReadJson(id);
        } catch (const FormatError&) {
            // Another language's mistakes cost only its own entries, which fall back on the English ones; the
            // localization logs them as it reads them.
            return;
        }
    }
    if (!json->IsObject()) {
        if (isEnglish) {
            throw FormatError(PathOf(id) + " holds no object of texts.");
        }
        return;
    }
    for (const Json::Member& entry : json->Members()) {
        if (!entry.value.IsString()) {
            if (isEnglish) {
                throw FormatError(fmt::format("{}: \"{}\" is no text.", PathOf(id), Excerpt(entry.key)));
            }
            continue;
        }
        if (const int length = CountCodePoints(entry.value.AsString()); length > LongestText) {
            throw FormatError(
                fmt::format("{}: the text \"{}\" is {} characters long, more than the {} that a screen is made for.",
                            PathOf(id), Excerpt(entry.key), length, LongestText));
        }
    }
}

void ContentCheck::CheckFile(const std::string& id) const {
    VisitNamedConfiguration(ReadInFolder(id), [&](std::string_view named) {
        if (IsMissing(named)) {
            RefuseMissing(id, named);
        }
    });
}

const Json& ContentCheck::ReadInFolder(const std::string& id) const {
    try {
        return Global<AssetStore>().ReadJson(id);
    } catch (const FormatError& error) {
        // The store names the file in the content folder, and the player has to look for it in theirs.
        throw FormatError(Paths::Join(_folder, error.what()));
    }
}

void ContentCheck::ScanFile(const std::string& id) const {
    const std::optional<std::string> text = Global<AssetStore>().ReadFile(id + ".json");
    std::string firstMissing;
    const bool isRead = text && JsonTextReader::TryScan(*text, [&](std::string_view value) {
                            if (const std::string_view named = ConfigurationNamedBy(value);
                                firstMissing.empty() && !named.empty() && IsMissing(named)) {
                                firstMissing = named;
                            }
                        });
    if (!isRead) {
        CheckFile(id);
    } else if (!firstMissing.empty()) {
        RefuseMissing(id, firstMissing);
    }
}

bool ContentCheck::IsMissing(std::string_view named) const {
    if (_present.contains(named)) {
        return false;
    }
    if (!Global<AssetStore>().Contains(named)) {
        return true;
    }
    _present.emplace(named);
    return false;
}

void ContentCheck::RefuseMissing(const std::string& id, std::string_view named) const {
    throw FormatError(
        fmt::format("{} names \"@{}\", and there is no {}.", PathOf(id), Excerpt(named), PathOf(std::string(named))));
}

std::string ContentCheck::PathOf(const std::string& id) const {
    // An id that the content gives may be of any length.
    const std::string excerpt = Excerpt(id);
    return Paths::Join(_folder, excerpt.size() < id.size() ? excerpt : id + ".json");
}

} // namespace Quill::Host
