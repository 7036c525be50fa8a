/*
 * Looks up a named configuration and lets its loader object start the scene load on the next
 * frame. Each kind of loader makes a different call on the scene manager, and passes along the
 * display that its loading style selects. Clicks may be held meanwhile in one list, which is
 * emptied when the scene is initialized or when the requested key is unknown. Keys are checked for
 * duplicates after the content has loaded, because a lookup returns the first match.
 */
#include "FW2/Core/Widgets/SceneLoading/UniversalGameSceneLoader.h"

#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/AppServices/SceneLoading/LoadingMechanism.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(UniversalGameSceneLoader, GameSceneLoaderBase);
QUILL_REGISTER(UniversalGameSceneLoader::LoadSceneConfiguration, Object);
QUILL_REGISTER(UniversalGameSceneLoader::GameSceneLoader, Object);
QUILL_REGISTER(UniversalGameSceneLoader::GameSceneInstanceLoader,
               UniversalGameSceneLoader::GameSceneDescriptorLoader<GameSceneDescriptor>);
QUILL_REGISTER(UniversalGameSceneLoader::GameSceneGroupLoader,
               UniversalGameSceneLoader::GameSceneDescriptorLoader<GameSceneGroupDescriptor>);
QUILL_REGISTER(UniversalGameSceneLoader::GameSceneSequenceLoader,
               UniversalGameSceneLoader::GameSceneDescriptorLoader<GameSceneSequenceDescriptor>);
QUILL_REGISTER(UniversalGameSceneLoader::GameScenePresetLoader, UniversalGameSceneLoader::GameSceneLoader);
QUILL_REGISTER(UniversalGameSceneLoader::GameSceneWithOptionLoader, UniversalGameSceneLoader::GameSceneLoader);

void UniversalGameSceneLoader::GameSceneLoader::Describe(TypeBuilder<GameSceneLoader>& type) {
    type.Field<&GameSceneLoader::_loadingStyle>("loadingStyle")
        .Field<&GameSceneLoader::loadingSceneKey>("loadingSceneKey")
        .Field<&GameSceneLoader::progressIndicator>("progressIndicator");
}

void UniversalGameSceneLoader::GameSceneLoader::SetLoadingStyle(LoadingProgressIndicatorStyle style) {
    // The style is stored first because both checks below read it. Going from LoadingScene to
    // ProgressIndicator resets the scene key and keeps the indicator; going to NoProgress clears
    // both.
    _loadingStyle = style;
    if (!IsLoadingScene()) {
        loadingSceneKey = GameScene::None.Key();
    }
    if (!IsProgressIndicator()) {
        progressIndicator = nullptr;
    }
}

LoadingDisplay UniversalGameSceneLoader::GameSceneLoader::Display() const {
    // There is no default case, so a value outside the three styles falls through to the throw
    // instead of passing as NoProgress.
    switch (_loadingStyle) {
    case LoadingProgressIndicatorStyle::LoadingScene:
        return GameScene::FromKey(loadingSceneKey);
    case LoadingProgressIndicatorStyle::ProgressIndicator:
        return progressIndicator;
    case LoadingProgressIndicatorStyle::NoProgress:
        return {};
    }
    throw OutOfRangeError(Format("There is no loading style {0}.", _loadingStyle));
}

// The descriptor loaders differ only in the manager call they make; the descriptor itself sits in
// their shared template base.
Ref<ProgressHandle> UniversalGameSceneLoader::GameSceneInstanceLoader::Load(GameSceneManager& manager) const {
    return manager.LoadGameScene(descriptor, Display());
}

Ref<ProgressHandle> UniversalGameSceneLoader::GameSceneGroupLoader::Load(GameSceneManager& manager) const {
    return manager.LoadGameSceneGroup(descriptor, Display());
}

Ref<ProgressHandle> UniversalGameSceneLoader::GameSceneSequenceLoader::Load(GameSceneManager& manager) const {
    return manager.LoadGameSceneSequence(descriptor, Display());
}

void UniversalGameSceneLoader::GameScenePresetLoader::Describe(TypeBuilder<GameScenePresetLoader>& type) {
    type.Field<&GameScenePresetLoader::preset>("preset");
}

Ref<ProgressHandle> UniversalGameSceneLoader::GameScenePresetLoader::Load(GameSceneManager& manager) const {
    return LoadPreset(manager, preset, Display());
}

