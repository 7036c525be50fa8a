/*
 * Runs the three picker windows from one template: a tap on a grid cell is traced through its
 * button and container to the item, which is equipped if owned. Data flows from the provider
 * through the data source into the cells, and a tap goes back through the provider into the save
 * and then to the profile view. SetOptionsData has to come before the list can show anything.
 * Click listeners are kept per button; they come with the grid's shown event and go with the
 * hidden one or with the window.
 */
#include "FW2/Core/Profile/Pickers/ProfilePickerViews.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Profile/Pickers/ProfilePickerCells.h"
#include "FW2/Core/Profile/Pickers/ProfilePickerContainers.h"
#include "FW2/Core/Profile/ProfileUIView.h"
#include "FW2/Core/Profile/ProfileWindows.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Resources/ProfileItemRecords.h"
#include "FW2/Core/Widgets/AsyncObjectLoaders.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

namespace Quill::FW2 {

QUILL_REGISTER(AvatarPickerView, ProfilePickerViewOf<AvatarPickerKind>);
QUILL_REGISTER(BadgePickerView, ProfilePickerViewOf<BadgePickerKind>);
QUILL_REGISTER(TitleSelectorView, ProfilePickerViewOf<TitlePickerKind>);

namespace {

// How each picker reaches the profile's streams and the save.
template <class Kind>
struct PickerRules;

// PickerRules has no general definition, so a picker kind without its own specialization fails to
// compile instead of running with the wrong calls.
template <>
struct PickerRules<AvatarPickerKind> {
    static constexpr std::string_view DataSourceField = "avatarPickerCellDataSource";
    static Observable<Ref<IPlayerAvatarData>> PreviousItems(const ProfileUIView& profile) {
        return profile.OnPreviousAvatarAsObservable();
    }
    static void UpdatePrevious(ProfileUIView& profile) { profile.UpdatePreviousEquipAvatar(); }
    static void UpdateEquip(ProfileUIView& profile) { profile.UpdateEquipAvatar(); }
    static bool TryGetEquipped(const IPlayerSaveData& save, Ref<IPlayerAvatarData>& data) {
        return save.TryGetEquippedAvatar(data);
    }
};

template <>
struct PickerRules<BadgePickerKind> {
    static constexpr std::string_view DataSourceField = "badgePickerCellDataSource";
    static Observable<Ref<IPlayerBadgeData>> PreviousItems(const ProfileUIView& profile) {
        return profile.OnPreviousBadgeAsObservable();
    }
    static void UpdatePrevious(ProfileUIView& profile) { profile.UpdatePreviousEquipBadge(); }
    static void UpdateEquip(ProfileUIView& profile) { profile.UpdateEquipBadge(); }
    static bool TryGetEquipped(const IPlayerSaveData& save, Ref<IPlayerBadgeData>& data) {
        return save.TryGetEquippedBadge(data);
    }
};

template <>
struct PickerRules<TitlePickerKind> {
    static constexpr std::string_view DataSourceField = "titleCellDataSource";
    static Observable<Ref<IPlayerTitleData>> PreviousItems(const ProfileUIView& profile) {
        return profile.OnPreviousTitleAsObservable();
    }
    static void UpdatePrevious(ProfileUIView& profile) { profile.UpdatePreviousEquipTitle(); }
    static void UpdateEquip(ProfileUIView& profile) { profile.UpdateEquipTitle(); }
    static bool TryGetEquipped(const IPlayerSaveData& save, Ref<IPlayerTitleData>& data) {
        return save.TryGetEquippedTitle(data);
    }
};

// Finds the button on the object that shows the event's cell. Null when the event has no node or
// cell, when the cell has no container at the moment, or when the object has no button; both grid
// handlers then do nothing.
Handle<UIButton> ButtonOf(const UIGridLayoutEvent& e) {
    if (!e.node || !e.node->cell) {
        return nullptr;
    }
    const Handle<Component> container = e.node->cell->Container().As<Component>();
    return container ? container->GetObject()->GetComponent<UIButton>() : nullptr;
}

} // namespace

template <class Kind>
void ProfilePickerViewOf<Kind>::Describe(TypeBuilder<ProfilePickerViewOf>& type) {
    using Self = ProfilePickerViewOf;
    type.template Base<UICanvasView>()
        .template Field<&Self::_dataSource>(PickerRules<Kind>::DataSourceField)
        .template Field<&Self::_scrollerObject>("scrollerObject")
        .template Field<&Self::_canvasGroup>("canvasGroup")
        .template Field<&Self::_loader>("loader")
        .template Method<&Self::OnGridCellShown>("OnGridCellShown")
        .template Method<&Self::OnGridCellHidden>("OnGridCellHidden")
        .template Method<&Self::ResolveClicks>("ResolveClicks")
        .template Method<&Self::ResolveClicksOnClose>("ResolveClicksOnClose")
        .template Method<&Self::SetFrameScaleTo0>("SetFrameScaleTo0");
}

template <class Kind>
void ProfilePickerViewOf<Kind>::OnAwake() {
    UICanvasView::OnAwake();
    ProfileWindows::StartHidden(_canvasGroup, _loader);
    if (_scrollerObject) {
        _scrollerObject->SetActive(false);
    }
}

template <class Kind>
void ProfilePickerViewOf<Kind>::SetOptionsData(const Handle<SceneObject>& parent, const Handle<IUIResolver>& resolver,
                                               const Handle<ProfileUIView>& profileController,
                                               const Handle<Provider>& provider, Action<> closeCallback) {
    _parent = parent;
    _resolver = resolver;
    _profileUIView = profileController;
    _provider = provider;
    if (_dataSource) {
        _dataSource->SetProvider(provider);
    }
    // Needs _profileUIView from above; without a profile it only ends the earlier subscription.
    SubscribeItemChange();
    // Only now may the list build its cells, which read the provider.
    if (_scrollerObject) {
        _scrollerObject->SetActive(true);
    }
    _closeCallback = std::move(closeCallback);
}

template <class Kind>
void ProfilePickerViewOf<Kind>::SubscribeItemChange() {
    // Ending the old subscription first keeps a second SetOptionsData from leaving two, or one to
    // an earlier profile.
    _onItemChanged.Dispose();
    if (!_profileUIView) {
        return;
    }
    _onItemChanged = PickerRules<Kind>::PreviousItems(*_profileUIView)
                         .Subscribe(this, [this](const Ref<typename Kind::Data>& previous) {
                             if (_dataSource) {
                                 _dataSource->UpdateSelectedContainer(previous);
                             }
                         });
}

template <class Kind>
void ProfilePickerViewOf<Kind>::OnGridCellShown(const UIGridLayoutEvent& e) {
    const Handle<UIButton> button = ButtonOf(e);
    if (!button) {
        return;
    }
    // The resolver and the listener are tested apart: a window without a resolver still has to
    // hear clicks, and a container reused for another cell brings a button that may already have
    // either.
    if (_resolver && !button->OnClick().IsRegisteredResolver(_resolver)) {
        button->OnClick().AddResolver(_resolver);
    }
    if (!_onClickListeners.Contains(button)) {
        _onClickListeners.Add(button,
                              button->OnClickAsObservable().Subscribe(this, &ProfilePickerViewOf::OnItemCellSelected));
    }
}

template <class Kind>
void ProfilePickerViewOf<Kind>::OnGridCellHidden(const UIGridLayoutEvent& e) {
    const Handle<UIButton> button = ButtonOf(e);
    if (!button) {
        return;
    }
    if (_resolver && button->OnClick().IsRegisteredResolver(_resolver)) {
        button->OnClick().RemoveResolver(_resolver);
    }
    // Dispose comes before Remove because listener points into the map, and the entry is gone
    // after Remove.
    if (Subscription* listener = _onClickListeners.Find(button)) {
        listener->Dispose();
        _onClickListeners.Remove(button);
    }
}

// Equips the tapped cell's item when it is owned and passes the click on either way. With A
// equipped and an owned B tapped, UpdatePrevious runs while the save still has A, TryEquip then
// puts B in the save, and UpdateEquip lets the profile follow. A click that leads to no cell or no
// item ends here and isn't resolved.
template <class Kind>
void ProfilePickerViewOf<Kind>::OnItemCellSelected(const Ref<UIButtonClickEvent>& e) {
    const Handle<UIButton> button = e ? e->Button() : nullptr;
    const Handle<typename Kind::Container> container =
        button ? button->GetObject()->template GetComponent<typename Kind::Container>() : nullptr;
    const Handle<typename Kind::Cell> cell = container ? container->Cell().template As<typename Kind::Cell>() : nullptr;
    if (!cell || !cell->ItemData()) {
        return;
    }
    if (cell->ItemData()->IsOwned()) {
        if (!_playerSave) {
            _playerSave = GameSessionUtility::GetPlayerSaveData();
        }
        Ref<typename Kind::Data> equipped;
        // With nothing equipped there is nothing to replace, so the previous item is neither
        // logged nor announced.
        if (_playerSave && PickerRules<Kind>::TryGetEquipped(*_playerSave, equipped) && _profileUIView) {
            // Decided at compile time: a kind with an empty line gets no logging code.
            if constexpr (!Kind::PreviousItemLine.empty()) {
                Log::Info(std::string(Kind::PreviousItemLine) + equipped->Key());
            }
            PickerRules<Kind>::UpdatePrevious(*_profileUIView);
        }
        if (_provider) {
            // The result isn't used: a tap on the item already equipped makes TryEquip return
            // false, yet the reload, the cell's state and the profile update below still run.
            _provider->TryEquip(cell->ItemData());
            _provider->Reload();
        }
        cell->InvokeState();
        if (_profileUIView) {
            PickerRules<Kind>::UpdateEquip(*_profileUIView);
        }
    }
    ResolveClicks(e);
}

template <class Kind>
void ProfilePickerViewOf<Kind>::ResolveClicks(const Ref<UIButtonClickEvent>& e) {
    if (e && e->IsResolvable()) {
        this->StartRoutine(ProfileWindows::ResolveAfterFrame(_resolver, this, e));
    }
}

template <class Kind>
void ProfilePickerViewOf<Kind>::ResolveClicksOnClose(const Ref<UIButtonClickEvent>& e) {
    if (e && e->IsResolvable()) {
        // Passing the window's own object is what sets this apart from ResolveClicks: it is
        // destroyed once the click is resolved.
        this->StartRoutine(ProfileWindows::ResolveAfterFrame(_resolver, this, e, GetObject()));
    }
}

template <class Kind>
void ProfilePickerViewOf<Kind>::SetFrameScaleTo0() {
    ProfileWindows::SetFrameScaleTo0(_canvasGroup);
}

template <class Kind>
void ProfilePickerViewOf<Kind>::RunCloseCallback() {
    // Reached from both OnDismiss and OnDestroy, and the callback is kept after a run, so the
    // callback has to bear being called more than once.
    if (_closeCallback) {
        _closeCallback();
    }
}

template <class Kind>
void ProfilePickerViewOf<Kind>::OnDismiss(const Handle<Object>& sender, const UIViewCompletion& completion,
                                          const UIOptions& options) {
    RunCloseCallback();
    UICanvasView::OnDismiss(sender, completion, options);
}

template <class Kind>
void ProfilePickerViewOf<Kind>::OnDestroy() {
    RunCloseCallback();
    _onItemChanged.Dispose();
    // What is left in the map are buttons shown and not hidden since. Their listeners call into
    // this window, so they end with it.
    for (const Handle<UIButton>& button : _onClickListeners.Keys()) {
        _onClickListeners.At(button).Dispose();
    }
    UICanvasView::OnDestroy();
}

// The template's members are defined in this source file, so other files can link only against the
// kinds instantiated here.
template class ProfilePickerViewOf<AvatarPickerKind>;
template class ProfilePickerViewOf<BadgePickerKind>;
template class ProfilePickerViewOf<TitlePickerKind>;

void AvatarPickerView::Describe(TypeBuilder<AvatarPickerView>& type) {
    type.Method<&AvatarPickerView::OnAvatarGridCellShown>("OnAvatarGridCellShown");
}

void BadgePickerView::Describe(TypeBuilder<BadgePickerView>& type) {
    type.Method<&BadgePickerView::OnBadgeGridCellShown>("OnBadgeGridCellShown");
}

void TitleSelectorView::Describe(TypeBuilder<TitleSelectorView>& type) {
    type.Method<&TitleSelectorView::OnTitleGridCellShown>("OnTitleGridCellShown");
}

} // namespace Quill::FW2
