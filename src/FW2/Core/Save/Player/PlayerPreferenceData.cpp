/*
 * Saves the player's control, sorting and rating-prompt preferences. Each setter hands its field,
 * the new value and a property name to ChangeAndAnnounce, so storing and announcing happen in one
 * call.
 */
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"

#include "FW2/Core/Save/Format/KeyTable.h"

#include <utility>

namespace Quill::FW2 {

QUILL_REGISTER(PlayerPreferenceData, BaseVersionedMessagePackMap);

// These keys are separate from the names that the setters announce: the control scheme is saved as
// "controls" but announced as "ControlScheme". Renaming one does not rename the other.
void PlayerPreferenceData::Describe(TypeBuilder<PlayerPreferenceData>& type) {
    KeyTable(type)
        .Row<&PlayerPreferenceData::_controlScheme>("controls")
        .Row<&PlayerPreferenceData::_itemCreation>("creation")
        .Row<&PlayerPreferenceData::_itemHandling>("handling")
        .Row<&PlayerPreferenceData::_patronSortingPreference>("patron_sort")
        .Row<&PlayerPreferenceData::_workerSortingPreference>("worker_sort")
        .Row<&PlayerPreferenceData::_levelsToNextRatingPrompt>("rate_levels")
        .Row<&PlayerPreferenceData::_lastPromptedRateVersion>("last_prompted")
        .Row<&PlayerPreferenceData::_lastRatedVersion>("last_rated");
}

void PlayerPreferenceData::SetControlScheme(Constants::ControlScheme scheme) {
    // The name is a plain string that matches the getter. The compiler does not check it, so a
    // renamed getter needs this text, and whatever listens for it, changed by hand.
    ChangeAndAnnounce(_controlScheme, scheme, "ControlScheme");
}

void PlayerPreferenceData::SetItemCreation(Constants::ItemCreationMode mode) {
    ChangeAndAnnounce(_itemCreation, mode, "ItemCreation");
}

void PlayerPreferenceData::SetItemHandling(Constants::ItemHandlingMode mode) {
    ChangeAndAnnounce(_itemHandling, mode, "ItemHandling");
}

void PlayerPreferenceData::SetPatronSortingPreference(PatronSortMode mode) {
    ChangeAndAnnounce(_patronSortingPreference, mode, "PatronSortingPreference");
}

void PlayerPreferenceData::SetWorkerSortingPreference(WorkerSortMode mode) {
    ChangeAndAnnounce(_workerSortingPreference, mode, "WorkerSortingPreference");
}

void PlayerPreferenceData::SetLevelsToNextRatingPrompt(int levels) {
    // Stores the number given and does no counting: going from 10 to 9 takes a call with 9.
    ChangeAndAnnounce(_levelsToNextRatingPrompt, levels, "LevelsToNextRatingPrompt");
}

void PlayerPreferenceData::SetLastPromptedRateVersion(std::string version) {
    // Taken by value and moved on, so a caller that passes a temporary pays for no extra copy.
    ChangeAndAnnounce(_lastPromptedRateVersion, std::move(version), "LastPromptedRateVersion");
}

void PlayerPreferenceData::SetLastRatedVersion(std::string version) {
    ChangeAndAnnounce(_lastRatedVersion, std::move(version), "LastRatedVersion");
}

} // namespace Quill::FW2
