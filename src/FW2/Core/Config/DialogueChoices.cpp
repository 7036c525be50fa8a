/*
 * Supplies the lists an author picks from when editing dialogue, taken from the collections of the
 * current game config. Each call looks its collection up afresh, so nothing is cached here. A
 * missing collection leads to an empty list, or to no value in the case of animations.
 */
#include "FW2/Core/Config/DialogueChoices.h"

#include "FW2/Core/Config/CurrentGameConfig.h"
#include "FW2/Core/Config/Dialogue/DialogueAssetCollection.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"

namespace Quill::FW2 {

namespace {

template <class TCollection>
Ref<TCollection> RunningCollection() {
    Ref<GameConfig> gameConfig;
    // Must run before the next line, which uses the config and its content without a check. Only
    // the catalogue of collections may be absent.
    CurrentGameConfig::GetAndInitialize(gameConfig);
    const Ref<DialogueAssetCollectionCatalog> collections = gameConfig->Content()->DialogueAssetCollections();
    return collections ? collections->Find<TCollection>() : nullptr;
}

// Takes the common base, so one function serves every kind of collection and the virtual call
// finds the right names.
std::vector<std::string> ChoicesIn(const Ref<DialogueAssetCollectionConfig>& collection) {
    return collection ? collection->GetConfigDropdownStrings() : std::vector<std::string>();
}

} // namespace

std::vector<std::string> DialogueChoices::SelectCharacter() {
    return ChoicesIn(RunningCollection<DialogueCharactersCollectionConfig>());
}

std::optional<std::vector<std::string>> DialogueChoices::SelectAnimation(const DialogueSlot& slot) {
    // Keeps the concrete type, because GetAnimations is not part of the base that ChoicesIn works
    // with.
    const auto cast = RunningCollection<DialogueCharactersCollectionConfig>();
    return cast ? cast->GetAnimations(slot.character) : std::nullopt;
}

std::vector<std::string> DialogueChoices::SelectBackground() {
    return ChoicesIn(RunningCollection<DialogueBackgroundsCollectionConfig>());
}

std::vector<std::string> DialogueChoices::SelectForeground() {
    return ChoicesIn(RunningCollection<DialogueForegroundsCollectionConfig>());
}

std::vector<std::string> DialogueChoices::SelectInteractables() {
    return ChoicesIn(RunningCollection<DialogueInteractablesCollectionConfig>());
}

} // namespace Quill::FW2
