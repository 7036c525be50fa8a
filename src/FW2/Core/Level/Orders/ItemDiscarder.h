#pragma once

#include "Engine/Async/Routine.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneBehaviour.h"
#include "Vellum/Core/StationRoles.h"
#include "Vellum/Core/Touch/Drag/DropEvents.h"

namespace Quill::Vellum {
class DropZoneBehaviour;
}

namespace Quill::FW2 {

/// The level's bin. An item dragged or placed onto it, or tapped twice in its slot, leaves play: it is parked inactive
/// under the bin, counted and announced. What a tool is working on never goes; a ruined item always may.
class ItemDiscarder final : public IdentifiableGameSceneBehaviour, public IItemDiscarder {
public:
    static void Describe(TypeBuilder<ItemDiscarder>& type);

    /// Whatever the rule says.
    void DiscardItem(const Handle<IItem>& item) override;
    void DiscardItem(const OnReceiveDropZoneEventData& drop);
    void DiscardItem(const OnReceivePlaceTargetEventData& placing);

    bool CanDiscard(const Handle<IItem>& item) const;
    /// Discards when this tap is the second on the same discardable item within the threshold.
    void DiscardItemByTap(const Handle<IItem>& item);
    bool CanReceive(const Handle<IItem>& item);
    /// Opens a window on the first tap; answers whether the second lands on the same item before it closes. A tap on
    /// another item closes the window and opens none.
    bool DoubleClickToDiscard(const Handle<IItem>& item);
    void ResetThreshold(const Handle<IItem>& item);

    bool CanReceive(const Handle<IDropZone>& zone, const Handle<IDropper>& dropper,
                    const Handle<IDroppable>& droppable);
    bool CanReceive(const Handle<IPlaceTarget>& target, const Handle<IPlacer>& placer,
                    const Handle<IPlaceable>& placeable);

    void OnInitialized(const Handle<GameSceneController>& controller);

    Observable<Handle<ItemDiscarder>> OnItemDiscardedAsObservable() const { return _onItemDiscarded; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    Routine KeepWindowOpen();
    void CloseWindow();

    float _discardThreshold = 0.3f;
    Handle<DropZoneBehaviour> _dropZone;
    Event<Handle<ItemDiscarder>> _onItemDiscarded;
    Event<Handle<ItemDiscarder>> _onItemDiscardedByTap;
    Handle<FW2::LevelDirector> _levelDirector;
    RoutineHandle _clickRoutine;
    Subscriptions _stateDisposable;
    Handle<IItem> _current;
};

} // namespace Quill::FW2
