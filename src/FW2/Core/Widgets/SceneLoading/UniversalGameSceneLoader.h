#pragma once

#include "FW2/Core/Data/ISceneOptions.h"
#include "Trellis/GameSkeleton/Loaders/ProgressIndicator.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneLoader.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

enum class LoadingProgressIndicatorStyle { LoadingScene, ProgressIndicator, NoProgress };
QUILL_ENUM(LoadingProgressIndicatorStyle, LoadingScene, ProgressIndicator, NoProgress);

/// Loads any of several named configurations and, with `resolveOnLoad`, keeps a click open until that is done.
class UniversalGameSceneLoader final : public GameSceneLoaderBase, public virtual IUIResolver {
public:
    /// What one configuration loads, and what the player sees meanwhile. Content names a kind with its outer class:
    /// `"$type": "UniversalGameSceneLoader::GameScenePresetLoader"`.
    class GameSceneLoader : public virtual Object {
    public:
        static void Describe(TypeBuilder<GameSceneLoader>& type);

        LoadingProgressIndicatorStyle LoadingStyle() const { return _loadingStyle; }
        /// Forgets what the new style has no use for.
        void SetLoadingStyle(LoadingProgressIndicatorStyle style);
        bool IsLoadingScene() const { return _loadingStyle == LoadingProgressIndicatorStyle::LoadingScene; }
        bool IsProgressIndicator() const { return _loadingStyle == LoadingProgressIndicatorStyle::ProgressIndicator; }

        virtual Ref<ProgressHandle> Load(GameSceneManager& manager) const = 0;

        std::string loadingSceneKey = GameScene::None.Key();
        Handle<ProgressIndicator> progressIndicator;

    protected:
        LoadingDisplay Display() const;

    private:
        LoadingProgressIndicatorStyle _loadingStyle = LoadingProgressIndicatorStyle::NoProgress;
    };

    /// Loads what a descriptor asks for.
    template <class TDescriptor>
    class GameSceneDescriptorLoader : public GameSceneLoader {
    public:
        static void Describe(TypeBuilder<GameSceneDescriptorLoader>& type) {
            type.template Base<GameSceneLoader>().template Field<&GameSceneDescriptorLoader::descriptor>("descriptor");
        }

        TDescriptor descriptor;
    };

    class GameSceneInstanceLoader final : public GameSceneDescriptorLoader<GameSceneDescriptor> {
    public:
        Ref<ProgressHandle> Load(GameSceneManager& manager) const override;
    };

    class GameSceneGroupLoader final : public GameSceneDescriptorLoader<GameSceneGroupDescriptor> {
    public:
        Ref<ProgressHandle> Load(GameSceneManager& manager) const override;
    };

    class GameSceneSequenceLoader final : public GameSceneDescriptorLoader<GameSceneSequenceDescriptor> {
    public:
        Ref<ProgressHandle> Load(GameSceneManager& manager) const override;
    };

    /// Loads a preset of the scene settings.
    class GameScenePresetLoader final : public GameSceneLoader {
    public:
        static void Describe(TypeBuilder<GameScenePresetLoader>& type);

        Ref<ProgressHandle> Load(GameSceneManager& manager) const override;

        GameScenePreset preset;
    };

    /// Loads one screen with its options.
    class GameSceneWithOptionLoader final : public GameSceneLoader {
    public:
        static void Describe(TypeBuilder<GameSceneWithOptionLoader>& type);

        Ref<ProgressHandle> Load(GameSceneManager& manager) const override;

        std::string gameSceneKey;
        GameSceneLoadMode loadMode = GameSceneLoadMode::SingleRoot;
        Ref<ISceneOptions> options;
    };

    /// A loader under a name.
    struct LoadSceneConfiguration final : Object {
        static void Describe(TypeBuilder<LoadSceneConfiguration>& type);

        std::string key;
        Ref<GameSceneLoader> loader;
    };

    static void Describe(TypeBuilder<UniversalGameSceneLoader>& type);

    /// Empty for an unknown key.
    Ref<LoadSceneConfiguration> GetConfiguration(std::string_view key) const;

    Ref<ProgressHandle> Load() override { return LoadConfiguration(_defaultConfiguration); }
    /// An unknown key is logged and loads nothing; a click that is being held is let go.
    Ref<ProgressHandle> LoadConfiguration(const std::string& configurationKey);

    void ResolveClickOnLoad(const Ref<UIButtonClickEvent>& click);
    void LoadDefaultConfigurationOnButtonClick(const Ref<UIButtonClickEvent>& click);

private:
    void OnInitialized() override;
    void ReleaseHeldClicks();
    void RequireUniqueKeys() const;

    std::vector<Ref<LoadSceneConfiguration>> _configurations;
    std::string _defaultConfiguration;
    bool _resolveOnLoad = false;
    std::vector<Ref<UIButtonClickEvent>> _heldClicks;
};

} // namespace Quill::FW2
