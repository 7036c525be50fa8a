/*
 * Registers the props and their catalogues with reflection, and handles the animation names of
 * characters. Those names are copied from a skeleton into the character while authoring, and later
 * lookups read the stored copy without loading the prefab. After a prefab's clips change, the list
 * stays as it was until it is filled again.
 */
#include "FW2/Core/Config/Dialogue/DialogueCatalogs.h"

#include "Engine/Animation/Skeleton/CanvasSkeleton.h"
#include "Engine/Animation/Skeleton/SkeletonData.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::FW2 {

QUILL_REGISTER(DialogueProp, Object);
QUILL_REGISTER(DialogueCharacter, DialogueProp);
QUILL_REGISTER(DialogueBackground, DialogueProp);
QUILL_REGISTER(DialogueForeground, DialogueProp);
QUILL_REGISTER(DialogueInteractableListItem, DialogueProp);
QUILL_REGISTER(DialogueCharactersConfig, DialogueCatalog<DialogueCharacter>);
QUILL_REGISTER(DialogueBackgroundsConfig, DialogueCatalog<DialogueBackground>);
QUILL_REGISTER(DialogueForegroundsConfig, DialogueCatalog<DialogueForeground>);
QUILL_REGISTER(DialogueInteractablesConfig, DialogueCatalog<DialogueInteractableListItem>);

void DialogueProp::Describe(TypeBuilder<DialogueProp>& type) {
    type.Field<&DialogueProp::name>("name").Field<&DialogueProp::prefab>("prefab");
}

// Lists only the fields that a character adds; name and prefab are described by DialogueProp.
void DialogueCharacter::Describe(TypeBuilder<DialogueCharacter>& type) {
    type.Field<&DialogueCharacter::localizedName>("localizedName")
        .Field<&DialogueCharacter::color>("color")
        .Field<&DialogueCharacter::animations>("animations");
}

void DialogueCharacter::GetAnimations() {
    // Emptied first, so that a second run replaces the names instead of appending them again.
    animations.clear();
    const Handle<SceneObject> figure = Global<AssetStore>().Load<SceneObject>(prefab.Id());
    // Inactive children are searched too, so a skeleton that is switched off in the prefab still
    // counts. The prefab must load and contain a CanvasSkeleton, as both are used without a check.
    for (const auto& animation : figure->GetComponentInChildren<CanvasSkeleton>(Inactive::Include)->Data()->Clips()) {
        animations.push_back(animation->Name());
    }
}

std::optional<std::vector<std::string>> DialogueCharactersConfig::GetAnimations(std::string_view character) const {
    // Where two characters share a name, the first in the list answers.
    const Ref<DialogueCharacter> found = GetCharacter(character);
    if (!found) {
        return std::nullopt;
    }
    return found->animations;
}

} // namespace Quill::FW2
