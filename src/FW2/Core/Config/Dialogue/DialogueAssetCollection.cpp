/*
 * Registers the dialogue asset collections: one config type each for characters, backgrounds,
 * foregrounds and interactables, and the definition and catalog that gather them under their
 * common base. Only the character collection adds a look-up here.
 */
#include "FW2/Core/Config/Dialogue/DialogueAssetCollection.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(DialogueAssetCollectionConfig, DataConfigBase);
QUILL_REGISTER(DialogueAssetCollectionConfigAsset, DataConfigAsset);
QUILL_REGISTER(DialogueCharactersCollectionConfig, DialogueAssetCollectionOf<DialogueCharactersConfig>);
QUILL_REGISTER(DialogueBackgroundsCollectionConfig, DialogueAssetCollectionOf<DialogueBackgroundsConfig>);
QUILL_REGISTER(DialogueForegroundsCollectionConfig, DialogueAssetCollectionOf<DialogueForegroundsConfig>);
QUILL_REGISTER(DialogueInteractablesCollectionConfig, DialogueAssetCollectionOf<DialogueInteractablesConfig>);
QUILL_REGISTER(DialogueAssetCollectionDefinition, LabelledDefinitionOf<DialogueAssetCollectionConfig>);
QUILL_REGISTER(DialogueAssetCollectionCatalog, DefinitionCatalogBase<DialogueAssetCollectionDefinition>);
QUILL_REGISTER(DialogueAssetCollectionCatalogAsset, DefinitionCatalogAsset);

// Passes the question to the wrapped config. Without one the answer is nullopt, which differs from
// an empty list, so test the optional before reading it.
std::optional<std::vector<std::string>>
DialogueCharactersCollectionConfig::GetAnimations(std::string_view character) const {
    return Config() ? Config()->GetAnimations(character) : std::nullopt;
}

} // namespace Quill::FW2
