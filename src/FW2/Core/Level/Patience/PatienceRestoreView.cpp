/*
 * Chooses the appetizer art for the current chapter on the first frame, then follows the visitor
 * slot while the component is enabled. When the slot reports a patron with an order, the view
 * listens for that order to be fulfilled, and fulfilment lifts the progress suppression on the
 * patience indicator. The slot subscription lasts from enable to disable, while the order
 * subscription is replaced with each new patron.
 */
#include "FW2/Core/Level/Patience/PatienceRestoreView.h"

#include "FW2/Core/AppServices/Screens/GameSceneControllerWithOptions.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Level/Patience/PatienceIndicator.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Mechanics/Visitors/IGameVisitorSlot.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Vellum/Core/Items/OrderBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatienceRestoreView, Component);

void PatienceAssetByChapter::Describe(TypeBuilder<PatienceAssetByChapter>& type) {
    type.Field<&PatienceAssetByChapter::_assetRef>("assetRef")
        .Field<&PatienceAssetByChapter::_chapterDefinition>("chapterDefinition");
}

void PatienceRestoreView::Describe(TypeBuilder<PatienceRestoreView>& type) {
    type.Field<&PatienceRestoreView::_visitorSlot>("visitorSlot")
        .Field<&PatienceRestoreView::_patienceIndicator>("patienceIndicator")
        .Field<&PatienceRestoreView::_appetizerAnimator>("appetizerAnimator")
        .Field<&PatienceRestoreView::_assetsByChapter>("assetsByChapter")
        .Method<&PatienceRestoreView::UpdateHeartsOnFulfilled>("UpdateHeartsOnFulfilled");
}

void PatienceRestoreView::OnFirstFrame() {
    BindChapterAppetizer();
}

void PatienceRestoreView::BindChapterAppetizer() {
    // Only the level's options are read, so its scene controller is found by the base that hands them out.
    const Handle<GameSceneControllerWithOptions<VenueGameplayOptions>> controller =
        GameSceneUtility::GetOwningGameSceneController(*this)
            .As<GameSceneControllerWithOptions<VenueGameplayOptions>>();
    if (!controller || !_appetizerAnimator || _assetsByChapter.empty()) {
        return;
    }
    const Ref<VenueGameplayOptions> options = controller->GetOptions();
    if (!options || !options->Chapter()) {
        return;
    }
    const std::string chapterKey = options->Chapter()->Key();
    // The first entry is the fallback, so a chapter with no entry of its own still gets art; the
    // empty check above keeps front() valid. With entries for chapters A and B and the key C, A's
    // art is used.
    const PatienceAssetByChapter* chosen = &_assetsByChapter.front();
    for (const PatienceAssetByChapter& entry : _assetsByChapter) {
        if (entry._chapterDefinition.ConfigKey() == chapterKey) {
            chosen = &entry;
            break;
        }
    }
    _appetizerAnimator->AssignResource(PatienceIndicator::AppetizerAnimatorId, chosen->_assetRef);
}

void PatienceRestoreView::OnEnable() {
    if (_visitorSlot) {
        _onOccupied += _visitorSlot->OnOccupiedAsObservable().Subscribe(this, &PatienceRestoreView::OnOccupied);
    }
}

// An order may still be open at this point, so its subscription ends here too and a later
// fulfilment no longer reaches the indicator.
void PatienceRestoreView::OnDisable() {
    _onOccupied.Clear();
    _onFulfilled.Clear();
}

void PatienceRestoreView::OnOccupied() {
    const Handle<IPatron> patron = _visitorSlot->Occupant().As<IPatron>();
    if (!patron) {
        return;
    }
    // The previous patron's order is let go first, so that its late fulfilment can't release the
    // hearts of the patron now in the slot.
    _onFulfilled.Clear();
    if (const Handle<IOrder> order = patron->Order()) {
        _onFulfilled += order->OnFulfilledAsObservable().Subscribe(this, [this] { UpdateHeartsOnFulfilled(); });
    }
}

void PatienceRestoreView::UpdateHeartsOnFulfilled() {
    if (_patienceIndicator) {
        _patienceIndicator->SetSupressProgress(false);
    }
}

} // namespace Quill::FW2
