/*
 * Keeps a row of places in step with the chosen cards and with the provider's list of equipped
 * workers. Card choices arrive through callbacks on the data source and end in OnWorkerSelected or
 * OnWorkerDeselected, which change both the row and the provider. A tap on a place goes the other
 * way, to the card, and comes back as that card's deselection. The places load asynchronously, so
 * until _slotsReady is set a choice reaches the provider alone, and SetUpSlots shows the equipped
 * workers once the row is made.
 */
#include "FW2/Core/Roster/Workers/WorkerSelectionController.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/InLevel/Workers/WorkerBehaviour.h"
#include "FW2/Core/Rewards/Panels/ManaIndicatorSpawnHandler.h"
#include "FW2/Core/Roster/Workers/WorkerDataProvider.h"
#include "FW2/Core/Roster/Workers/WorkerInfoController.h"
#include "FW2/Core/Roster/Workers/WorkerSelectionDataSource.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/Core/ReleaseOnDestroy.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

namespace Quill::FW2 {

QUILL_REGISTER(WorkerSelectionController, BaseBehaviour);

void WorkerSelectionController::Describe(TypeBuilder<WorkerSelectionController>& type) {
    using Self = WorkerSelectionController;
    type.Field<&Self::_unlockedVariant>("unlockedVariant")
        .Field<&Self::_workerInfoTransforms>("workerInfoTransforms")
        .Field<&Self::_playButton>("playButton")
        .Field<&Self::_manaCostText>("manaCostText")
        .Field<&Self::_workerSelectionDataSource>("workerSelectionDataSource")
        .Field<&Self::_workerDataProvider>("workerDataProvider")
        .Field<&Self::_workerCardScroller>("workerCardScroller")
        .Field<&Self::_uiCanvasView>("uiCanvasView")
        .Field<&Self::_manaIndicatorSpawnHandler>("manaIndicatorSpawnHandler")
        .Method<&Self::Initialize>("Initialize")
        .Method<&Self::InstantiateManaIndicator>("InstantiateManaIndicator")
        .Method<&Self::ResolveClicks>("ResolveClicks");
}

// The parentheses give SlotCount empty transforms, not a list holding one number. A transform left
// empty makes SetUpSlots put that place under this controller's own object.
WorkerSelectionController::WorkerSelectionController() : _workerInfoTransforms(SlotCount) {
    _workerInfoControllers.reserve(SlotCount);
}

WorkerSelectionController::~WorkerSelectionController() = default;

void WorkerSelectionController::OnDisable() {
    for (const Handle<WorkerInfoController>& slot : _workerInfoControllers) {
        if (slot) {
            slot->SetOnWorkerClicked({});
        }
    }
    _workerSkinEquippedDisposable.Dispose();
}

void WorkerSelectionController::Initialize() {
    // Two flags are needed because the places take time to load: the first covers a repeated call
    // while they load, the second a call after they are done. Without either, another set of
    // places would be added to the row.
    if (!_settingUpSlots && !_slotsReady) {
        static_cast<void>(SetUpSlots());
    }
    GetObject()->SetActive(true);
    if (_workerCardScroller) {
        _workerCardScroller->SetActive(true);
    }
    // Each setter replaces the callback stored before, so calling Initialize again does not report
    // a choice twice.
    if (_workerSelectionDataSource) {
        _workerSelectionDataSource->SetOnWorkerSelected(
            [this](const Ref<WorkerIdentifier>& identifier) { OnWorkerSelected(identifier); });
        _workerSelectionDataSource->SetOnWorkerDeselected(
            [this](const Ref<WorkerIdentifier>& identifier) { OnWorkerDeselected(identifier); });
    }
    // Dropping the earlier subscription first leaves one listener however often the screen is
    // initialised.
    _workerSkinEquippedDisposable.Dispose();
    _workerSkinEquippedDisposable = PatronWorkerUIEventBroadcaster::Subscribe<OnCharacterSkinEquippedData>(
        this, [this](const OnCharacterSkinEquippedData& e) { SelectivelyUpdateWorkerInfoObjects(e); });
}

// Loads the places one after another, waiting for each, so that _workerInfoControllers follows the
// order of the transforms. Selection and moving up both rely on that order. An instance that fails
// to load is left out, which makes the row shorter.
Task<> WorkerSelectionController::SetUpSlots() {
    _settingUpSlots = true;
    for (int index = 0; index < SlotCount; ++index) {
        const Handle<Transform> parent =
            index < static_cast<int>(_workerInfoTransforms.size()) ? _workerInfoTransforms[index] : nullptr;
        const AssetOperationOf<SceneObject> loading =
            _unlockedVariant.InstantiateAsync({.parent = parent ? parent->GetObject() : GetObject()});
        ReleaseInstanceOnDestroy::AddOnLoad(loading);
        const Handle<SceneObject> instance = co_await loading;
        // The controller may be destroyed during the wait. The new instance then has no row to
        // join, so it is removed and the remaining places are not made.
        if (!IsAlive()) {
            Destroy(instance);
            co_return;
        }
        if (instance) {
            AddSlot(instance);
        }
    }
    _settingUpSlots = false;
    // Must be set before the loop below, because OnWorkerSelected returns without filling a place
    // while this is false.
    _slotsReady = true;
    if (!_workerDataProvider) {
        co_return;
    }
    // The saved loadout, and what was chosen while the places were being made.
    const std::vector<Ref<WorkerIdentifier>> equipped(_workerDataProvider->EquippedWorkers().begin(),
                                                      _workerDataProvider->EquippedWorkers().end());
    // Walks a copy because OnWorkerSelected calls EquipWorker on the same provider during the
    // loop.
    for (const Ref<WorkerIdentifier>& worker : equipped) {
        OnWorkerSelected(worker);
    }
}

void WorkerSelectionController::AddSlot(const Handle<SceneObject>& instance) {
    if (_uiCanvasView && instance->GetComponent<UIView>()) {
        _uiCanvasView->Present(instance);
    }
    const Handle<WorkerInfoController> slot = instance->GetComponent<WorkerInfoController>();
    if (!slot) {
        return;
    }
    const Handle<WorkerSelectionDataSource> source = _workerSelectionDataSource;
    // The tap lets go of the card instead of emptying the place here, so the card, the place and
    // the provider all change along the one path through OnWorkerDeselected.
    slot->SetOnWorkerClicked([source](const std::string& workerKey) {
        if (source) {
            source->OnCellDeselect(workerKey);
        }
    });
    _workerInfoControllers.push_back(slot);
}

void WorkerSelectionController::InstantiateManaIndicator(const Ref<SummonWorkerSceneOptions>& options) {
    if (!_manaIndicatorSpawnHandler) {
        return;
    }
    // The resolver and the options are handed over before the spawn starts, so the indicator is
    // not begun without them.
    _manaIndicatorSpawnHandler->SetResolver(this);
    _manaIndicatorSpawnHandler->AssignSummonWorkerOptions(options);
    static_cast<void>(_manaIndicatorSpawnHandler->SpawnManaIndicator());
}

void WorkerSelectionController::OnWorkerSelected(const Ref<WorkerIdentifier>& identifier) {
    if (!identifier) {
        return;
    }
    // A card chosen before the places exist is equipped at once and shown when they are ready, rather than staying
    // chosen on a worker who would not come along.
    if (!_slotsReady) {
        if (_workerDataProvider) {
            _workerDataProvider->EquipWorker(identifier);
        }
        return;
    }
    // Takes the first place without an identifier: with the first two filled, the worker goes to
    // the third. If every place is filled, nothing is shown or equipped.
    for (const Handle<WorkerInfoController>& slot : _workerInfoControllers) {
        if (slot && !slot->Identifier()) {
            slot->UpdateInfo(identifier);
            if (_workerDataProvider) {
                _workerDataProvider->EquipWorker(identifier);
            }
            return;
        }
    }
}

void WorkerSelectionController::OnWorkerDeselected(const Ref<WorkerIdentifier>& identifier) {
    if (!identifier) {
        return;
    }
    // Only the provider's list changes here, and that is enough: SetUpSlots reads it after
    // loading, so this worker gets no place.
    if (!_slotsReady) {
        if (_workerDataProvider) {
            _workerDataProvider->UnequipWorker(identifier);
        }
        return;
    }
    // One pass both frees the place and closes the gap. With A, B and C in the row and A let go,
    // the first place is remembered, B finds it vacated and moves there, then C moves into the
    // place B left. Moving up depends on the place before having lost its identifier by the time
    // it is tested.
    Handle<WorkerInfoController> leaving;
    for (std::size_t index = 0; index < _workerInfoControllers.size(); ++index) {
        const Handle<WorkerInfoController>& slot = _workerInfoControllers[index];
        if (!slot || !slot->Identifier()) {
            continue;
        }
        // Another worker stands behind the one leaving, so the place must be cleared at once for
        // that worker to move into it.
        if (leaving) {
            leaving->ExecuteQuickExit();
            leaving = nullptr;
        }
        if (slot->WorkerKey() == identifier->WorkerKey()) {
            if (_workerDataProvider) {
                _workerDataProvider->UnequipWorker(slot->Identifier());
            }
            leaving = slot;
        } else if (index > 0 && _workerInfoControllers[index - 1] && !_workerInfoControllers[index - 1]->Identifier()) {
            slot->TransferTo(_workerInfoControllers[index - 1]);
        }
    }
    // Still set only when no filled place followed, as when C leaves A, B and C. Nobody is waiting
    // for the place, so the exit can be animated.
    if (leaving) {
        leaving->ExecuteAnimatedExit();
    }
}

void WorkerSelectionController::SelectivelyUpdateWorkerInfoObjects(const OnCharacterSkinEquippedData& e) {
    for (const Handle<WorkerInfoController>& slot : _workerInfoControllers) {
        if (slot && slot->Identifier() && slot->WorkerKey() == e.characterKey) {
            // Passing the place its own identifier again refreshes what it shows after the skin
            // change. An event for a character without a place changes nothing.
            slot->UpdateInfo(slot->Identifier());
            return;
        }
    }
}

void WorkerSelectionController::ResolveClicks(const Ref<UIButtonClickEvent>& click) {
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
}

} // namespace Quill::FW2
