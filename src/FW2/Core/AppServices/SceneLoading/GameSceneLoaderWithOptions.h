#pragma once

#include "FW2/Core/AppServices/SceneLoading/LoadingMechanism.h"
#include "FW2/Core/Events/SceneEventData.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneLoader.h"

#include <string>

namespace Quill::FW2 {

/// Opens one screen with its options, and tells when that screen has come and gone. It reports initialised each time
/// its latest load completes.
class GameSceneLoaderWithOptions : public GameSceneLoaderBase {
public:
    static void Describe(TypeBuilder<GameSceneLoaderWithOptions>& type);

    const Ref<LoadingMechanism>& Loader() const { return _loadingMechanism; }

    /// The scene is asked for a frame from now, with the options as they are then.
    Ref<ProgressHandle> Load() override;

protected:
    /// The scene that holds this loader is initialised: the moment to derive options from its own.
    virtual void OnHostInitialized(const Handle<GameSceneController>& /*host*/) {}

    virtual Ref<ISceneOptions> UntypedOptions() const = 0;
    /// False, and nothing is raised, when the scene has another kind of controller than expected.
    virtual bool TryAnnounceLoaded(const Handle<GameSceneInstance>& instance) = 0;
    virtual void AnnounceUnloaded(const Handle<GameSceneInstance>& instance) = 0;

    void OnFirstFrame() override;

private:
    void OnProgressHandleCompleted(const Ref<ProgressHandle>& load) override;
    void OnLoadStateChanged(const Handle<GameSceneInstance>& instance, GameSceneLoadState previous,
                            GameSceneLoadState state);

    Ref<LoadingMechanism> _loadingMechanism;
    std::string _gameSceneKey;
    Ref<GameSceneHandle> _progressHandle;
};

/// The loader of a screen whose controller is a `TSceneController`.
template <class TSceneController, class TSceneOptions>
class GameSceneLoaderWithOptionsOf : public GameSceneLoaderWithOptions {
public:
    using OnSceneLoadedEventData = SceneEventData<TSceneController, TSceneOptions>;
    /// Its controller is usually gone by then.
    using OnSceneUnloadedEventData = SceneEventData<TSceneController, TSceneOptions>;

    static void Describe(TypeBuilder<GameSceneLoaderWithOptionsOf>& type) {
        type.template Base<GameSceneLoaderWithOptions>()
            .template Field<&GameSceneLoaderWithOptionsOf::_options>("options")
            .template Field<&GameSceneLoaderWithOptionsOf::_onSceneLoaded>("onSceneLoaded")
            .template Field<&GameSceneLoaderWithOptionsOf::_onSceneUnloaded>("onSceneUnloaded")
            .template Method<&GameSceneLoaderWithOptionsOf::SetOptions>("SetOptions");
    }

    const Ref<TSceneOptions>& Options() const { return _options; }
    /// For the next load; it does not start one.
    virtual void SetOptions(const Ref<TSceneOptions>& options) { _options = options; }

    Observable<OnSceneLoadedEventData> OnSceneLoadedAsObservable() const { return _onSceneLoaded; }
    Observable<OnSceneUnloadedEventData> OnSceneUnloadedAsObservable() const { return _onSceneUnloaded; }

protected:
    virtual void OnLoadSceneCompleted(const OnSceneLoadedEventData& loaded) { _onSceneLoaded.Raise(loaded); }

private:
    Ref<ISceneOptions> UntypedOptions() const final { return _options; }

    bool TryAnnounceLoaded(const Handle<GameSceneInstance>& instance) final {
        const OnSceneLoadedEventData loaded = EventDataOf(instance);
        if (!loaded.gameSceneController) {
            return false;
        }
        OnLoadSceneCompleted(loaded);
        return true;
    }

    void AnnounceUnloaded(const Handle<GameSceneInstance>& instance) final {
        _onSceneUnloaded.Raise(EventDataOf(instance));
    }

    SceneEventData<TSceneController, TSceneOptions> EventDataOf(const Handle<GameSceneInstance>& instance) const {
        return {instance, instance->GetGameSceneController().template As<TSceneController>(), _options};
    }

    Ref<TSceneOptions> _options;
    Event<OnSceneLoadedEventData> _onSceneLoaded;
    Event<OnSceneUnloadedEventData> _onSceneUnloaded;
};

} // namespace Quill::FW2
