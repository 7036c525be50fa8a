#pragma once

#include "FW2/Core/AppServices/Screens/ScreenLoaders.h"

namespace Quill::FW2 {

/// Opens a screen for the chapter that the level list shows.
template <class TOptions>
class LevelListChapterSceneLoader : public ViewSceneLoader<TOptions> {
public:
    static void Describe(TypeBuilder<LevelListChapterSceneLoader>& type) {
        type.template Base<ViewSceneLoader<TOptions>>().template Method<&LevelListChapterSceneLoader::OnSceneLoaded>(
            "OnSceneLoaded");
    }

    /// The list calls this too, whenever another chapter's tab is selected.
    void OnSceneLoaded(const Ref<LevelListSceneOptions>& list) {
        this->SetOptions(New<TOptions>(list->Season(), list->Chapter()));
    }

protected:
    void OnHostInitialized(const Handle<GameSceneController>& host) override {
        const Handle<LevelListSceneController> list = host.As<LevelListSceneController>();
        if (list && list->GetOptions()) {
            OnSceneLoaded(list->GetOptions());
        }
    }
};

/// Opens the choice of workers.
class SummonWorkerSceneLoader final : public LevelListChapterSceneLoader<SummonWorkerSceneOptions> {};

/// Opens the tool upgrades of the level list's chapter, or of the venue hub's.
class UpgradeShopSceneLoader final : public LevelListChapterSceneLoader<ShopUpgradeUISceneOptions> {
public:
    static void Describe(TypeBuilder<UpgradeShopSceneLoader>& type);

    void OnVenueChange(const Ref<ISeasonDefinition>& season, const Ref<IChapterDefinition>& chapter);

private:
    void OnHostInitialized(const Handle<GameSceneController>& host) override;
};

} // namespace Quill::FW2
