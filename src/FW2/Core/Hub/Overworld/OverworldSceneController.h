#pragma once

#include "FW2/Core/AppServices/Screens/GameSceneControllerWithOptions.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"

namespace Quill::FW2 {

class OverworldController;

/// The controller of the overworld map's scene. It tells content the season that the map shows, and makes that
/// season the last visited one.
class OverworldSceneController : public GameSceneControllerWithOptions<OverworldSceneOptions> {
public:
    static constexpr std::string_view OptionsParamKey = OverworldSceneOptions::ParamKey;

    static void Describe(TypeBuilder<OverworldSceneController>& type);

    const Handle<SceneObject>& OverworldRoot() const { return _overworldRoot; }
    /// The map's own behaviour, which the continent holds.
    const Handle<FW2::OverworldController>& OverworldController() const { return _overworldController; }

protected:
    void InitializeOnSceneLoaded() override;
    void OnInitialized() override;

private:
    Handle<SceneObject> _overworldRoot;
    Handle<FW2::OverworldController> _overworldController;
    Event<Ref<ISeasonDefinition>> _onLoadingWithSeason;
};

} // namespace Quill::FW2
