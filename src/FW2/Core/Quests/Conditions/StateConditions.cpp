/*
 * Gives the condition evaluators one place to compare numbers, get at the loaded game data, and
 * walk from a scene object to its controller and on to a behaviour registered there. The scene
 * lookups build on each other and answer with an empty handle when a step finds nothing, so
 * callers need to test only the final result.
 */
#include "FW2/Core/Quests/Conditions/StateConditions.h"

#include "FW2/Core/AppServices/GameData/GameDataService.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneBehaviour.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::FW2::StateConditions {

std::optional<bool> Compare(int value, Evaluator::ComparisonOperator comparison, int against) {
    switch (comparison) {
    case Evaluator::ComparisonOperator::Equal:
        return value == against;
    case Evaluator::ComparisonOperator::GreaterThan:
        return value > against;
    case Evaluator::ComparisonOperator::GreaterThanOrEqualTo:
        return value >= against;
    case Evaluator::ComparisonOperator::LessThan:
        return value < against;
    case Evaluator::ComparisonOperator::LessThanOrEqualTo:
        return value <= against;
    }
    // Reached only by an operator value that matches no case. A plain false would look like a
    // comparison that was made and failed.
    return std::nullopt;
}

RunningGame GameData() {
    const Ref<GameDataController> game = GameDataController::GetInstance();
    const Ref<PlayerDataController> player = PlayerDataController::GetInstance();
    // These checks come before RunningGame::Get, so that it is called only once both controllers
    // and the configuration exist.
    if (!game || !game->GameConfig() || !player) {
        return {};
    }
    return RunningGame::Get();
}

namespace {

Handle<GameSceneController> ControllerOf(const Handle<SceneObject>& owner) {
    return owner ? GameSceneUtility::GetOwningGameSceneController(*owner) : nullptr;
}

} // namespace

Handle<GameSceneController> InitializedControllerOf(const Handle<SceneObject>& owner) {
    const Handle<GameSceneController> controller = ControllerOf(owner);
    return controller && controller->IsInitialized() ? controller : nullptr;
}

Handle<IGameSceneBehaviour> RegisteredBehaviour(const Handle<SceneObject>& owner, std::string_view identifier) {
    // Takes the controller in whatever state it is; a caller that needs an initialised scene asks
    // InitializedControllerOf first.
    const Handle<GameSceneController> controller = ControllerOf(owner);
    Handle<IGameSceneBehaviour> behaviour;
    if (!controller || !controller->TryGetRegisteredGameSceneBehaviour(identifier, behaviour)) {
        return nullptr;
    }
    return behaviour;
}

Handle<VenueGameplayController> GameplayControllerOf(const Handle<SceneObject>& owner, bool mustBeInitialized) {
    // The flag concerns the scene's controller, not the level's state. With false, a level
    // registered in a scene that is still being set up can be returned.
    if (mustBeInitialized && !InitializedControllerOf(owner)) {
        return nullptr;
    }
    return RegisteredBehaviour(owner, VenueGameplayController::DefaultIdentifier).As<VenueGameplayController>();
}

} // namespace Quill::FW2::StateConditions
