/*
 * Fills one place of equipped workers with a name, a spirit and a figure, and clears or moves them
 * as the line-up changes. UpdateInfo empties the place, shows it again and starts two loads that
 * finish later, independently of each other. The shared counter _loadRequest ties a load to the
 * worker it was started for: clearing the place raises it, and a load whose number no longer
 * matches destroys its own instance. TransferTo hands loaded objects to another place and lets
 * that place repeat the loads still running. Both exits give up the identifier before they empty
 * the place.
 */
#include "FW2/Core/Roster/Workers/WorkerInfoController.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/RosterSignals.h"
#include "FW2/Core/InLevel/Workers/WorkerBehaviour.h"
#include "FW2/Core/InLevel/Workers/WorkerViews.h"
#include "FW2/Core/Roster/CharacterSkins.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "FW2/Core/Widgets/Visibility.h"
#include "Trellis/Core/ReleaseOnDestroy.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

#include <utility>

namespace Quill::FW2 {

QUILL_REGISTER(WorkerInfoController, BaseBehaviour);

namespace {

// A transform that the template leaves unset becomes a null object here instead of being
// dereferenced.
Handle<SceneObject> ObjectOf(const Handle<Transform>& transform) {
    return transform ? transform->GetObject() : nullptr;
}

} // namespace

void WorkerInfoController::Describe(TypeBuilder<WorkerInfoController>& type) {
    using Self = WorkerInfoController;
    // The strings are the names under which the members are registered, so changing one breaks
    // whatever binds to the old name, even though the code still compiles.
    type.Field<&Self::_isLocked>("isLocked")
        .Field<&Self::_uiView>("uiView")
        .Field<&Self::_workerNameText>("workerNameText")
        .Field<&Self::_infoButton>("infoButton")
        .Field<&Self::_workerSkinTransform>("workerSkinTransform")
        .Field<&Self::_workerSpiritTransform>("workerSpiritTransform")
        .Method<&Self::OnWorkerButtonClicked>("OnWorkerButtonClicked")
        .Method<&Self::OnInfoButtonClicked>("OnInfoButtonClicked")
        .Method<&Self::DestroyWorkerObjects>("DestroyWorkerObjects");
}

std::string WorkerInfoController::WorkerKey() const {
    return _identifier ? _identifier->WorkerKey() : std::string();
}

int WorkerInfoController::CurrentLayer() const {
    return GetObject()->Layer();
}

void WorkerInfoController::OnDisable() {
    // The identifier survives, so WorkerKey still answers for a disabled place. The spirit and
    // figure come back only through a later UpdateInfo or a TransferTo into this place.
    DestroyWorkerObjects();
}

void WorkerInfoController::UpdateInfo(const Ref<WorkerIdentifier>& identifier) {
    // The lock guards this method alone; the exits and TransferTo do not look at it.
    if (_isLocked) {
        return;
    }
    _identifier = identifier;
    // The slot's template scales the name back in.
    if (_workerNameText) {
        _workerNameText->GetTransform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    }
    // Must come before the loads start, because it destroys the previous worker's objects and
    // raises _loadRequest, which makes loads still running for that worker stale.
    EmptyInfo();
    if (!identifier) {
        return;
    }
    if (_workerNameText && identifier->Config()) {
        _workerNameText->SetText(identifier->Config()->ShortName().GetLocalizedString());
    }
    SetInfoActive(true);
    // Both loads share one number. With the counter at 5 after EmptyInfo, both carry 6; raising it
    // once per load would give 6 and 7, and the spirit would be thrown away as stale.
    const int request = ++_loadRequest;
    static_cast<void>(LoadSpirit(identifier, request));
    static_cast<void>(LoadFigure(identifier, request));
}

// Leaves _identifier alone: UpdateInfo has already stored the new worker when it calls this, and
// callers that give the worker up clear it themselves.
void WorkerInfoController::EmptyInfo() {
    SetInfoActive(false);
    if (_workerNameText) {
        _workerNameText->SetText("");
    }
}

void WorkerInfoController::SetInfoActive(bool toggle) {
    SetShown(ObjectOf(_workerSpiritTransform), toggle);
    SetShown(ObjectOf(_workerSkinTransform), toggle);
    SetShown(_workerNameText, toggle);
    SetShown(_infoButton, toggle);
    // Hiding also destroys the objects and cancels running loads, while showing only makes the
    // parts visible. Hiding and showing again therefore leaves a place without figures until they
    // are loaded or handed over.
    if (!toggle) {
        DestroyWorkerObjects();
    }
}

void WorkerInfoController::DestroyWorkerObjects() {
    // Loads still on their way belong to a worker that is no longer shown.
    ++_loadRequest;
    _spiritLoading = false;
    _figureLoading = false;
    if (_workerSpiritView) {
        Destroy(_workerSpiritView->GetObject());
    }
    if (_workerSkin) {
        Destroy(_workerSkin->GetObject());
    }
    _workerSpiritView = nullptr;
    _workerSkin = nullptr;
}

// Objects without a UIView component are skipped, as is everything when the place has no view of
// its own.
void WorkerInfoController::PresentObject(const Handle<SceneObject>& object) const {
    if (_uiView && object && object->GetComponent<UIView>()) {
        _uiView->Present(object);
    }
}

// The identifier is taken by value because the coroutine outlives the call that started it, and
// the caller may clear its own reference meanwhile. The spirit comes from the default skin,
// whatever skin the worker wears.
Task<> WorkerInfoController::LoadSpirit(Ref<WorkerIdentifier> identifier, int request) {
    const Ref<WorkerConfig> config = identifier->Config();
    const Ref<ISkinConfig> skin = config ? config->GetDefaultSkin() : nullptr;
    AssetReference spirit;
    if (!skin || !skin->TryGetAssetForType(Constants::WorkerAssetType::Spirit, spirit) || !spirit.IsSet()) {
        co_return;
    }
    const AssetOperationOf<SceneObject> loading = spirit.InstantiateAsync({.parent = ObjectOf(_workerSpiritTransform)});
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    _spiritLoading = true;
    const Handle<SceneObject> instance = co_await loading;
    // Only the current load may clear the flag. A stale one would otherwise report a newer load as
    // finished, and TransferTo would not repeat it on the target. IsAlive is tested first so that
    // no member is read once the controller is gone.
    if (IsAlive() && request == _loadRequest) {
        _spiritLoading = false;
    }
    if (!IsAlive() || request != _loadRequest || !instance) {
        Destroy(instance);
        co_return;
    }
    instance->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // A spirit waits unseen until a level sends it out; here it is shown at once.
    instance->SetActive(true);
    const Handle<WorkerSpiritView> view = instance->GetComponent<WorkerSpiritView>();
    if (!view) {
        co_return;
    }
    _workerSpiritView = view;
    view->SetLayer(CurrentLayer());
    PresentObject(instance);
}

Task<> WorkerInfoController::LoadFigure(Ref<WorkerIdentifier> identifier, int request) {
    // Unlike the spirit, the figure follows the skin recorded in the worker's save data.
    const Ref<ISkinConfig> skin = CharacterSkins::WorkerSkinByWornKey(identifier->Config(), identifier->Data());
    AssetReference figure;
    if (!skin || !skin->TryGetAssetForType(Constants::WorkerAssetType::View, figure) || !figure.IsSet()) {
        co_return;
    }
    const AssetOperationOf<SceneObject> loading = figure.InstantiateAsync({.parent = ObjectOf(_workerSkinTransform)});
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    _figureLoading = true;
    const Handle<SceneObject> instance = co_await loading;
    if (IsAlive() && request == _loadRequest) {
        _figureLoading = false;
    }
    if (!IsAlive() || request != _loadRequest || !instance) {
        Destroy(instance);
        co_return;
    }
    instance->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    const Handle<WorkerView> view = instance->GetComponent<WorkerView>();
    if (!view) {
        co_return;
    }
    _workerSkin = view;
    const Handle<SceneObject> parent = ObjectOf(_workerSkinTransform);
    // The view takes the layer of the transform it hangs from, but its sorting group takes the
    // layer of the place itself. TransferTo repeats this pairing for the target, so the two must
    // change together.
    view->SetLayer(parent ? parent->Layer() : CurrentLayer());
    view->SetSortingGroupLayer(CurrentLayer());
    PresentObject(instance);
    SetShown(parent, true);
    view->Show(WorkerView::WorkerState::Ok);
}

void WorkerInfoController::TransferTo(const Handle<WorkerInfoController>& target) {
    // Handing a place to itself would end in EmptyInfo and wipe the worker just moved.
    if (!target || target == this) {
        return;
    }
    target->SetInfoActive(true);
    if (_workerSpiritView) {
        _workerSpiritView->GetObject()->SetParent(ObjectOf(target->_workerSpiritTransform), Keep::LocalPlacement);
        _workerSpiritView->SetLayer(target->CurrentLayer());
    }
    if (_workerSkin) {
        const Handle<SceneObject> parent = ObjectOf(target->_workerSkinTransform);
        _workerSkin->GetObject()->SetParent(parent, Keep::LocalPlacement);
        _workerSkin->SetLayer(parent ? parent->Layer() : target->CurrentLayer());
        _workerSkin->SetSortingGroupLayer(target->CurrentLayer());
    }
    target->_identifier = _identifier;
    if (target->_workerNameText && _identifier && _identifier->Config()) {
        target->_workerNameText->SetText(_identifier->Config()->ShortName().GetLocalizedString());
    }
    target->_workerSpiritView = _workerSpiritView;
    target->_workerSkin = _workerSkin;
    target->PresentObject(_workerSpiritView ? _workerSpiritView->GetObject() : nullptr);
    target->PresentObject(_workerSkin ? _workerSkin->GetObject() : nullptr);
    // What was still on its way here is thrown away when it arrives, so the target loads it for itself.
    const bool spiritLoading = std::exchange(_spiritLoading, false);
    // The flags are read and reset before EmptyInfo, which clears them too and would lose the
    // information. If the spirit has arrived and the figure has not, the spirit is moved over and
    // only the figure is loaded again.
    const bool figureLoading = std::exchange(_figureLoading, false);
    if (_identifier && (spiritLoading || figureLoading)) {
        const int request = ++target->_loadRequest;
        if (spiritLoading) {
            static_cast<void>(target->LoadSpirit(_identifier, request));
        }
        if (figureLoading) {
            static_cast<void>(target->LoadFigure(_identifier, request));
        }
    }
    // The objects now belong to the target, so emptying this place must not destroy them.
    _identifier = nullptr;
    _workerSpiritView = nullptr;
    _workerSkin = nullptr;
    // Also raises this place's _loadRequest, which is what makes its own late arrivals stale.
    EmptyInfo();
}

void WorkerInfoController::ExecuteQuickExit() {
    _identifier = nullptr;
    EmptyInfo();
}

void WorkerInfoController::ExecuteAnimatedExit() {
    // Cleared before the exit plays, so WorkerKey reports an empty place at once and the callback
    // can take a set identifier as the sign of a newcomer.
    _identifier = nullptr;
    // Without a figure to see out, the name and buttons of a worker who has gone would stay.
    if (!_workerSkin) {
        EmptyInfo();
        return;
    }
    const Handle<WorkerInfoController> self = this;
    _workerSkin->Hide(
        WorkerView::WorkerState::Celebrate,
        [self] {
            // Another worker may have been put here while the exit played.
            if (self && !self->_identifier) {
                self->EmptyInfo();
            }
        },
        false);
}

void WorkerInfoController::OnWorkerButtonClicked(const Ref<UIButtonClickEvent>& click) {
    const Handle<WorkerInfoController> self = this;
    // The key is copied now because the callback runs later, when the place may already hold
    // another worker or none.
    const std::string key = WorkerKey();
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click, [self, key] {
        if (self && self->_onWorkerClicked) {
            self->_onWorkerClicked(key);
        }
    }));
}

void WorkerInfoController::OnInfoButtonClicked(const Ref<UIButtonClickEvent>& click) {
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
    // The event goes out within this call and does not wait for the click to be resolved. For an
    // empty place the key is empty.
    OnCardClickedEventData clicked;
    clicked.characterKey = WorkerKey();
    clicked.detailWindowKey = "worker";
    PatronWorkerUIEventBroadcaster::Publish(clicked);
}

} // namespace Quill::FW2
