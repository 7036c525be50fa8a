#include "Engine/Assets/AssetStore.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NearestName.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Core/TypeNames.h"
#include "Engine/IO/Files.h"
#include "Engine/Reflection/Serialization.h"
#include "Engine/Scene/SceneBuilder.h"

#include <algorithm>
#include <set>

namespace Quill::Engine {

namespace {

const std::string JsonSuffix = ".json";

std::string AssetIdOfFile(std::string name) {
    if (name.ends_with(JsonSuffix)) {
        name.resize(name.size() - JsonSuffix.size());
    }
    return name;
}

/// What each file's text parsed to, for as long as the process runs.
///
/// Unlike everything else that outlives a call it is not the application's, since it only remembers what a text parses
/// to, and whoever asks again with the same text gets the same tree: a test program boots the game a hundred times on
/// the same files, and parsing them took a quarter of its time.
class ParsedTexts {
public:
    static std::shared_ptr<const Json> Parse(const std::string& name, std::string text) {
        static ParsedTexts texts;
        Entry& entry = texts._entries[name];
        if (!entry.tree || entry.text != text) {
            entry.tree = std::make_shared<const Json>(Json::Parse(text));
            entry.text = std::move(text);
        }
        return entry.tree;
    }

private:
    struct Entry {
        std::string text;
        std::shared_ptr<const Json> tree;
    };

