#pragma once

#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/AppServices/Screens/UIViewSceneControllerWithOptions.h"

namespace Quill::FW2 {

class SaveSlotSelectionController;

/// The save-slot screen. It closes itself, and tells the screen that opened it what the player chose.
class SaveSlotSelectionSceneController final : public UIViewSceneControllerWithOptions<SaveSlotSelectionSceneOptions> {
public:
    static constexpr std::string_view OptionsParamKey = "save_slot_selection_options";

    static void Describe(TypeBuilder<SaveSlotSelectionSceneController>& type);

    std::string GameSceneOptionsParamKey() const override { return std::string(OptionsParamKey); }

    /// Only a screen that something presented can close.
    void OnExit(const Handle<SaveSlotSelectionController>& list);
    void OnNewGame(const Handle<SaveSlotSelectionController>& list);
    void OnContinueGame(const Handle<SaveSlotSelectionController>& list);
    void OnLoadGame(const Handle<SaveSlotSelectionController>& list);
};

} // namespace Quill::FW2
