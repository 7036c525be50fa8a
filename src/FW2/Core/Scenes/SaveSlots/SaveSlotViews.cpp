/*
 * Drives the faces of a save slot, where selection decides which buttons show and the filled face
 * also writes out a game's figures. The plain setters act at once. The portrait alone is loaded
 * asynchronously: SetAvatar records the wanted key, LoadAvatar spawns the icon, and the result is
 * kept only if that key is still the wanted one when the load ends.
 */
#include "FW2/Core/Scenes/SaveSlots/SaveSlotViews.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Widgets/Visibility.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

QUILL_REGISTER(SaveSlotView, BaseBehaviour);
QUILL_REGISTER(EmptySaveSlotView, SaveSlotView);
QUILL_REGISTER(CorruptedSaveSlotView, SaveSlotView);
QUILL_REGISTER(FilledSaveSlotView, SaveSlotView);

void SaveSlotView::Describe(TypeBuilder<SaveSlotView>& type) {
    type.Method<&SaveSlotView::SetActive>("SetActive");
}

void SaveSlotView::SetActive(bool active) {
    GetObject()->SetActive(active);
}

void EmptySaveSlotView::Describe(TypeBuilder<EmptySaveSlotView>& type) {
    type.Field<&EmptySaveSlotView::_newSaveButton>("newSaveButton");
}

void EmptySaveSlotView::SetSelected(bool selected) {
    SetShown(_newSaveButton, selected);
}

void CorruptedSaveSlotView::Describe(TypeBuilder<CorruptedSaveSlotView>& type) {
    type.Field<&CorruptedSaveSlotView::_restoreButton>("restoreButton")
        .Field<&CorruptedSaveSlotView::_deleteButton>("deleteButton")
        .Field<&CorruptedSaveSlotView::_damagedLabel>("damagedLabel")
        .Field<&CorruptedSaveSlotView::_unreadableNowLabel>("unreadableNowLabel");
}

void CorruptedSaveSlotView::SetSelected(bool selected) {
    _isSelected = selected;
    // Both buttons need a selected slot that can be read. With selected true and _isUnreadableNow
    // true both are hidden, and the selection is still remembered for when the flag changes.
    SetShown(_restoreButton, selected && !_isUnreadableNow);
    SetShown(_deleteButton, selected && !_isUnreadableNow);
}

void CorruptedSaveSlotView::SetUnreadableNow(bool unreadableNow) {
    _isUnreadableNow = unreadableNow;
    SetShown(_damagedLabel, !unreadableNow);
    SetShown(_unreadableNowLabel, unreadableNow);
    // Applies the remembered selection again under the new flag, so the two setters may be called
    // in either order. A selected slot that turns readable gets its buttons back without being
    // selected anew.
    SetSelected(_isSelected);
}

void FilledSaveSlotView::Describe(TypeBuilder<FilledSaveSlotView>& type) {
    type.Field<&FilledSaveSlotView::_nameText>("nameText")
        .Field<&FilledSaveSlotView::_levelText>("levelText")
        .Field<&FilledSaveSlotView::_levelProgressText>("levelProgressText")
        .Field<&FilledSaveSlotView::_coinAmountText>("coinAmountText")
        .Field<&FilledSaveSlotView::_gemAmountText>("gemAmountText")
        .Field<&FilledSaveSlotView::_lastSaveDateTimeText>("lastSaveDateTimeText")
        .Field<&FilledSaveSlotView::_avatarTransform>("avatarTransform")
        .Field<&FilledSaveSlotView::_avatarUnselectedOverlay>("avatarUnselectedOverlay")
        .Field<&FilledSaveSlotView::_loadButton>("loadButton")
        .Field<&FilledSaveSlotView::_continueButton>("continueButton")
        .Field<&FilledSaveSlotView::_deleteButton>("deleteButton")
        .Method<&FilledSaveSlotView::SetAvatar>("SetAvatar")
        .Method<&FilledSaveSlotView::LoadPlayerAvatar>("LoadPlayerAvatar");
}

