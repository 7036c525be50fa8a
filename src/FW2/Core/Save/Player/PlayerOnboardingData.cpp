/*
 * Keeps the completed tutorials as a saved list that the SavedTexts helpers query and extend. A
 * separate runtime set is filled from that list when the fields are replaced.
 */
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"

#include "FW2/Core/Save/Bases/SavedTexts.h"
#include "FW2/Core/Save/Format/KeyTable.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerOnboardingData, BaseVersionedMessagePackMap);

void PlayerOnboardingData::Describe(TypeBuilder<PlayerOnboardingData>& type) {
    KeyTable(type).Row<&PlayerOnboardingData::_completedTutorials>("tutorials");
}

std::vector<std::string> PlayerOnboardingData::CompletedTutorials() const {
    return SavedTexts::ToVector(_completedTutorials);
}

int PlayerOnboardingData::CompletedTutorialCount() const {
    return SavedTexts::Count(_completedTutorials);
}

bool PlayerOnboardingData::IsTutorialCompleted(std::string_view tutorialSaveKey) const {
    return SavedTexts::Contains(_completedTutorials, tutorialSaveKey);
}

bool PlayerOnboardingData::TryCompleteTutorial(std::string_view tutorialSaveKey) {
    // Adds to the saved list only, and passes on whether it grew; the runtime set is left as it
    // was.
    return DirtyIfChanged(SavedTexts::TryAdd(_completedTutorials, tutorialSaveKey));
}

void PlayerOnboardingData::OnFieldsReplaced() {
    // Filled before the base class runs its own handling, so the set already matches the new list
    // by then.
    RuntimeDataMapper::Map(_completedTutorials, _runtimeCompletedTutorials);
    BaseVersionedMessagePackMap::OnFieldsReplaced();
}

} // namespace Quill::FW2