    std::map<std::string, Entry, std::less<>> _entries;
};

/// The ids of the files in `subfolder` of a content folder, and in its own subfolders.
std::vector<std::string> IdsOfFolder(const std::string& folder, const std::string& subfolder) {
    std::vector<std::string> ids;
    for (const std::string& path : Files::List(subfolder.empty() ? folder : folder + "/" + subfolder)) {
        ids.push_back(AssetIdOfFile(path.substr(path.find_first_not_of('/', folder.size()))));
    }
    return ids;
}

/// A name longer than the system takes a path to be is borne by no file, and the paths made to ask would cost as much
/// as the name again.
bool IsShortEnoughForAPath(std::string_view name) {
    constexpr size_t LongestPath = 4096;
    return name.size() <= LongestPath;
}

/// Ids also come from saved files, so one must not be able to lead out of the content folder.
bool StaysInsideFolder(std::string_view name) {
    return !name.starts_with('/') && name.find("..") == std::string_view::npos;
}

[[maybe_unused]] const bool areContentFilesRegistered =
    RegisterContentFiles([]() -> IContentFiles& { return Global<AssetStore>(); });

} // namespace

void AssetStore::AddFolder(std::string folder) {
    _folders.push_back(std::move(folder));
    _folderIds.reset();
}

void AssetStore::AddFile(std::string name, std::string bytes) {
    _memoryFiles[std::move(name)] = std::move(bytes);
}

void AssetStore::Add(std::string id, const Ref<Asset>& asset) {
    Remember(id, asset);
    EnableLoadedAssets();
}

bool AssetStore::Contains(std::string_view id) const {
    return _loaded.contains(id) || _parsed.contains(id) ||
           (IsShortEnoughForAPath(id) && HasFile(std::string(id) + JsonSuffix)) || HasFile(id);
}

std::vector<std::string> AssetStore::Ids(std::string_view prefix) const {
    std::set<std::string> ids;
    const size_t folderEnd = prefix.rfind('/');
    if (!_folderIds && folderEnd != std::string_view::npos && StaysInsideFolder(prefix)) {
        // A prefix inside a folder walks only that folder until something asks for more: the string tables are read
        // at every start, and walking the whole content for them took a twentieth of a test program's time.
        for (const std::string& folder : _folders) {
            for (std::string& id : IdsOfFolder(folder, std::string(prefix.substr(0, folderEnd)))) {
                if (id.starts_with(prefix)) {
                    ids.insert(std::move(id));
                }
            }
        }
    } else {
        // The folders are walked once, since content does not change while the game runs.
        if (!_folderIds) {
            _folderIds.emplace();
            for (const std::string& folder : _folders) {
                for (std::string& id : IdsOfFolder(folder, "")) {
                    _folderIds->insert(std::move(id));
                }
            }
        }
        for (auto id = _folderIds->lower_bound(prefix); id != _folderIds->end() && id->starts_with(prefix); ++id) {
            ids.insert(*id);
        }
    }
    for (const auto& [name, bytes] : _memoryFiles) {
        if (std::string id = AssetIdOfFile(name); id.starts_with(prefix)) {
            ids.insert(std::move(id));
        }
    }
    return {ids.begin(), ids.end()};
}

Object& AssetStore::Require(std::string_view id, const std::type_info& type) {
    const auto known = _loaded.find(id);
    Object* asset = known != _loaded.end() ? known->second.Get() : &LoadFile(std::string(id));
    EnableLoadedAssets();
    if (const auto* root = dynamic_cast<SceneObject*>(asset)) {
        asset = root->ViewAs(type);
    }
    if (!asset || !IsDerivedFrom(typeid(*asset), type)) {
        throw InvalidCastError("The asset \"" + Excerpt(id) + "\" is no " + TypeInfo::For(type).Name() + ".");
    }
    return *asset;
}

void AssetStore::RequireExists(std::string_view id) const {
    if (!Contains(id)) {
        throw FormatError("unknown asset \"" + Excerpt(id) + "\"" + SuggestName(id, Ids()));
    }
}

std::string AssetStore::IdOf(const Object& asset) const {
    const auto found = std::ranges::find_if(_loaded, [&asset](const auto& entry) { return entry.second == &asset; });
    return found != _loaded.end() ? found->first : "";
}

std::optional<std::string> AssetStore::ReadFile(std::string_view name) const {
    if (const auto file = _memoryFiles.find(name); file != _memoryFiles.end()) {
        return file->second;
    }
    for (const std::string& folder : _folders) {
        const std::string path = folder + "/" + std::string(name);
        if (StaysInsideFolder(name) && Files::Exists(path)) {
            return Files::ReadText(path);
        }
    }
    return std::nullopt;
}

std::string AssetStore::PathOf(std::string_view name) const {
    for (const std::string& folder : _folders) {
        const std::string path = folder + "/" + std::string(name);
        if (IsShortEnoughForAPath(name) && StaysInsideFolder(name) && Files::Exists(path)) {
            return path;
        }
    }
    return (_folders.empty() ? std::string(".") : _folders.front()) + "/" + std::string(name);
}

std::string AssetStore::FirstMistakeIn(std::string_view prefix) const {
    for (auto entry = _firstMistakes.lower_bound(prefix); entry != _firstMistakes.end(); ++entry) {
        const auto& [id, mistake] = *entry;
        if (!id.starts_with(prefix)) {
            break;
        }
        // The reader's first step is the id, which the path stands for.
        const std::string firstStep = id + " > ";
        return PathOf(id + JsonSuffix) + ": " +
               (mistake.starts_with(firstStep) ? mistake.substr(firstStep.size()) : mistake);
    }
    return "";
}

const Json& AssetStore::ReadJson(std::string_view id) {
    if (const auto known = _parsed.find(id); known != _parsed.end()) {
        return *known->second;
    }
    const std::string name = std::string(id) + JsonSuffix;
    std::optional<std::string> text = ReadFile(name);
    if (!text) {
        RequireExists(id);
        throw FormatError("\"" + Excerpt(id) + "\" is no JSON file, and nothing imports its kind");
    }
    try {
        return *_parsed.emplace(id, ParsedTexts::Parse(name, std::move(*text))).first->second;
    } catch (const FormatError& error) {
        throw FormatError(name + ": " + error.what());
    }
}

const Json* AssetStore::ReadJsonOrLog(std::string_view id) {
    try {
        return &ReadJson(id);
    } catch (const Exception& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

void AssetStore::UnloadAll() {
    for (const auto& [id, loaded] : std::map(_loaded)) {
        if (const Ref<Asset> asset = loaded.As<Asset>()) {
            LogFailureOf(asset.Get(), [&] { asset->OnDisable(); });
        }
    }
    for (const auto& [id, loaded] : std::exchange(_loaded, {})) {
        DestroyImmediately(loaded.As<SceneObject>());
    }
}

bool AssetStore::HasFile(std::string_view name) const {
    if (!IsShortEnoughForAPath(name)) {
        return false;
    }
    const auto holdsFile = [name](const std::string& folder) {
        return Files::Exists(folder + "/" + std::string(name));
    };
    return _memoryFiles.contains(name) || (StaysInsideFolder(name) && std::ranges::any_of(_folders, holdsFile));
}

Object& AssetStore::LoadFile(const std::string& id) {
    _loading.push_back(id);
    const Finally leave([this] { _loading.pop_back(); });
    for (const std::string& fileName : {id, id + JsonSuffix}) {
        if (const AssetImporter* importer = FindAssetImporter(fileName)) {
            return Import(id, fileName, *importer);
        }
    }
    const Json& json = ReadJson(id);
    const Json* typeName = json.Find(TypeKey);
    if (!typeName) {
        SceneBuilder::BuildTemplate(id, json, [&](SceneObject& root) { Remember(id, &root); });
        return *_loaded.at(id);
    }
    Ref<Object> asset;
    try {
        asset = TypeInfo::Named(typeName->AsString(), typeid(Asset)).Create();
    } catch (const Exception& error) {
        throw FormatError(id + ": " + error.what());
    }
    // Kept before its fields are read, since assets link to each other in circles.
    Remember(id, asset);
    ContentReader reader;
    reader.At(id, [&] { reader.ReadFields(json, *asset); });
    reader.LogProblems();
    if (!reader.Problems().empty()) {
        _firstMistakes.emplace(id, reader.Problems().front());
    }
    return *asset;
}

Object& AssetStore::Import(const std::string& id, const std::string& fileName, const AssetImporter& importer) {
    try {
        RequireExists(id);
        return Remember(id, importer.import(id, ReadFile(fileName).value_or("")));
    } catch (const std::exception& error) {
        const std::string problem = fileName + ": " + error.what();
        if (!importer.makePlaceholder) {
            throw FormatError(problem);
        }
        Log::Error(problem);
        return Remember(id, importer.makePlaceholder());
    }
}

Object& AssetStore::Remember(const std::string& id, const Ref<Object>& loaded) {
    _loaded[id] = loaded;
    if (const Ref<Asset> asset = loaded.As<Asset>()) {
        asset->_assetId = id;
        _awaitingEnable.push_back(asset);
    }
    return *loaded;
}

void AssetStore::EnableLoadedAssets() {
    if (!_loading.empty()) {
        return;
    }
    for (const Handle<Asset>& asset : std::exchange(_awaitingEnable, {})) {
        LogFailureOf(asset.Get(), [&] { asset->OnEnable(); });
    }
}

} // namespace Quill::Engine
