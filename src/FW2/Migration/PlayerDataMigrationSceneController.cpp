/*
 * Registers the migration screen's options, controller and loader, and closes the screen by way of
 * the view that presented it, unloading the scene last.
 */
#include "FW2/Migration/PlayerDataMigrationSceneController.h"

#include "Trellis/GameSkeleton/UI/Views/UIView.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerDataMigrationSceneOptions, ISceneOptions);
QUILL_REGISTER(PlayerDataMigrationSceneController, UIViewSceneControllerWithOptions<PlayerDataMigrationSceneOptions>);
QUILL_REGISTER(MigrationSceneLoader,
               GameSceneLoaderWithOptionsOf<PlayerDataMigrationSceneController, PlayerDataMigrationSceneOptions>);

void PlayerDataMigrationSceneController::Describe(TypeBuilder<PlayerDataMigrationSceneController>& type) {
    type.Method<&PlayerDataMigrationSceneController::Dismiss>("Dismiss");
}

void PlayerDataMigrationSceneController::Dismiss() {
    const Handle<UIView> root = View();
    const Handle<IUIView> superview = root ? root->Superview() : nullptr;
    if (!superview) {
        UnloadScene();
        return;
    }
    // The unload is handed over as a callback, so that the scene and its root view still exist
    // while the superview dismisses them.
    superview->Dismiss(root, WhileAlive(this, [this] { UnloadScene(); }), {});
}

} // namespace Quill::FW2
