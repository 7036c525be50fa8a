#pragma once

#include "FW2/Core/AppServices/Screens/ListSceneControllers.h"
#include "FW2/Core/AppServices/Screens/VenueHubSceneOptions.h"
#include "FW2/Core/Events/SceneEventData.h"
#include "FW2/Core/Hub/LevelList/VenueLevelsView.h"

namespace Quill::FW2 {

/// What the level list's loader tells of the list it opened or closed.
using LevelListSceneEventData = SceneEventData<LevelListSceneController, LevelListSceneOptions>;

} // namespace Quill::FW2

// What the loaders that follow the level list share: the list they follow, and where Play leads.
namespace Quill::FW2::LevelListRoad {

/// The closed or opened list's root view, when that list is the level list.
Handle<VenueLevelsView> LevelsViewOf(const LevelListSceneEventData& levelList);

/// Presets the loader with the list's selection, and follows the list's next selections and its Play request. A
/// loader follows one list at a time.
template <class TLoader>
void ListenToLevelList(TLoader& loader, const LevelListSceneEventData& levelList, Ref<OnPlayLevelEvent>& levelEventData,
                       Subscription& onLevelSelected, Subscription& onPlayLevel) {
    const Handle<VenueLevelsView> view = LevelsViewOf(levelList);
    if (!view) {
        return;
    }
    if (const Ref<LevelListLevelData>& selected = view->SelectedLevel()) {
        loader.SetSelectedLevel(*selected);
    }
    levelEventData = nullptr;
    if (!onLevelSelected.IsActive()) {
        onLevelSelected = view->OnLevelSelectedAsObservable().Subscribe(&loader, &TLoader::OnLevelSelected);
    }
    if (!onPlayLevel.IsActive()) {
        onPlayLevel = view->OnPlayLevelAsObservable().Subscribe(
            &loader, [&levelEventData](const Ref<OnPlayLevelEvent>& played) { levelEventData = played; });
    }
}

/// Stops following the list, and lets the loader take the level that Play asked for: false when the list was closed
/// without Play.
template <class TLoader>
bool StopListeningToLevelList(TLoader& loader, Subscription& onLevelSelected, Subscription& onPlayLevel) {
    onLevelSelected.Dispose();
    onPlayLevel.Dispose();
    return loader.SetPlayLevel();
}

/// The options that the list was opened with; its controller is usually gone once it has closed.
Ref<LevelListSceneOptions> OptionsOf(const LevelListSceneEventData& levelList);

/// Whether the played level belongs to the chapter that the list was opened for. A list without a chapter, as the
/// overworld opens it, has no chapter of its own.
bool IsInChapterOfList(const OnPlayLevelEvent& played, const Ref<LevelListSceneOptions>& options);

/// The hub of that chapter with that level chosen; it does not start the level by itself.
template <class TLevel>
Ref<VenueHubSceneOptions> HubOptionsFor(const TLevel& level) {
    const Ref<VenueHubSceneOptions> options = New<VenueHubSceneOptions>();
    options->SetSeason(level.Season());
    options->SetChapter(level.Chapter());
    options->SetLevel(level.Level());
    options->SetLevelVariant(level.LevelVariant());
    return options;
}

/// Replaces every scene by that hub, behind the transition, with the played level to start there at once.
void ReloadHubWithLevel(const GameScene& hubScene, const OnPlayLevelEvent& played);

/// The scene that holds the loader.
GameScene SceneOfLoader(const Component& loader);

} // namespace Quill::FW2::LevelListRoad