void UniversalGameSceneLoader::GameSceneWithOptionLoader::Describe(TypeBuilder<GameSceneWithOptionLoader>& type) {
    type.Field<&GameSceneWithOptionLoader::gameSceneKey>("gameSceneKey")
        .Field<&GameSceneWithOptionLoader::loadMode>("loadMode")
        .Field<&GameSceneWithOptionLoader::options>("options");
}

Ref<ProgressHandle> UniversalGameSceneLoader::GameSceneWithOptionLoader::Load(GameSceneManager& manager) const {
    // The stored key is turned into a scene at the time of the load, not when the content is read.
    return manager.LoadGameScene(GameScene::FromKey(gameSceneKey), loadMode, ParametersFor(options), Display());
}

void UniversalGameSceneLoader::LoadSceneConfiguration::Describe(TypeBuilder<LoadSceneConfiguration>& type) {
    type.Field<&LoadSceneConfiguration::key>("key").Field<&LoadSceneConfiguration::loader>("loader");
}

void UniversalGameSceneLoader::Describe(TypeBuilder<UniversalGameSceneLoader>& type) {
    // Content knows LoadConfiguration as "InvokeLoadConfiguration", so the string has to stay even
    // if the method is renamed.
    type.Field<&UniversalGameSceneLoader::_configurations>("configurations")
        .Field<&UniversalGameSceneLoader::_defaultConfiguration>("defaultConfiguration")
        .Field<&UniversalGameSceneLoader::_resolveOnLoad>("resolveOnLoad")
        .Method<&UniversalGameSceneLoader::LoadConfiguration>("InvokeLoadConfiguration")
        .Method<&UniversalGameSceneLoader::ResolveClickOnLoad>("ResolveClickOnLoad")
        .Method<&UniversalGameSceneLoader::LoadDefaultConfigurationOnButtonClick>(
            "LoadDefaultConfigurationOnButtonClick")
        .AfterLoad<&UniversalGameSceneLoader::RequireUniqueKeys>();
}

Ref<UniversalGameSceneLoader::LoadSceneConfiguration>
UniversalGameSceneLoader::GetConfiguration(std::string_view key) const {
    return FirstOrDefault(_configurations, [key](const Ref<LoadSceneConfiguration>& each) { return each->key == key; });
}

Ref<ProgressHandle> UniversalGameSceneLoader::LoadConfiguration(const std::string& configurationKey) {
    const Ref<LoadSceneConfiguration> configuration = GetConfiguration(configurationKey);
    if (!configuration) {
        Log::Error(Format("{0} has no configuration \"{1}\".", ToString(), configurationKey));
        // No scene will come from this request, so the held clicks are released here instead of
        // waiting for OnInitialized.
        ReleaseHeldClicks();
        // The base version is named explicitly. A plain Load() would come back here with the
        // default key, and would recurse without end if that key is the unknown one.
        return GameSceneLoaderBase::Load();
    }
    // The lambda holds its own reference to the configuration, since it runs after this method has
    // returned.
    return LoadNextFrame([configuration](GameSceneManager& manager) { return configuration->loader->Load(manager); });
}

void UniversalGameSceneLoader::ResolveClickOnLoad(const Ref<UIButtonClickEvent>& click) {
    // A click that isn't held here is left alone, and the load goes ahead all the same.
    if (_resolveOnLoad && click->IsResolvable()) {
        _heldClicks.push_back(click);
    }
}

void UniversalGameSceneLoader::LoadDefaultConfigurationOnButtonClick(const Ref<UIButtonClickEvent>& click) {
    // The click is held before the load is requested, so that the unknown-key path in
    // LoadConfiguration can release it too.
    ResolveClickOnLoad(click);
    Load();
}

void UniversalGameSceneLoader::OnInitialized() {
    ReleaseHeldClicks();
    GameSceneLoaderBase::OnInitialized();
}

void UniversalGameSceneLoader::ReleaseHeldClicks() {
    // Swapping in an empty list first means that a click held while these routines start waits for
    // the next release.
    for (const Ref<UIButtonClickEvent>& click : std::exchange(_heldClicks, {})) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
    }
}

void UniversalGameSceneLoader::RequireUniqueKeys() const {
    for (const Ref<LoadSceneConfiguration>& configuration : _configurations) {
        // With the keys "a", "b", "a", the lookup for the third entry returns the first one, so
        // the two differ and the check throws. An empty list passes.
        if (GetConfiguration(configuration->key) != configuration) {
            throw ArgumentError(Format("Two configurations have the key \"{0}\".", configuration->key));
        }
    }
}

} // namespace Quill::FW2
