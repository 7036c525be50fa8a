/*
 * Declares the preferences along with the values a new object starts from. Getters read the fields
 * directly, while the setters are defined in the source file because each one also announces its
 * change. Code that alters a preference must therefore go through its setter, or listeners will
 * not hear of it.
 */
#pragma once

#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Save/Bases/BaseVersionedMessagePackMap.h"
#include "FW2/Core/Save/Player/SortModes.h"

#include <string>

namespace Quill::FW2 {

/// The settings that belong to a save rather than to the device. Each change is announced by its property's name.
class PlayerPreferenceData final : public BaseVersionedMessagePackMap {
public:
    static void Describe(TypeBuilder<PlayerPreferenceData>& type);

    // The getter has the same name as its enum, so within this class the type needs its Constants
    // qualifier.
    Constants::ControlScheme ControlScheme() const { return _controlScheme; }
    void SetControlScheme(Constants::ControlScheme scheme);
    Constants::ItemCreationMode ItemCreation() const { return _itemCreation; }
    void SetItemCreation(Constants::ItemCreationMode mode);
    Constants::ItemHandlingMode ItemHandling() const { return _itemHandling; }
    void SetItemHandling(Constants::ItemHandlingMode mode);

    PatronSortMode PatronSortingPreference() const { return _patronSortingPreference; }
    void SetPatronSortingPreference(PatronSortMode mode);
    WorkerSortMode WorkerSortingPreference() const { return _workerSortingPreference; }
    void SetWorkerSortingPreference(WorkerSortMode mode);

    int LevelsToNextRatingPrompt() const { return _levelsToNextRatingPrompt; }
    void SetLevelsToNextRatingPrompt(int levels);
    // An empty result means that no text is held at all; a new object returns "0.00.00" instead.
    std::string LastPromptedRateVersion() const { return _lastPromptedRateVersion.value_or(""); }
    void SetLastPromptedRateVersion(std::string version);
    std::string LastRatedVersion() const { return _lastRatedVersion.value_or(""); }
    void SetLastRatedVersion(std::string version);

private:
    // The initializers from here on are the preferences of a new object, before a setter or a load
    // replaces them.
    Constants::ControlScheme _controlScheme = Constants::ControlScheme::Casual;
    Constants::ItemCreationMode _itemCreation = Constants::ItemCreationMode::Spread;
    Constants::ItemHandlingMode _itemHandling = Constants::ItemHandlingMode::DragAndDrop;
    PatronSortMode _patronSortingPreference = PatronSortMode::Alphabetical;
    WorkerSortMode _workerSortingPreference = WorkerSortMode::Alphabetical;
    // A new object starts ten levels away from the prompt.
    int _levelsToNextRatingPrompt = 10;
    // Both versions start as the same real text rather than absent, so a comparison with them has
    // a version-shaped value to work on.
    SavedText _lastPromptedRateVersion = "0.00.00";
    SavedText _lastRatedVersion = "0.00.00";
};

} // namespace Quill::FW2
