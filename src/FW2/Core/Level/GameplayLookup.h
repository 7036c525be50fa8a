#pragma once

#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneBehaviour.h"
#include "Vellum/Framework/Interaction.h"

namespace Quill::FW2 {

/// Runs `onInitialized` once the scene controller that owns `behaviour` is initialised: at once if it is, else when it
/// reports so, for as long as `subscriptions` last. Nothing happens in a scene without a controller.
void WhenGameSceneInitialized(Component& behaviour, Subscriptions& subscriptions,
                              Action<Handle<GameSceneController>> onInitialized);

/// The item whose dragged part is `droppable`: that part sits on a child of the item.
Handle<IItem> ItemCarriedBy(const Handle<IDroppable>& droppable);
/// The item that is picked up and placed as `placeable`, which sits on the item itself.
Handle<IItem> ItemPlacedAs(const Handle<IPlaceable>& placeable);

/// The gameplay controller registered with that scene's controller, if there is one.
Handle<IVenueGameplayController> FindGameplayController(const Handle<GameSceneController>& sceneController);

/// The level director of the scene's gameplay controller; empty in a scene without one.
Handle<LevelDirector> FindLevelDirector(const Handle<GameSceneController>& controller);

} // namespace Quill::FW2
