/*
 * Registers the four catalogue assets that live in files of their own, and looks up a character's
 * animations in the file of the cast.
 */
#include "FW2/Core/Config/Dialogue/DialogueCatalogAssets.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

// The injected class name stands in for the base template with its two arguments, whose comma
// would split the macro's argument list.
QUILL_REGISTER(DialogueCharactersConfigAsset, DialogueCharactersConfigAsset::DialogueCatalogAsset);
QUILL_REGISTER(DialogueBackgroundsConfigAsset, DialogueBackgroundsConfigAsset::DialogueCatalogAsset);
QUILL_REGISTER(DialogueForegroundsConfigAsset, DialogueForegroundsConfigAsset::DialogueCatalogAsset);
QUILL_REGISTER(DialogueInteractablesConfigAsset, DialogueInteractablesConfigAsset::DialogueCatalogAsset);

std::optional<std::vector<std::string>> DialogueCharactersConfigAsset::GetAnimations(std::string_view character) {
    const Ref<DialogueCharactersConfig> catalog = Instance();
    return catalog ? catalog->GetAnimations(character) : std::nullopt;
}

} // namespace Quill::FW2
