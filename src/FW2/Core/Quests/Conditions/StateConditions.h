#pragma once

#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/RunningGame.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/Evaluator.h"

#include <optional>
#include <string>

namespace Quill::Trellis {
class GameSceneController;
class IGameSceneBehaviour;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class VenueGameplayController;

/// What the state conditions share: comparisons, the names in their labels, and the scene they are asked about.
namespace StateConditions {

/// Empty for an operator outside the five, which the caller treats as its own kind of miss.
std::optional<bool> Compare(int value, Evaluator::ComparisonOperator comparison, int against);

/// The name of what a component is on, or "none" without one.
template <class T>
std::string NameOf(const Handle<T>& component) {
    return component ? component->GetObject()->Name() : "none";
}

/// The game's configuration, initialised, and the player's save; both none, and nothing raised, while either is
/// missing.
RunningGame GameData();

/// The controller of the scene that holds `owner`, once that controller is initialised; else empty.
Handle<GameSceneController> InitializedControllerOf(const Handle<SceneObject>& owner);

/// The behaviour that the controller of `owner`'s scene holds under `identifier`, whether or not it is initialised.
Handle<IGameSceneBehaviour> RegisteredBehaviour(const Handle<SceneObject>& owner, std::string_view identifier);

/// The level's controller in `owner`'s scene; empty when there is none.
Handle<VenueGameplayController> GameplayControllerOf(const Handle<SceneObject>& owner, bool mustBeInitialized);

} // namespace StateConditions

} // namespace Quill::FW2
