/*
 * Gives catalogs of all kinds their key field and their error reports. Both the throwing and the
 * logging path build their text through WithSourceFile, which puts the id of the catalog's file in
 * front when one was remembered.
 */
#include "Vellum/Framework/DefinitionCatalog.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"

namespace Quill::Vellum {

QUILL_REGISTER(DefinitionCatalogAsset, BaseScriptableObject);

void DefinitionCatalog::Describe(TypeBuilder<DefinitionCatalog>& type) {
    type.Field<&DefinitionCatalog::_key>("key").AfterLoad<&DefinitionCatalog::RememberSourceFile>();
}

void DefinitionCatalog::ThrowDuplicateKey(std::string_view key) const {
    throw ArgumentError(WithSourceFile(GetType().Name() + " has a duplicate key \"" + std::string(key) + "\"."));
}

void DefinitionCatalog::LogDuplicateKey(std::string_view key) const {
    LogFault("Duplicate key found while creating lookup entry for " + std::string(key));
}

void DefinitionCatalog::LogFault(const std::string& message) const {
    Log::Error(WithSourceFile(message));
}

std::string DefinitionCatalog::WithSourceFile(const std::string& message) const {
    return _sourceFile.empty() ? message : _sourceFile + ": " + message;
}

// Runs as the AfterLoad step, since the store is asked for the id of the file being loaded.
void DefinitionCatalog::RememberSourceFile() {
    _sourceFile = Global<AssetStore>().IdBeingLoaded();
}

} // namespace Quill::Vellum
