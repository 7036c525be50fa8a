#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Json.h"
#include "Engine/Scene/ContentFiles.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Quill::Engine {

/// Loads the files of the content folder, each once, and keeps them for the whole run. A `Global`.
///
/// A file's id is its path in that folder without ".json". A JSON file with a "$type" is an asset of that class, one
/// without is a template (or a scene), and other files go through an `AssetImporter`.
class AssetStore final : public IContentFiles {
public:
    /// Folders are searched in the order they were added.
    void AddFolder(std::string folder);
    /// Gives a file from memory, ahead of the folders: `AddFile("templates/Coin.json", text)`.
    void AddFile(std::string name, std::string bytes);
    /// Files an asset that code has made.
    void Add(std::string id, const Ref<Asset>& asset);

    bool Contains(std::string_view id) const;
    /// Every id that starts with `prefix`, sorted.
    std::vector<std::string> Ids(std::string_view prefix = "") const;

    /// The asset, or for a template its root object or that object's `T`. Throws `FormatError` when there is no such
    /// asset and `InvalidCastError` when it is no `T`. Mistakes inside the file are logged.
    template <class T>
    Handle<T> Load(std::string_view id) {
        return CheckedCast<T>(&Require(id, typeid(T)));
    }

    /// The asset in "resources/" with that name; empty, and no error, when there is none.
    template <class T>
    Handle<T> LoadResource(std::string_view name) {
        const std::string id = "resources/" + std::string(name);
        return Contains(id) ? dynamic_cast<T*>(&Require(id)) : nullptr;
    }

    Object& Require(std::string_view id, const std::type_info& type = typeid(Object));
    /// Throws `FormatError`, with the nearest id, unless it `Contains` that one.
    void RequireExists(std::string_view id) const;
    /// The id of a loaded asset or template; empty for any other object.
    std::string IdOf(const Object& asset) const;
    /// The asset whose fields are being read right now; empty outside a load.
    std::string IdBeingLoaded() const { return _loading.empty() ? std::string() : _loading.back(); }

    /// The bytes of a file, by its name with every ending; nothing when there is no such file.
    std::optional<std::string> ReadFile(std::string_view name) const;
    /// Where a file is, by its name with every ending, or where it would be: in the first folder that has it, or else
    /// in the first folder.
    std::string PathOf(std::string_view name) const;
    /// The first mistake in the fields of the assets loaded so far whose ids start with `prefix`, as "<path>: <place>:
    /// <mistake>" with the file's path; empty when they had none.
    std::string FirstMistakeIn(std::string_view prefix) const;
    /// A JSON file, parsed once. Throws `FormatError` when it is missing or malformed.
    const Json& ReadJson(std::string_view id) override;
    const Json* ReadJsonOrLog(std::string_view id) override;

    /// Disables the assets and destroys the templates. Part of shutting down.
    void UnloadAll();

private:
    bool HasFile(std::string_view name) const;
    Object& LoadFile(const std::string& id);
    Object& Import(const std::string& id, const std::string& fileName, const AssetImporter& importer);
    Object& Remember(const std::string& id, const Ref<Object>& loaded);
    void EnableLoadedAssets();

    std::vector<std::string> _folders;
    /// The ids of the folders' files, listed on first use.
    mutable std::optional<std::set<std::string, std::less<>>> _folderIds;
    std::map<std::string, std::string, std::less<>> _memoryFiles;
    /// Shared with the parses of earlier runs in the same process.
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> _parsed;
    std::map<std::string, Ref<Object>, std::less<>> _loaded;
    std::vector<Handle<Asset>> _awaitingEnable;
    /// The files being read, each for a link in the one before it.
    std::vector<std::string> _loading;
    /// The first mistake in each asset's fields, as the reader placed it, by the asset's id.
    std::map<std::string, std::string, std::less<>> _firstMistakes;
};

} // namespace Quill::Engine
