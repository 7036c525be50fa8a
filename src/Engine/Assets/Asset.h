#pragma once

#include "Engine/Reflection/TypeBuilder.h"

#include <string>

namespace Quill::Engine {

/// Content that is loaded once and shared: a sprite, a sound, a config. The asset store owns it for the whole run.
class Asset : public virtual Object {
public:
    /// Its file's path in the content folder, without ".json". Empty for an asset that code has made.
    const std::string& AssetId() const { return _assetId; }
    /// Its file's name without folders or endings.
    std::string AssetName() const;

    std::string ToString() const override;

protected:
    /// After it, and everything that it links to, has been read.
    virtual void OnEnable() {}
    /// When the application shuts down.
    virtual void OnDisable() {}

private:
    friend class AssetStore;

    std::string _assetId;
};

/// A ".txt" file.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string text) : _text(std::move(text)) {}

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

/// Makes the asset of each file whose name ends with `suffix` (".svg", ".skeleton.json").
struct AssetImporter {
    std::string_view suffix;
    /// Gets the file's id and all its bytes, to keep if it likes, and throws when they are damaged.
    Ref<Asset> (*import)(const std::string& id, std::string bytes) = nullptr;
    /// Optional: what stands in, after the error is logged, for a file that is damaged or missing.
    Ref<Asset> (*makePlaceholder)() = nullptr;
};

bool RegisterAssetImporter(const AssetImporter& importer);
const AssetImporter* FindAssetImporter(std::string_view fileName);

/// `QUILL_ASSET_IMPORTER(.suffix = ".wav", .import = ImportSound);`
#define QUILL_ASSET_IMPORTER(...)                                                                                      \
    [[maybe_unused]] static const bool QUILL_JOIN(isRegistered, __COUNTER__) =                                         \
        ::Quill::Engine::RegisterAssetImporter({__VA_ARGS__})

} // namespace Quill::Engine
