#pragma once

#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"
#include "Trellis/GameSkeleton/Scenes/InitializationPhase.h"

#include <unordered_map>

namespace Quill::Trellis {

class IGameSceneBehaviour;
class IHasIdentifierForGameScene;

using GameSceneControllerHandle = ProgressHandleOf<GameSceneController>;

/// The one component that brings a scene up. It runs its methods tagged "OnSceneLoaded", then each phase's loaders and
/// the methods tagged with that phase's name. It is initialised when the phases are over and it has itself called
/// `SetInitialized`, which one without tagged methods does at once.
class GameSceneController : public GameSkeletonBehaviour<GameSceneController> {
public:
    static void Describe(TypeBuilder<GameSceneController>& type);

    virtual std::string GameSceneKey() const { return _gameSceneKey; }
    GameScene GetGameScene() const { return GameScene::FromKey(GameSceneKey()); }

    /// Empty when no scene manager asked for this scene.
    Handle<GameSceneInstance> GetGameSceneInstance() const { return _gameSceneInstance; }
    void SetGameSceneInstance(const Ref<GameSceneInstance>& instance) { _gameSceneInstance = instance; }
    bool HasGameSceneInstance() const { return static_cast<bool>(_gameSceneInstance); }
    bool IsRootScene() const { return _gameSceneInstance && _gameSceneInstance->IsRootScene(); }
    bool IsActiveScene() const { return _gameSceneInstance && _gameSceneInstance->IsActiveScene(); }
    bool IsLeafScene() const { return _gameSceneInstance && _gameSceneInstance->IsLeafScene(); }

    void SetActiveScene();
    /// Harmless twice.
    void UnloadScene();

    /// Exists from its first frame until it is initialised.
    const Ref<GameSceneControllerHandle>& GetHandle() const { return _controllerHandle; }
    const std::vector<InitializationPhase>& InitializationSequence() const { return _initializationSequence; }
    float TotalInitializationWeight() const;
    /// For editing the sequence: the name the next phase would get, and such a phase.
    std::string GetNextAvailablePhase() const {
        return InitializationPhase::GetNextAvailablePhase(_initializationSequence);
    }
    InitializationPhase AddInitializationPhase() const {
        return InitializationPhase::MakeNext(_initializationSequence);
    }
    virtual void SetInitializationProgress(float progress);

    void StartInitializationSequence();
    void SetInitializing() override;
    /// Reports the controller's own work as done.
    void SetInitialized() override;
    virtual void SetInitializedSequence();

    /// Throws `KeyNotFoundError` when none has that identifier.
    Handle<IGameSceneBehaviour> GetRegisteredGameSceneBehaviour(std::string_view identifier) const;
    bool TryGetRegisteredGameSceneBehaviour(std::string_view identifier, Handle<IGameSceneBehaviour>& behaviour) const;
    /// The entry follows the provider's identifier from then on. False when another behaviour holds that.
    bool RegisterGameSceneBehaviour(IHasIdentifierForGameScene& provider, const Handle<IGameSceneBehaviour>& behaviour);
    void UnregisterGameSceneBehaviour(IHasIdentifierForGameScene& provider,
                                      const Handle<IGameSceneBehaviour>& behaviour);

protected:
    GameSceneController() = default;

    virtual void RegisterWithGameSceneManager();
    virtual void UnregisterWithGameSceneManager();
    virtual void FindInitializeMethods();

    void OnAwake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void CheckPhaseNames() const;
    Routine BeginInitialization();
    void StartPhase(int index);
    void StartLoader(const PhaseLoader& entry, int phaseIndex);
    void CompletePhase(int index);
    void InvokeInitializeMethods(std::string_view phaseName);
    void CompleteIfBothDone();
    void DisposeHandles();

    void ForgetIdentifier(std::string_view identifier, const Handle<IGameSceneBehaviour>& behaviour);
    bool TryClaimIdentifier(const std::string& identifier, const Handle<IGameSceneBehaviour>& behaviour);
    void ForgetProvider(const Handle<IHasIdentifierForGameScene>& provider);

    std::string _gameSceneKey = GameScene::None.Key();
    float _initializationWeight = GameSkeletonConstants::DEFAULT_CUSTOM_INIT_WEIGHT;
    std::vector<InitializationPhase> _initializationSequence;

    Ref<GameSceneInstance> _gameSceneInstance;
    Ref<GameSceneControllerHandle> _controllerHandle;
    OrderedMap<std::string, std::vector<const TaggedMethod*>> _initializeMethods;
    int _pendingLoaders = 0;
    bool _initializedSelf = false;
    bool _initializedSequence = false;

    OrderedMap<std::string, Handle<IGameSceneBehaviour>> _gameSceneBehaviours;
    std::unordered_map<Handle<IHasIdentifierForGameScene>, Subscriptions> _onIdentifierDisposedEvents;
    std::unordered_map<Handle<IHasIdentifierForGameScene>, Subscriptions> _onIdentifierChangedEvents;
};

} // namespace Quill::Trellis
