#pragma once

#include "FW2/Core/AppServices/SceneLoading/GameSceneLoaderWithOptions.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/AppServices/Screens/UIViewSceneControllerWithOptions.h"

#include <string_view>

namespace Quill::FW2 {

/// The migration screen's options. It carries nothing: the screen finds the previous version's data itself.
class PlayerDataMigrationSceneOptions final : public SceneOptionsOf<PlayerDataMigrationSceneOptions> {
public:
    static constexpr std::string_view ParamKey = "migration_options";
};

/// The screen that carries a player of the previous version into a new save slot.
class PlayerDataMigrationSceneController final
    : public UIViewSceneControllerWithOptions<PlayerDataMigrationSceneOptions> {
public:
    static void Describe(TypeBuilder<PlayerDataMigrationSceneController>& type);

    std::string GameSceneOptionsParamKey() const override {
        return std::string(PlayerDataMigrationSceneOptions::ParamKey);
    }
    int UISceneOptionsIndex() const override { return 0; }

    /// The view that presented the screen dismisses it, and the scene unloads with it. A screen that was never
    /// presented is unloaded at once.
    void Dismiss();
};

/// Opens the migration screen.
class MigrationSceneLoader final
    : public GameSceneLoaderWithOptionsOf<PlayerDataMigrationSceneController, PlayerDataMigrationSceneOptions> {};

} // namespace Quill::FW2
