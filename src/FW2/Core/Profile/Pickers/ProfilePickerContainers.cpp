/*
 * Draws one picker item as locked, owned or equipped, and reacts to clicks on it. SetCell stores
 * the cell, OnShow listens to it, and SetSelectedState compares the item with the player's save to
 * pick one of three looks, which all end in ApplyLook. Avatars and badges then load a picture
 * asynchronously, while titles set text, a check box and a background colour. The lock state left
 * by ApplyLook decides what the next click does.
 */
#include "FW2/Core/Profile/Pickers/ProfilePickerContainers.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Profile/ProfileItemIcons.h"
#include "FW2/Core/Profile/ProfileWindows.h"
#include "FW2/Core/Profile/TextCuttingUtility.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Resources/ProfileItemRecords.h"
#include "FW2/Core/Widgets/Tooltips/TooltipSource.h"

namespace Quill::FW2 {

QUILL_REGISTER(AvatarCellContainer, ProfilePickerContainerOf<AvatarPickerKind>);
QUILL_REGISTER(BadgeCellContainer, ProfilePickerContainerOf<BadgePickerKind>);
QUILL_REGISTER(TitleItemCellContainer, ProfilePickerContainerOf<TitlePickerKind>);

namespace {

// The tooltips of the pickers wrap to this.
constexpr int TooltipMaxLines = 10;
// Both limits go to the cutting utility together: at most 10 lines of 20 characters, so about 200
// characters of hint.
constexpr int TooltipMaxCharsPerLine = 20;

/// The key of the item of that kind that the player has equipped and owns; empty when none.
template <class Kind>
std::string EquippedKey();

template <>
std::string EquippedKey<AvatarPickerKind>() {
    // The key is read only when there is a save and the lookup succeeds, so `data` is not touched
    // while null. The two versions below work the same way.
    const Ref<IPlayerSaveData> save = ProfileWindows::RunningPlayerSaveData();
    Ref<IPlayerAvatarData> data;
    return save && save->TryGetEquippedAvatar(data) ? data->Key() : std::string();
}

template <>
std::string EquippedKey<BadgePickerKind>() {
    const Ref<IPlayerSaveData> save = ProfileWindows::RunningPlayerSaveData();
    Ref<IPlayerBadgeData> data;
    return save && save->TryGetEquippedBadge(data) ? data->Key() : std::string();
}

template <>
std::string EquippedKey<TitlePickerKind>() {
    const Ref<IPlayerSaveData> save = ProfileWindows::RunningPlayerSaveData();
    Ref<IPlayerTitleData> data;
    return save && save->TryGetEquippedTitle(data) ? data->Key() : std::string();
}

/// Pivot in the middle, stretched over the parent.
void Stretch(RectTransform& rectangle) {
    rectangle.SetPivot(Vec2(0.5f, 0.5f));
    rectangle.SetAnchorMin(Vec2(0.0f, 0.0f));
    rectangle.SetAnchorMax(Vec2(1.0f, 1.0f));
    // With the anchors on opposite corners, a zero size delta means no difference from the parent:
    // under a parent of 200 by 80 the rectangle is 200 by 80.
    rectangle.SetSizeDelta(Vec2(0.0f, 0.0f));
    rectangle.SetAnchoredPosition(Vec2(0.0f, 0.0f));
}

// Titles are shown as text, so they skip the loading of an icon.
template <class Kind>
constexpr bool HasPicture = !std::is_same_v<Kind, TitlePickerKind>;

} // namespace

template <class Kind>
void ProfilePickerContainerOf<Kind>::Describe(TypeBuilder<ProfilePickerContainerOf>& type) {
    using Self = ProfilePickerContainerOf;
    type.template Base<VenueLevelContainerBase>()
        .template Field<&Self::_lockIcon>("lockIcon")
        .template Field<&Self::_tooltipText>("tooltipText")
        .template Field<&Self::_tooltipSource>("tooltipSource")
        .template Field<&Self::_equippedIcon>("equippedIcon")
        .template Field<&Self::_newNotif>("newNotif")
        .template Field<&Self::_unlockedColor>("unlockedColor")
        .template Field<&Self::_lockedColor>("lockedColor")
        .template Method<&Self::OnClick>("OnClick");
    // One member is bound under a different name for each kind, so the names here have to match
    // those in the serialized data.
    if constexpr (std::is_same_v<Kind, AvatarPickerKind>) {
        type.template Field<&Self::_iconParent>("avatarIconParent");
    } else if constexpr (std::is_same_v<Kind, BadgePickerKind>) {
        type.template Field<&Self::_iconParent>("badgeIconParent");
    } else {
        type.template Field<&Self::_titleName>("titleName")
            .template Field<&Self::_bgIcon>("bgIcon")
            .template Field<&Self::_checkBox>("checkBox");
    }
}

template <class Kind>
void ProfilePickerContainerOf<Kind>::OnAwake() {
    VenueLevelContainerBase::OnAwake();
    // Runs before the members are used, so that a kind can fill in parts that were not assigned.
    FindMissingParts();
    if (_tooltipText) {
        // Listening to the text, rather than cutting it once, also covers a hint that is set or
        // changes later.
        _onTooltipTextChanged =
            _tooltipText->OnUpdateString().Subscribe(this, &ProfilePickerContainerOf::CutTooltipText);
    }
}

template <class Kind>
void ProfilePickerContainerOf<Kind>::OnDestroy() {
    _onStateChanged.Dispose();
    _onTooltipTextChanged.Dispose();
    VenueLevelContainerBase::OnDestroy();
}

template <class Kind>
void ProfilePickerContainerOf<Kind>::CutTooltipText(const std::string& text) {
    // Writing the label may announce the text again.
    if (_cuttingTooltip || !_tooltipText || !_tooltipText->Label()) {
        return;
    }
    _cuttingTooltip = true;
    _tooltipText->Label()->SetText(
        TextCuttingUtility::CutStringWithLineLimit(text, TooltipMaxLines, TooltipMaxCharsPerLine));
    _cuttingTooltip = false;
}

template <class Kind>
void ProfilePickerContainerOf<Kind>::StretchTooltip() {
    const Handle<RectTransform> tooltip = _tooltipSource ? _tooltipSource->GetRectTransform() : nullptr;
    if (!tooltip) {
        return;
    }
    Stretch(*tooltip);
    for (const Handle<SceneObject>& child : _tooltipSource->GetObject()->Children()) {
        const Handle<RectTransform> rectangle = child->GetRectTransform();
        // Only children hung from the top edge are stretched: a pivot y and lower anchor y of 1
        // match, while a child with pivot y 0.5 keeps its layout.
        if (rectangle && Approximately(rectangle->Pivot().y, 1.0f) && Approximately(rectangle->AnchorMin().y, 1.0f)) {
            Stretch(*rectangle);
        }
    }
}

template <class Kind>
void ProfilePickerContainerOf<Kind>::SetCell(const Handle<IUICell>& cell) {
    // A cell of another kind is ignored and the previous cell stays.
    if (const Handle<PickerCell> own = cell.template As<PickerCell>()) {
        _cell = own;
    }
}

template <class Kind>
void ProfilePickerContainerOf<Kind>::SetReuseIdentifier(const std::string& reuseIdentifier) {
    RefuseReuseIdentifier(Kind::ContainerRefusal.data(), reuseIdentifier);
}

template <class Kind>
void ProfilePickerContainerOf<Kind>::OnShow() {
    // The container may have been given another cell since it was last shown, so the old cell's
    // announcements are dropped before the new one is followed.
    _onStateChanged.Dispose();
    if (_cell) {
        _onStateChanged = _cell->OnStateChangedAsObservable().Subscribe(this, [this] { SetSelectedState(); });
    }
    GetObject()->SetActive(true);
    if (_newNotif) {
        // Without a cell or an item the mark is switched off, so none is left over from an earlier
        // item.
        _newNotif->SetActive(_cell && _cell->ItemData() && _cell->ItemData()->IsNew());
    }
    SetSelectedState();
}

template <class Kind>
void ProfilePickerContainerOf<Kind>::OnHide() {
    // A hidden container stops following its cell; OnShow subscribes again and redraws, which
    // catches up with changes made in between.
    _onStateChanged.Dispose();
    GetObject()->SetActive(false);
}

template <class Kind>
void ProfilePickerContainerOf<Kind>::OnClick() {
    // The mark disappears on any click, but the item's own flag is cleared only further down, for
    // an unlocked item. A locked item that is new therefore shows its mark again at the next
    // OnShow.
    if (_newNotif && _newNotif->IsActiveSelf()) {
        _newNotif->SetActive(false);
    }
    if (_locked) {
        if (_tooltipSource) {
            _tooltipSource->ToggleTooltip();
        }
        return;
    }
    if (_cell && _cell->ItemData()) {
        _cell->ItemData()->SetIsNew(false);
    }
}

template <class Kind>
void ProfilePickerContainerOf<Kind>::SetSelectedState() {
    if (!_cell || !_cell->ItemData()) {
        return;
    }
    const Ref<typename Kind::Item>& item = _cell->ItemData();
    // Ownership is tested first, so an item that is not owned is drawn locked without looking at
    // what is equipped.
    if (!item->IsOwned()) {
        LockItem();
    } else if (EquippedKey<Kind>() == item->Key()) {
        SetAsCurrentItem();
    } else {
        UnlockItem();
    }
}

template <class Kind>
void ProfilePickerContainerOf<Kind>::LockItem() {
    ApplyLook(true, false);
    // Only a locked item sets the hint, because OnClick opens the tooltip only while the item is
    // locked.
    if (_tooltipText && _cell && _cell->ItemData()) {
        _tooltipText->SetStringReference(_cell->ItemData()->AcquisitionHintTooltip());
    }
}

template <class Kind>
void ProfilePickerContainerOf<Kind>::UnlockItem() {
    // The data source also calls this directly to take the equipped mark off an item about to be
    // replaced. The save is not consulted, since it may still name that item.
    ApplyLook(false, false);
}

template <class Kind>
void ProfilePickerContainerOf<Kind>::SetAsCurrentItem() {
    ApplyLook(false, true);
}

template <class Kind>
void ProfilePickerContainerOf<Kind>::ApplyLook(bool locked, bool equipped) {
    // OnClick reads this flag rather than the item, so a click follows the look last drawn.
    _locked = locked;
    if (_lockIcon) {
        _lockIcon->GetObject()->SetActive(locked);
    }
    if (_equippedIcon) {
        _equippedIcon->SetActive(equipped);
    }
    if constexpr (HasPicture<Kind>) {
        // Started without waiting: the lock and equipped marks change now, the picture when its
        // load ends.
        static_cast<void>(LoadAssetReference());
    } else {
        if (_checkBox) {
            // Shown for every owned title, equipped or not; the equipped icon tells those two
            // apart.
            _checkBox->SetActive(!locked);
        }
        if (_titleName && _cell && _cell->ItemData()) {
            _titleName->SetStringReference(_cell->ItemData()->FullName());
        }
        if (_bgIcon) {
            _bgIcon->SetColor(locked ? _lockedColor : _unlockedColor);
        }
    }
}

template <class Kind>
Task<> ProfilePickerContainerOf<Kind>::LoadAssetReference() {
    // Held for the whole load, so the tint below is that of the item whose icon was loaded even if
    // the container has been given another cell meanwhile.
    const Ref<typename Kind::Item> item = _cell ? _cell->ItemData() : nullptr;
    if (!item || !item->GetDefinition() || !item->GetDefinition()->Config()) {
        co_return;
    }
    AssetReference icon;
    if (!ProfileItemIcons::TryGetIcon(*item->GetDefinition()->Config(), icon)) {
        co_return;
    }
    const Handle<SceneObject> spawned =
        co_await ProfileItemIcons::Instantiate(icon, _iconParent ? _iconParent : GetObject());
    if (!spawned) {
        co_return;
    }
    // The container can be destroyed during the wait. The new object is not in its list yet, so it
    // is destroyed here.
    if (!IsAlive()) {
        Destroy(spawned);
        co_return;
    }
    // Earlier pictures go only once the new one exists, so the cell is not empty while loading.
    // Loads may overlap, as each change of look starts one; the one that ends later removes the
    // other's object and a single picture remains.
    for (const Handle<SceneObject>& earlier : std::exchange(_spawnedObjects, {})) {
        if (earlier) {
            Destroy(earlier);
        }
    }
    _spawnedObjects.push_back(spawned);
    if (const Handle<Image> picture = spawned->GetComponent<Image>()) {
        // Ownership is read after the load, so an item gained during the wait gets the unlocked
        // colour.
        picture->SetColor(item->IsOwned() ? _unlockedColor : _lockedColor);
    }
}

void BadgeCellContainer::FindMissingParts() {
    if (!_tooltipSource) {
        // Inactive objects are searched too, since a tooltip may be switched off until it is
        // opened.
        _tooltipSource = GetComponentInChildren<TooltipSource>(Inactive::Include);
    }
    if (!_iconParent) {
        _iconParent = GetObject();
    }
    // Has to follow the search above: without a tooltip source it returns at once and nothing is
    // stretched.
    StretchTooltip();
}

template class ProfilePickerContainerOf<AvatarPickerKind>;
template class ProfilePickerContainerOf<BadgePickerKind>;
template class ProfilePickerContainerOf<TitlePickerKind>;

} // namespace Quill::FW2
