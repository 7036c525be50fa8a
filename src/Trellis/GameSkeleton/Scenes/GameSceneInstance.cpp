#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"

#include "Engine/Core/Guid.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Trellis {

GameSceneHandle::GameSceneHandle(const Handle<GameSceneInstance>& owner, float loadWeight, float initWeight)
    : ProgressHandleOf(owner) {
    SetProgressWeight(loadWeight, false);
    SetTotalWeight(loadWeight + initWeight, false);
}

std::string GameSceneHandle::GameSceneInstanceId() const {
    return Owner()->InstanceId();
}

GameScene GameSceneHandle::GetGameScene() const {
    return Owner()->GameSceneType();
}

void GameSceneHandle::AddGameSceneControllerHandle(const Ref<ProgressHandle>& handle) {
    AddDependency(handle, TotalProgressWeight() - ProgressWeight(), false);
}

GameSceneInstance::GameSceneInstance(const GameSceneDescriptor& descriptor)
    : _instanceId(descriptor.GameSceneInstanceId()),
      _gameSceneType(descriptor.GetGameScene()),
      _loadMode(descriptor.loadMode),
      _handle(New<GameSceneHandle>(this, descriptor.loadWeight, descriptor.initWeight)) {
    AddParameters(descriptor.GetParameters());
}

GameSceneInstance::GameSceneInstance(const std::string& instanceId, const GameScene& gameScene,
                                     const GameSceneParameters& parameters)
    : _instanceId(instanceId.empty() ? GenerateUniqueId() : instanceId),
      _gameSceneType(gameScene),
      _handle(New<GameSceneHandle>(this, GameSkeletonConstants::DEFAULT_SCENE_LOAD_WEIGHT,
                                   GameSkeletonConstants::DEFAULT_SCENE_INIT_WEIGHT)) {
    AddParameters(parameters);
}

std::string GameSceneInstance::GenerateUniqueId() {
    return NewGuid();
}

void GameSceneInstance::DisposeHandle() {
    if (const Ref<GameSceneHandle> handle = std::exchange(_handle, nullptr)) {
        handle->RemoveDependencies();
    }
}

void GameSceneInstance::SetLoadState(GameSceneLoadState state) {
    if (state != _loadState) {
        const GameSceneLoadState previous = std::exchange(_loadState, state);
        _loadStateChanged.Raise(this, previous, state);
    }
}

void GameSceneInstance::SetInitializing() {
    if (IsInitializing()) {
        return;
    }
    if (_loadState <= GameSceneLoadState::Ready) {
        SetLoadState(GameSceneLoadState::Loading);
    }
    GameSkeletonObject::SetInitializing();
}

void GameSceneInstance::SetInitialized() {
    if (IsInitialized()) {
        return;
    }
    if (_handle) {
        _handle->Complete(false);
    }
    if (_loadState <= GameSceneLoadState::Ready) {
        SetLoadState(GameSceneLoadState::Ready);
    }
    GameSkeletonObject::SetInitialized();
}

void GameSceneInstance::BeginInitializing() {
    if (_loadState == GameSceneLoadState::Created) {
        Log::Warning("Warning: GameSceneInstance " + _instanceId + " (" + GameSceneTypeKey() +
                     ") skipped loading state and went straigt to Initializing.");
    }
    if (_loadState < GameSceneLoadState::Unloading) {
        SetLoadState(GameSceneLoadState::Initializing);
    }
}

bool GameSceneInstance::IsRootScene() const {
    return GetSceneIndex() == 0;
}

bool GameSceneInstance::IsLeafScene() const {
    const Handle<GameSceneManager> manager = GameSceneManager::FindRegisteredInstance();
    return manager && manager->LeafGameSceneInstance() == this;
}

bool GameSceneInstance::IsActiveScene() const {
    const Handle<GameSceneManager> manager = GameSceneManager::FindRegisteredInstance();
    return manager && manager->ActiveGameSceneInstance() == this;
}

int GameSceneInstance::GetSceneIndex() const {
    const Handle<GameSceneManager> manager = GameSceneManager::FindRegisteredInstance();
    return manager ? manager->GetIndexOfLoadedGameSceneInstance(*this) : -1;
}

void GameSceneInstance::AddParameters(const GameSceneParameters& parameters) {
    for (const auto& [name, value] : parameters) {
        _parameters.Add(name, value);
    }
}

} // namespace Quill::Trellis
