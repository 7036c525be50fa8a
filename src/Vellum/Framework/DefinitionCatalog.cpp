#include "Vellum/Framework/DefinitionCatalog.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"

namespace Quill::Vellum {

QUILL_REGISTER(DefinitionCatalogAsset, BaseScriptableObject);

void DefinitionCatalog::Describe(TypeBuilder<DefinitionCatalog>& type) {
    type.Field<&DefinitionCatalog::_key>("key").AfterLoad<&DefinitionCatalog::RememberSourceFile>();
}

void DefinitionCatalog::ThrowDuplicateKey(std::string_view key) const {
    const std::string place = _sourceFile.empty() ? "" : _sourceFile + ": ";
    throw ArgumentError(place + GetType().Name() + " has a duplicate key \"" + std::string(key) + "\".");
}

void DefinitionCatalog::RememberSourceFile() {
    _sourceFile = Global<AssetStore>().IdBeingLoaded();
}

} // namespace Quill::Vellum
