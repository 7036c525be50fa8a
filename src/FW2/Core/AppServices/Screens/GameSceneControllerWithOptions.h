#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"

#include <string>

namespace Quill::FW2 {

/// Gives a kind of scene controller the options that its screen was opened with. `TOptions` has a `ParamKey`.
template <class TOptions, class TBase>
class ControllerWithOptions : public TBase {
public:
    using OptionsEvent = Event<Ref<TOptions>>;

    static void Describe(TypeBuilder<ControllerWithOptions>& type) {
        type.template Base<TBase>()
            .template Field<&ControllerWithOptions::_defaultOptions>("defaultOptions")
            .template Field<&ControllerWithOptions::_onLoadingWithOptions>("onLoadingWithOptions")
            .template Field<&ControllerWithOptions::_onLoadedWithOptions>("onLoadedWithOptions");
    }

    virtual std::string GameSceneOptionsParamKey() const { return std::string(TOptions::ParamKey); }

    /// The parameter under its key, or else the first parameter that is a `TOptions`.
    virtual bool TryGetOptionsFromParams(Ref<TOptions>& options) const {
        options = nullptr;
        const Handle<GameSceneInstance> instance = this->GetGameSceneInstance();
        if (!instance) {
            return false;
        }
        return instance->TryGetParameter(GameSceneOptionsParamKey(), options) ||
               Any(instance->GetParameterValues(), [&options](const AnyValue& value) { return value.TryGet(options); });
    }

    /// Looked up anew on every call. Without any among the parameters, the default ones, which may be empty.
    Ref<TOptions> GetOptions() const {
        Ref<TOptions> options;
        return TryGetOptionsFromParams(options) ? options : _defaultOptions;
    }

    Observable<Ref<TOptions>> OnLoadingWithOptionsAsObservable() const { return _onLoadingWithOptions; }
    Observable<Ref<TOptions>> OnLoadedWithOptionsAsObservable() const { return _onLoadedWithOptions; }

    void SetInitializing() override {
        TBase::SetInitializing();
        _onLoadingWithOptions.Raise(GetOptions());
    }

protected:
    void OnInitialized() override {
        TBase::OnInitialized();
        _onLoadedWithOptions.Raise(GetOptions());
    }

private:
    Ref<TOptions> _defaultOptions;
    OptionsEvent _onLoadingWithOptions;
    OptionsEvent _onLoadedWithOptions;
};

/// Base of the controllers of whole game scenes: the hub, the overworld and a level. Such a scene needs an
/// "OnObjectsLoaded" phase, or it is never initialised.
template <class TOptions>
class GameSceneControllerWithOptions : public ControllerWithOptions<TOptions, GameSceneController> {
public:
    static void Describe(TypeBuilder<GameSceneControllerWithOptions>& type) {
        type.template Base<ControllerWithOptions<TOptions, GameSceneController>>()
            .template Tagged<&GameSceneControllerWithOptions::InitializeOnSceneLoaded>(
                "InitializeOnSceneLoaded", GameSceneInitializationPhase::OnSceneLoaded)
            .template Tagged<&GameSceneControllerWithOptions::InitializeOnObjectsLoaded>(
                "InitializeOnObjectsLoaded", GameSceneInitializationPhase::OnObjectsLoaded);
    }

protected:
    virtual void InitializeOnSceneLoaded() {}
    /// An override must report initialised itself.
    virtual void InitializeOnObjectsLoaded() { this->SetInitialized(); }
};

} // namespace Quill::FW2
