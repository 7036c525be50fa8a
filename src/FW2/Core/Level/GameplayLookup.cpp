/*
 * Looks up the controllers and items that belong to an object in a level's scene. The scene
 * controller that the waiting function hands to its callback is what the gameplay lookup takes,
 * and the director lookup builds on that one in turn. A missing link on the way gives an empty
 * handle instead of a failure, so callers have to test what they get.
 */
#include "FW2/Core/Level/GameplayLookup.h"

#include "FW2/Core/Level/IVenueGameplayController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Vellum/Core/Items/ItemBehaviour.h"

namespace Quill::FW2 {

void WhenGameSceneInitialized(Component& behaviour, Subscriptions& subscriptions,
                              Action<Handle<GameSceneController>> onInitialized) {
    // A scene may run without the game's kernel, and so without controllers.
    if (!GameSceneManager::HasRegisteredInstance()) {
        return;
    }
    const Handle<GameSceneController> controller = GameSceneUtility::GetOwningGameSceneController(behaviour);
    if (!controller) {
        return;
    }
    // Here the callback runs inside this call and nothing is added to the subscriptions, so
    // callers must have their own state ready before they call.
    if (controller->IsInitialized()) {
        onInitialized(controller);
        return;
    }
    // Only the first report counts, so the callback runs at most once for each call.
    subscriptions +=
        controller->OnInitializedAsObservable().First().Subscribe(Handle<Object>(&behaviour), onInitialized);
}

Handle<IItem> ItemCarriedBy(const Handle<IDroppable>& droppable) {
    const Handle<Component> component = droppable.As<Component>();
    // The search starts at the parent, not at the part's own object; a part at the root of the
    // scene has no parent and so yields no item.
    const Handle<SceneObject> parent = component ? component->GetObject()->Parent() : nullptr;
    return parent ? parent->GetComponent<IItem>() : nullptr;
}

Handle<IItem> ItemPlacedAs(const Handle<IPlaceable>& placeable) {
    const Handle<Component> component = placeable.As<Component>();
    return component ? component->GetComponent<IItem>() : nullptr;
}

Handle<IVenueGameplayController> FindGameplayController(const Handle<GameSceneController>& sceneController) {
    Handle<IGameSceneBehaviour> behaviour;
    if (!sceneController ||
        !sceneController->TryGetRegisteredGameSceneBehaviour(IVenueGameplayController::DefaultIdentifier, behaviour)) {
        return nullptr;
    }
    // What is registered may be the gameplay controller itself or another component on the same
    // object, so the object's components are searched when the cast fails.
    if (const Handle<IVenueGameplayController> controller = behaviour.As<IVenueGameplayController>()) {
        return controller;
    }
    const Handle<Component> component = behaviour.As<Component>();
    return component ? component->GetComponent<IVenueGameplayController>() : nullptr;
}

Handle<LevelDirector> FindLevelDirector(const Handle<GameSceneController>& controller) {
    const Handle<IVenueGameplayController> gameplay = FindGameplayController(controller);
    return gameplay ? gameplay->LevelDirector() : nullptr;
}

} // namespace Quill::FW2
