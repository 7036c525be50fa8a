#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Function.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Profile/Pickers/ProfilePickerKinds.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Cells/UIGridSectionLayoutController.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

namespace Quill::Engine {
class CanvasGroup;
} // namespace Quill::Engine

namespace Quill::FW2 {

class AsyncObjectLoaders;
class ProfileUIView;

/// A window in which the player chooses the avatar, badge or title that the profile shows: every item of its kind in
/// one grid, owned ones first. Tapping an owned item equips it at once, in the save in memory; the profile saves as
/// it closes. Tapping a locked one only toggles its tooltip.
///
/// The profile's spawn handler makes it and hands it the profile and the provider; until then its list stays
/// inactive, since the list's cells need the provider.
template <class Kind>
class ProfilePickerViewOf : public UICanvasView, public virtual IUIResolver {
public:
    using Provider = typename Kind::Provider;
    using DataSource = typename Kind::DataSource;

    static void Describe(TypeBuilder<ProfilePickerViewOf>& type);

    void SetOptionsData(const Handle<SceneObject>& parent, const Handle<IUIResolver>& resolver,
                        const Handle<ProfileUIView>& profileController, const Handle<Provider>& provider,
                        Action<> closeCallback);
    /// Registers the resolver on the cell's button and listens to its clicks, once per button.
    void OnGridCellShown(const UIGridLayoutEvent& e);
    void OnGridCellHidden(const UIGridLayoutEvent& e);
    void OnItemCellSelected(const Ref<UIButtonClickEvent>& e);
    void ResolveClicks(const Ref<UIButtonClickEvent>& e);
    /// Resolves the click a frame later, then destroys the window.
    void ResolveClicksOnClose(const Ref<UIButtonClickEvent>& e);
    void SetFrameScaleTo0();

    void OnDismiss(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) override;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    /// Follows the item that the profile says is about to be replaced, to give its cell the unlocked look.
    void SubscribeItemChange();

private:
    void RunCloseCallback();

    Handle<DataSource> _dataSource;
    Handle<SceneObject> _scrollerObject;
    Handle<CanvasGroup> _canvasGroup;
    Handle<AsyncObjectLoaders> _loader;
    Handle<IUIResolver> _resolver;
    Ref<UIButtonClickEvent> _resolvableEvent;
    Handle<SceneObject> _parent;
    Handle<Provider> _provider;
    Handle<ProfileUIView> _profileUIView;
    Subscription _onItemChanged;
    OrderedMap<Handle<UIButton>, Subscription> _onClickListeners;
    Ref<IPlayerSaveData> _playerSave;
    Action<> _closeCallback;
};

/// The window in which the player chooses the profile's avatar.
class AvatarPickerView final : public ProfilePickerViewOf<AvatarPickerKind> {
public:
    static void Describe(TypeBuilder<AvatarPickerView>& type);

    void OnAvatarGridCellShown(const UIGridLayoutEvent& e) { OnGridCellShown(e); }
    void OnAvatarCellSelected(const Ref<UIButtonClickEvent>& e) { OnItemCellSelected(e); }
    void SubscribeAvatarChange() { SubscribeItemChange(); }
};

/// The window in which the player chooses the profile's badge.
class BadgePickerView final : public ProfilePickerViewOf<BadgePickerKind> {
public:
    static void Describe(TypeBuilder<BadgePickerView>& type);

    void OnBadgeGridCellShown(const UIGridLayoutEvent& e) { OnGridCellShown(e); }
    void OnBadgeCellSelected(const Ref<UIButtonClickEvent>& e) { OnItemCellSelected(e); }
    void SubscribeBadgeChange() { SubscribeItemChange(); }
};

/// The window in which the player chooses the title under the name.
class TitleSelectorView final : public ProfilePickerViewOf<TitlePickerKind> {
public:
    static void Describe(TypeBuilder<TitleSelectorView>& type);

    void OnTitleGridCellShown(const UIGridLayoutEvent& e) { OnGridCellShown(e); }
    void OnTitleCellSelected(const Ref<UIButtonClickEvent>& e) { OnItemCellSelected(e); }
    void SubscribeTitleChange() { SubscribeItemChange(); }
};

} // namespace Quill::FW2
