#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Trellis/GameSkeleton/GameSkeletonObject.h"
#include "Trellis/GameSkeleton/ProgressHandle.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneDescriptor.h"

namespace Quill::Trellis {

class GameSceneController;
class GameSceneInstance;

enum class GameSceneLoadState { Created, Loading, Initializing, Ready, Unloading, Unloaded };
QUILL_ENUM(GameSceneLoadState, Created, Loading, Initializing, Ready, Unloading, Unloaded);

/// The progress of one scene: the engine's load, then its controller's work.
class GameSceneHandle final : public ProgressHandleOf<GameSceneInstance> {
public:
    GameSceneHandle(const Handle<GameSceneInstance>& owner, float loadWeight, float initWeight);

    std::string GameSceneInstanceId() const;
    GameScene GetGameScene() const;

    /// Gives the controller all the weight that the load does not have.
    void AddGameSceneControllerHandle(const Ref<ProgressHandle>& handle);
};

/// One request for a scene, from when it is made until the scene has been unloaded. The scene manager owns it.
class GameSceneInstance final : public GameSkeletonObject<GameSceneInstance> {
public:
    /// Both throw `ArgumentError` when a parameter's name is repeated.
    explicit GameSceneInstance(const GameSceneDescriptor& descriptor);
    GameSceneInstance(const std::string& instanceId, const GameScene& gameScene,
                      const GameSceneParameters& parameters = {});

    static std::string GenerateUniqueId();

    const std::string& InstanceId() const { return _instanceId; }
    const GameScene& GameSceneType() const { return _gameSceneType; }
    std::string GameSceneTypeKey() const { return _gameSceneType.Key(); }
    std::pair<std::string, GameScene> GetInstanceKey() const { return {_instanceId, _gameSceneType}; }
    GameSceneLoadMode LoadMode() const { return _loadMode; }

    /// The `Id` of the engine's scene; 0 until the manager has learnt it.
    int SceneHandle() const { return _sceneHandle; }
    void SetSceneHandle(int sceneHandle) { _sceneHandle = sceneHandle; }

    const Handle<GameSceneController>& GetGameSceneController() const { return _gameSceneController; }
    void SetGameSceneController(const Handle<GameSceneController>& controller) { _gameSceneController = controller; }
    bool HasAssignedGameSceneController() const { return static_cast<bool>(_gameSceneController); }

    /// Empty once the scene is initialised.
    const Ref<GameSceneHandle>& GetHandle() const { return _handle; }
    void DisposeHandle();

    GameSceneLoadState LoadState() const { return _loadState; }
    void SetLoadState(GameSceneLoadState state);
    /// The instance, its previous state and its new one.
    Observable<Handle<GameSceneInstance>, GameSceneLoadState, GameSceneLoadState> LoadStateChanged() const {
        return _loadStateChanged;
    }

    bool CanLoad() const { return !IsInitializing() && !IsInitialized(); }
    void SetInitializing() override;
    void SetInitialized() override;
    void BeginLoading() { SetInitializing(); }
    void BeginInitializing();
    void CompleteInitialization() { SetInitialized(); }
    void BeginUnloading() { SetLoadState(GameSceneLoadState::Unloading); }
    void CompleteUnloading() { SetLoadState(GameSceneLoadState::Unloaded); }

    bool IsRootScene() const;
    bool IsLeafScene() const;
    bool IsActiveScene() const;
    /// Its position on the scene stack, or -1.
    int GetSceneIndex() const;

    bool HasParameters() const { return !_parameters.empty(); }
    const OrderedMap<std::string, AnyValue>& GetParameters() const { return _parameters; }
    std::vector<std::string> GetParameterKeys() const { return _parameters.Keys(); }
    std::vector<AnyValue> GetParameterValues() const { return _parameters.Values(); }

    /// `T`'s default when absent; throws `InvalidCastError` for a value of another type.
    template <class T = AnyValue>
    T GetParameter(std::string_view name) const {
        const AnyValue* value = _parameters.Find(name);
        return value ? value->Get<T>() : T();
    }

    /// An `AnyValue` takes whatever is stored, null included. Any other `T` fails for null and for another type.
    template <class T>
    bool TryGetParameter(std::string_view name, T& value) const {
        value = T();
        if constexpr (std::is_same_v<T, AnyValue>) {
            return _parameters.TryGet(name, value);
        } else {
            return GetParameter(name).TryGet(value);
        }
    }

private:
    void AddParameters(const GameSceneParameters& parameters);

    std::string _instanceId;
    int _sceneHandle = 0;
    GameScene _gameSceneType;
    GameSceneLoadState _loadState = GameSceneLoadState::Created;
    GameSceneLoadMode _loadMode = GameSceneLoadMode::SingleRoot;
    Handle<GameSceneController> _gameSceneController;
    Ref<GameSceneHandle> _handle;
    Event<Handle<GameSceneInstance>, GameSceneLoadState, GameSceneLoadState> _loadStateChanged;
    OrderedMap<std::string, AnyValue> _parameters;
};

} // namespace Quill::Trellis
