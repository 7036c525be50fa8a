/*
 * Opens a detail window when a card is clicked and keeps at most one instance in its handle. A
 * click takes a lock, then the window is loaded by key, filled while inactive and shown. The lock
 * stays held while the window is open and is released by HideWindow(false) or by an open that
 * fails. Skin changes heard meanwhile set a flag that makes the next hide save the game.
 */
#include "FW2/Core/Roster/DetailWindow/DetailWindowRoot.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Roster/DetailWindow/DetailWindow.h"
#include "FW2/Core/Roster/PatronWorkerGameDataProvider.h"

namespace Quill::FW2 {

QUILL_REGISTER(DetailWindowRoot, BaseBehaviour);

void DetailWindowRoot::DetailWindowReference::Describe(TypeBuilder<DetailWindowReference>& type) {
    type.Field<&DetailWindowReference::Key>("key").Field<&DetailWindowReference::AssetReference>("assetReference");
}

DetailWindowRoot::DetailWindowRoot() = default;
DetailWindowRoot::~DetailWindowRoot() = default;

void DetailWindowRoot::Describe(TypeBuilder<DetailWindowRoot>& type) {
    using Self = DetailWindowRoot;
    type.Field<&Self::_gameDataProvider>("gameDataProvider")
        .Field<&Self::_detailWindowRefs>("detailWindowRefs")
        .Field<&Self::_portraitAnimations>("portraitAnimations")
        .Field<&Self::_onShowWindow>("onShowWindow")
        .Field<&Self::_onHideWindow>("onHideWindow")
        .Field<&Self::_disableCustomization>("disableCustomization")
        .Field<&Self::_triggerSaveOnHideWindow>("triggerSaveOnHideWindow")
        .Method<&Self::HideWindow>("HideWindow")
        .Method<&Self::TriggerSaveOnExit>("TriggerSaveOnExit");
}

void DetailWindowRoot::OnEnable() {
    _saveTriggerDisposable += PatronWorkerUIEventBroadcaster::Subscribe<OnCharacterSkinEquippedData>(
        this, [this](const OnCharacterSkinEquippedData&) { _triggerSaveOnHideWindow = true; });
    // A card subscription that is still active is kept, so one click isn't handled twice.
    if (!_onCardClicked.IsActive()) {
        _onCardClicked = PatronWorkerUIEventBroadcaster::Subscribe<OnCardClickedEventData>(
            this, [this](const OnCardClickedEventData& e) { static_cast<void>(OnCardClicked(e)); });
    }
}

void DetailWindowRoot::OnDisable() {
    _onCardClicked.Dispose();
    _saveTriggerDisposable.Clear();
}

Task<> DetailWindowRoot::OnCardClicked(OnCardClickedEventData e) {
    // Clicks that arrive while a window is loading or open are dropped, not queued.
    if (_cardClickLock) {
        co_return;
    }
    _cardClickLock = true;
    bool failed = false;
    try {
        co_await ShowWindow(e.characterKey, e.detailWindowKey);
    } catch (const std::exception& error) {
        Log::Error(std::string("The detail window failed to open: ") + error.what());
        failed = true;
    }
    // A window that failed to open must not keep every other card from opening one.
    if (failed && IsAlive()) {
        // Released here directly because HideWindow returns early when loading failed before an
        // instance was stored. If Initialize threw, the instance is already stored and HideWindow
        // destroys it.
        _cardClickLock = false;
        HideWindow(false);
    }
}

Task<> DetailWindowRoot::ShowWindow(std::string characterKey, std::string detailWindowKey) {
    if (_detailWindowInstance) {
        // Passing true keeps the lock, since another window is about to take this one's place.
        HideWindow(true);
    }
    // Ends as the position of the first matching entry: a key found in the third entry gives 2.
    // Without a match it equals the number of entries.
    _detailWindowInstanceRefIndex = 0;
    for (const DetailWindowReference& reference : _detailWindowRefs) {
        if (reference.Key != detailWindowKey) {
            ++_detailWindowInstanceRefIndex;
            continue;
        }
        const Handle<SceneObject> instance =
            co_await reference.AssetReference.InstantiateAsync({.parent = GetObject()});
        if (!IsAlive()) {
            Destroy(instance);
            co_return;
        }
        const Handle<DetailWindow> window = instance ? instance->GetComponent<DetailWindow>() : nullptr;
        if (!window) {
            // Nothing could be shown, so the next card must be able to open its window.
            Destroy(instance);
            _cardClickLock = false;
            co_return;
        }
        _detailWindowInstance = window;
        // Kept inactive while Initialize runs, so the player doesn't see a half-filled window.
        instance->SetActive(false);
        if (const Handle<RectTransform> rect = instance->GetComponent<RectTransform>()) {
            rect->SetOffsetMin(Vec2(0.0f));
            // Zero offsets make the window's edges meet its anchors.
            rect->SetOffsetMax(Vec2(0.0f));
        }
        instance->GetTransform()->SetLocalScale(Vec3(1.0f));
        window->SetRoot(this);
        co_await window->Initialize(characterKey, _gameDataProvider, detailWindowKey, _disableCustomization);
        // Root and window can each be destroyed during the wait, so both are checked again before
        // the window is shown.
        if (!IsAlive() || !window) {
            co_return;
        }
        instance->SetActive(true);
        _onShowWindow.Raise();
        co_return;
    }
    // Reached only when no entry has the key. Nothing was opened, so no later hide would release
    // the lock.
    _cardClickLock = false;
}

// A second call finds no instance and returns, so it neither saves nor raises the hide event
// again.
void DetailWindowRoot::HideWindow(bool hideOnShow) {
    if (!_detailWindowInstance) {
        return;
    }
    if (_triggerSaveOnHideWindow) {
        // The save is started but not awaited, so the window goes away without waiting for the
        // disk.
        static_cast<void>(GameSessionUtility::SaveToDiskAsync());
    }
    _triggerSaveOnHideWindow = false;
    Destroy(_detailWindowInstance->GetObject());
    _detailWindowInstance = nullptr;
    if (!hideOnShow) {
        _cardClickLock = false;
    }
    _onHideWindow.Raise();
}

// Passing false doesn't cancel a save already requested; the flag is cleared only when a window is
// hidden.
void DetailWindowRoot::TriggerSaveOnExit(bool enable) {
    if (enable) {
        _triggerSaveOnHideWindow = true;
    }
}

} // namespace Quill::FW2
