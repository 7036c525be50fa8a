/*
 * Holds the subscriptions to a list of markers from enable to disable and relays their presses as
 * selection events. Reload refreshes the markers and compares the chapter's seen decorations with
 * its available ones; the flag it leaves decides whether OnBackButtonPressed writes to disk.
 * Marker presses and the back press both end by resolving the click.
 */
#include "FW2/Core/Shop/Decorations/DecorationMarkerSelectionController.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Decorations/DecorationConfig.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(DecorationMarkerSelectionController, BaseBehaviour);

void DecorationMarkerSelectionController::Describe(TypeBuilder<DecorationMarkerSelectionController>& type) {
    type.Field<&DecorationMarkerSelectionController::_markers>("markers")
        .Field<&DecorationMarkerSelectionController::_onExitDecorationMode>("onExitDecorationMode")
        .Field<&DecorationMarkerSelectionController::_onDecorationMarkerSelected>("onDecorationMarkerSelected")
        .Method<&DecorationMarkerSelectionController::Reload>("Reload")
        .Method<&DecorationMarkerSelectionController::OnBackButtonPressed>("OnBackButtonPressed");
}

void DecorationMarkerSelectionController::OnEnable() {
    for (const Handle<DecorationMarker>& marker : _markers) {
        if (marker) {
            // Subscribed once per enable, so a marker put in the list later is not heard until the
            // component is enabled again.
            _markerEvents +=
                marker->OnPressedAsObservable().Subscribe(this, &DecorationMarkerSelectionController::OnMarkerSelected);
        }
    }
}

void DecorationMarkerSelectionController::OnDisable() {
    _markerEvents.Clear();
}

void DecorationMarkerSelectionController::Reload() {
    _viewedNewDecorations = false;
    for (const Handle<DecorationMarker>& marker : _markers) {
        if (marker) {
            marker->Reload();
        }
    }
    Ref<IChapterSaveData> chapter;
    if (GameSessionUtility::GetLastVisitedChapterData(chapter) &&
        chapter->SeenDecorations() != chapter->AvailableDecorations()) {
        // The seen list is changed in memory only; this flag makes the back button save it. On a
        // later entry with nothing new the flag stays false and leaving writes nothing.
        _viewedNewDecorations = true;
        chapter->SetSeenDecorations(chapter->AvailableDecorations());
    }
}

void DecorationMarkerSelectionController::OnMarkerSelected(const Handle<DecorationMarker>& marker) {
    if (!marker) {
        return;
    }
    if (!marker->IsLocked()) {
        _onDecorationMarkerSelected.Raise(New<OnDecorationMarkerSelectedEvent>(marker));
    }
    // Done for locked markers too, since their click was also stored and would otherwise stay
    // unresolved.
    marker->ResolveButtonPress();
}

void DecorationMarkerSelectionController::OnBackButtonPressed(const Ref<UIButtonClickEvent>& click) {
    if (_viewedNewDecorations) {
        static_cast<void>(GameSessionUtility::SaveToDiskAsync());
    }
    _onExitDecorationMode.Raise(New<OnExitDecorationModeEvent>());
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
}

} // namespace Quill::FW2
