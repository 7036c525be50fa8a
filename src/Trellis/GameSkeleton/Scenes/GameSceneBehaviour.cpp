/*
 * Lets components find the scene they belong to, move between scenes and list themselves with a
 * scene's controller under a text identifier. Look-ups and moves pass the component on to
 * GameSceneUtility. Registering checks the identifier and then goes through EnterRegistryOf to the
 * controller of the given instance, which from then on listens to the provider's two events. A
 * later SetIdentifier or DisposeIdentifier therefore reaches the controller by event, and the
 * provider keeps no reference to it. Provider and behaviour can be one object, or a helper
 * component can supply the identifier for another.
 */
#include "Trellis/GameSkeleton/Scenes/GameSceneBehaviour.h"

namespace Quill::Trellis {

QUILL_REGISTER(GameSceneBehaviour, BaseBehaviour);
QUILL_REGISTER(IdentifiableGameSceneBehaviour, GameSceneBehaviour);
QUILL_REGISTER(RegisterWithOwningGameScene, BaseBehaviour);

// AsElement casts by reference, so a class that takes on this base without being a SceneElement
// gets std::bad_cast here, not an empty handle.
Handle<GameSceneInstance> IGameSceneBehaviour::GetOwningGameSceneInstance() const {
    return GameSceneUtility::GetOwningGameSceneInstance(AsElement());
}

Handle<GameSceneController> IGameSceneBehaviour::GetOwningGameSceneController() const {
    return GameSceneUtility::GetOwningGameSceneController(AsElement());
}

void IGameSceneBehaviour::MoveToGameSceneInstance(const Handle<GameSceneInstance>& instance) const {
    GameSceneUtility::MoveGameObjectToGameSceneInstance(AsElement(), instance);
}

void IGameSceneBehaviour::MoveToRootGameSceneInstance() const {
    GameSceneUtility::MoveGameObjectToRootGameSceneInstance(AsElement());
}

void IGameSceneBehaviour::MoveToActiveScene() const {
    GameSceneUtility::MoveGameObjectToActiveGameSceneInstance(AsElement());
}

void IGameSceneBehaviour::MoveToLeafScene() const {
    GameSceneUtility::MoveGameObjectToLeafGameSceneInstance(AsElement());
}

Handle<IGameSceneBehaviour> IGameSceneBehaviour::FindRegisteredBehaviour(std::string_view identifier) const {
    const Handle<GameSceneController> controller = GetOwningGameSceneController();
    return controller ? controller->GetRegisteredGameSceneBehaviour(identifier) : nullptr;
}

void GameSceneBehaviour::Describe(TypeBuilder<GameSceneBehaviour>& type) {
    type.Method<&GameSceneBehaviour::MoveToRootGameSceneInstance>("MoveToRootGameSceneInstance")
        .Method<&GameSceneBehaviour::MoveToActiveScene>("MoveToActiveScene")
        .Method<&GameSceneBehaviour::MoveToLeafScene>("MoveToLeafScene");
}

void IHasIdentifierForGameScene::SetIdentifier(std::string identifier) {
    if (identifier != _identifier) {
        const std::string previous = std::exchange(_identifier, std::move(identifier));
        // Raised after the field has changed and only for a real change. Going from "a" to "b",
        // the listener gets both texts: "a" to free the old entry and "b" to claim the new one.
        _onIdentifierChanged.Raise({this, IdentifiedBehaviour(), previous, Identifier()});
    }
}

// Leaves _identifier as it is, because the controller's handler asks the provider for it to find
// the entry to remove.
void IHasIdentifierForGameScene::DisposeIdentifier() {
    _onIdentifierDisposed.Raise({this, IdentifiedBehaviour(), Identifier()});
}

// False covers two cases: there is no controller to register with, or the identifier belongs to
// another behaviour. Only the second is logged, by the controller.
bool IHasIdentifierForGameScene::EnterRegistryOf(const Handle<GameSceneInstance>& instance,
                                                 const Handle<IGameSceneBehaviour>& behaviour) {
    return instance && instance->HasAssignedGameSceneController() &&
           instance->GetGameSceneController()->RegisterGameSceneBehaviour(*this, behaviour);
}

void IHasIdentifierForGameScene::LeaveRegistryOf(const Handle<GameSceneInstance>& instance,
                                                 const Handle<IGameSceneBehaviour>& behaviour) {
    if (instance && instance->HasAssignedGameSceneController()) {
        instance->GetGameSceneController()->UnregisterGameSceneBehaviour(*this, behaviour);
    }
}

void IdentifiableGameSceneBehaviour::Describe(TypeBuilder<IdentifiableGameSceneBehaviour>& type) {
    using Self = IdentifiableGameSceneBehaviour;
    type.Field<&Self::_identifier>("identifier")
        .Method<&Self::SetIdentifier>("SetIdentifier")
        .Method<&Self::RegisterWithOwningGameScene>("RegisterWithOwningGameScene")
        .Method<&Self::UnregisterFromOwningGameScene>("UnregisterFromOwningGameScene");
}

bool IdentifiableGameSceneBehaviour::RegisterWithGameScene(const Handle<GameSceneInstance>& instance) {
    // The controller takes any text as a key. Without this check the first unnamed behaviour would
    // claim "" and the next would be refused as a duplicate.
    if (Identifier().empty()) {
        Log::Error("Tried to register with no identifier. Use SetIdentifier first.");
        return false;
    }
    return EnterRegistryOf(instance, this);
}

void IdentifiableGameSceneBehaviour::UnregisterFromGameScene(const Handle<GameSceneInstance>& instance) {
    if (Identifier().empty()) {
        Log::Error("Tried to unregister with no identifier. use SetIdentifier first.");
        return;
    }
    // The instance has to be the one it registered with. Another scene's controller does not hold
    // this behaviour and leaves its own entries alone.
    LeaveRegistryOf(instance, this);
}

void RegisterWithOwningGameScene::Describe(TypeBuilder<RegisterWithOwningGameScene>& type) {
    using Self = RegisterWithOwningGameScene;
    type.Field<&Self::_component>("component")
        .Field<&Self::_overrideIdentifier>("overrideIdentifier")
        .Field<&Self::_identifier>("identifier")
        .Method<&Self::SetIdentifier>("SetIdentifier")
        .Method<&Self::Register>("Register")
        .Method<&Self::Unregister>("Unregister")
        .AfterLoad<&Self::FindAndAssignComponent>();
}

// With the override set, the own text counts even when it is empty. Without it, a component that
// carries no identifier gives "", which registering refuses.
std::string RegisterWithOwningGameScene::Identifier() const {
    if (_overrideIdentifier) {
        return _identifier;
    }
    const auto provider = _component.As<IHasIdentifierForGameScene>();
    return provider ? provider->Identifier() : "";
}

bool RegisterWithOwningGameScene::Register() {
    if (!_component) {
        Log::Error("Failed to register. Component must implement IGameSceneBehaviour.");
        return false;
    }
    // The scene is that of the component, not of this object, since the content may name a
    // component elsewhere.
    return RegisterWithGameScene(_component->GetOwningGameSceneInstance(), _component);
}

void RegisterWithOwningGameScene::Unregister() {
    if (!_component) {
        Log::Error("Failed to unregister. Component must implement IGameSceneBehaviour.");
        return;
    }
    UnregisterFromGameScene(_component->GetOwningGameSceneInstance(), _component);
}

bool RegisterWithOwningGameScene::RegisterWithGameScene(const Handle<GameSceneInstance>& instance,
                                                        const Handle<IGameSceneBehaviour>& behaviour) {
    if (Identifier().empty()) {
        Log::Error("Tried to register with no identifier.");
        return false;
    }
    return EnterRegistryOf(instance, behaviour);
}

void RegisterWithOwningGameScene::UnregisterFromGameScene(const Handle<GameSceneInstance>& instance,
                                                          const Handle<IGameSceneBehaviour>& behaviour) {
    if (Identifier().empty()) {
        Log::Error("Tried to unregister with no identifier.");
        return;
    }
    // Needs the same behaviour that was registered, as the controller removes an entry only if it
    // holds that very one.
    LeaveRegistryOf(instance, behaviour);
}

// Runs after the fields are loaded, so a component named by the content is kept and the search
// only fills a gap. If that finds nothing, Register logs the error later.
void RegisterWithOwningGameScene::FindAndAssignComponent() {
    if (!_component) {
        _component = GetComponent<IGameSceneBehaviour>();
    }
}

} // namespace Quill::Trellis