// `activeSave` matters only while the slot is selected. Selected and active shows continue and
// delete, selected and not active shows load and delete, and an unselected slot shows just the
// overlay on the avatar.
void FilledSaveSlotView::SetSelected(bool selected, bool activeSave) {
    SetShown(_loadButton, selected && !activeSave);
    SetShown(_continueButton, selected && activeSave);
    SetShown(_deleteButton, selected);
    SetShown(_avatarUnselectedOverlay, !selected);
}

void FilledSaveSlotView::SetNumber(const Handle<Text>& text, int value) {
    // Shared by the level, progress, coin and gem setters; a label that is not set is skipped, so
    // a layout may do without it.
    if (text) {
        text->SetText(Format("{0}", value));
    }
}

void FilledSaveSlotView::SetName(const std::string& name) {
    if (_nameText) {
        // The label holds the name alone, so it shows it as typed, tags and all.
        _nameText->SetRichText(false);
        _nameText->SetText(name);
    }
}

void FilledSaveSlotView::SetLevel(int level) {
    SetNumber(_levelText, level);
}

void FilledSaveSlotView::SetLevelProgress(int progress) {
    SetNumber(_levelProgressText, progress);
}

void FilledSaveSlotView::SetCoins(int coins) {
    SetNumber(_coinAmountText, coins);
}

void FilledSaveSlotView::SetGems(int gems) {
    SetNumber(_gemAmountText, gems);
}

void FilledSaveSlotView::SetLastSavedTime(DateTime utc) {
    if (_lastSaveDateTimeText) {
        _lastSaveDateTimeText->SetText(utc.ToLocalTime().ToString("M/d/yyyy HH:mm:ss"));
    }
}

void FilledSaveSlotView::SetAvatar(std::string key) {
    if (key == _avatarKey || key == _requestedAvatarKey) {
        return;
    }
    // Recorded before the load starts, because LoadAvatar compares its own key with this one after
    // the wait.
    _requestedAvatarKey = key;
    LoadAvatar(std::move(key));
}

Task<> FilledSaveSlotView::LoadAvatar(std::string key) {
    Ref<IGameConfig> config;
    if (!GameSessionUtility::GetAndInitialize(config)) {
        // Giving up clears the request; otherwise SetAvatar would take the same key for one still
        // loading and turn away a later try.
        _requestedAvatarKey.clear();
        co_return;
    }
    const Ref<PlayerAvatarDefinition> definition = config->Content()->Avatars()->GetDefinition(key);
    const Ref<PlayerAvatarConfig> avatar = definition ? definition->Config() : nullptr;
    // The old portrait goes before the new one is loaded, so the two are never shown together and
    // the place is empty during the wait. The exchange leaves no handle to the destroyed icon
    // behind.
    Destroy(std::exchange(_avatarIcon, nullptr));

    AssetReference icon;
    const auto skin = avatar ? avatar->GetDefaultSkin() : nullptr;
    // The tests run in this order because the skin must exist before it is asked for an icon, and
    // `icon` is filled by that call.
    if (!skin || !skin->TryGetAssetForType(Constants::ResourceAssetType::RewardIcon, icon) || !icon.IsSet()) {
        _requestedAvatarKey.clear();
        co_return;
    }
    // Without an avatar transform the portrait hangs directly under the slot's own object.
    auto operation = icon.InstantiateAsync({.parent = _avatarTransform ? _avatarTransform->GetObject() : GetObject()});
    // Attached to the operation before the wait, so an instance that is thrown away below is
    // released as well as one that is kept.
    ReleaseInstanceOnDestroy::AddOnLoad(operation);
    const Handle<SceneObject> spawned = co_await operation;
    // The slot may have been closed, or shown another player, while the portrait was loading.
    if (!IsAlive() || key != _requestedAvatarKey) {
        Destroy(spawned);
        co_return;
    }
    // Clearing the request also turns away a second load of the same key still under way, as its
    // key no longer matches.
    _requestedAvatarKey.clear();
    _avatarIcon = spawned;
    _avatarKey = key;
}

// Covers the portrait already in place; one still loading is destroyed by LoadAvatar when it finds
// the view gone.
void FilledSaveSlotView::OnDestroy() {
    Destroy(_avatarIcon);
}

} // namespace Quill::FW2
