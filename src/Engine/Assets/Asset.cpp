/*
 * Derives an asset's short name from its id and keeps the list of importers, which static
 * initializers fill and lookups search by file name ending.
 */
#include "Engine/Assets/Asset.h"

#include <vector>

namespace Quill::Engine {

namespace {

std::vector<AssetImporter>& AssetImporters() {
    // Created on first use, so it is ready whichever source file's initializers register first.
    static std::vector<AssetImporter> importers;
    return importers;
}

Ref<Asset> ImportTextAsset(const std::string&, std::string bytes) {
    return New<TextAsset>(std::move(bytes));
}

} // namespace

QUILL_REGISTER(Asset, Object);
QUILL_REGISTER(TextAsset, Asset);
QUILL_ASSET_IMPORTER(.suffix = ".txt", .import = ImportTextAsset);

std::string Asset::AssetName() const {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole id.
    const std::string fileName = _assetId.substr(_assetId.rfind('/') + 1);
    // Cuts at the first dot: "sprites/hero.skeleton" becomes "hero".
    return fileName.substr(0, fileName.find('.'));
}

std::string Asset::ToString() const {
    return AssetName() + " (" + GetType().Name() + ")";
}

bool RegisterAssetImporter(const AssetImporter& importer) {
    AssetImporters().push_back(importer);
    return true;
}

const AssetImporter* FindAssetImporter(std::string_view fileName) {
    // The importer registered first wins when several suffixes match.
    for (const AssetImporter& importer : AssetImporters()) {
        if (fileName.ends_with(importer.suffix)) {
            return &importer;
        }
    }
    return nullptr;
}

} // namespace Quill::Engine
