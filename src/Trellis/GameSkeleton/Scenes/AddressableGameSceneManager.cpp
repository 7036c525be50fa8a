/*
 * Loads scenes by address and hands the others to the base class; the stored operation lets an
 * unload find the scene such a load brought in.
 */
#include "Trellis/GameSkeleton/Scenes/AddressableGameSceneManager.h"

namespace Quill::Trellis {

namespace {

constexpr float ShareOfFetching = 0.5f;

} // namespace

QUILL_REGISTER(AddressableGameSceneManager, GameSceneManager);

void AddressableGameSceneManager::LoadGameSceneInstanceAsync(const Ref<GameSceneInstance>& instance) {
    if (instance->GameSceneType().IsAddressable()) {
        StartRoutine(LoadByAddress(instance));
    } else {
        GameSceneManager::LoadGameSceneInstanceAsync(instance);
    }
}

void AddressableGameSceneManager::UnloadGameSceneInstanceAsync(const Handle<GameSceneInstance>& instance) {
    if (const Ref<SceneOperation> load = _handles.GetOrDefault(instance)) {
        _handles.Remove(instance);
        Global<SceneManager>().UnloadAsync(load->GetScene());
    } else {
        GameSceneManager::UnloadGameSceneInstanceAsync(instance);
    }
}

// Taken by value, so the instance stays referenced while the routine is suspended.
Routine AddressableGameSceneManager::LoadByAddress(Ref<GameSceneInstance> instance) {
    co_await NextFrame();
    instance->BeginLoading();
    const Ref<SceneOperation> load =
        Global<SceneManager>().LoadAsync(instance->GameSceneType().Address(), ToLoadSceneMode(instance->LoadMode()));
    // Holding activation back splits the load in two, so the wait below ends when fetching is
    // done.
    load->SetAllowsActivation(false);
    // Entries whose instance is gone are dropped here, as no unload can ask for them any more.
    _handles.RemoveIf([](const Handle<GameSceneInstance>& loaded, const auto&) { return !loaded; });
    _handles[instance] = load;
    co_await WaitUntil([load] { return load->IsAwaitingActivation(); });
    load->SetAllowsActivation(true);
    co_await FollowLoad(instance, load, ShareOfFetching);
}

} // namespace Quill::Trellis
