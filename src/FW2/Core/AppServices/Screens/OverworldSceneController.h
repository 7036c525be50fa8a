#pragma once

#include "FW2/Core/AppServices/Screens/GameSceneControllerWithOptions.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"

namespace Quill::FW2 {

/// The controller of the overworld map's scene. It tells content the season that the map shows, and makes that
/// season the last visited one.
class OverworldSceneController : public GameSceneControllerWithOptions<OverworldSceneOptions> {
public:
    static constexpr std::string_view OptionsParamKey = OverworldSceneOptions::ParamKey;

    static void Describe(TypeBuilder<OverworldSceneController>& type);

    const Handle<SceneObject>& OverworldRoot() const { return _overworldRoot; }

protected:
    void InitializeOnSceneLoaded() override;
    void OnInitialized() override;

private:
    Handle<SceneObject> _overworldRoot;
    Event<Ref<ISeasonDefinition>> _onLoadingWithSeason;
};

} // namespace Quill::FW2
