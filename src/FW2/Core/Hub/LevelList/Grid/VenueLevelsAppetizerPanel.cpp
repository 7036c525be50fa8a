/*
 * Keeps the appetizer amount and icon of a panel in step with two observables and switches the
 * panel between its locked and unlocked look. SetObservables subscribes to both: amounts go
 * straight into the text, while a new icon starts an asynchronous load that fills two places one
 * after the other. The locked state is separate from both streams and changes only through
 * LockAppetizers and UnlockAppetizers.
 */
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsAppetizerPanel.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/Tooltips/TooltipSource.h"
#include "FW2/Core/Widgets/Visibility.h"
#include "Trellis/Core/ReleaseOnDestroy.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueLevelsAppetizerPanel, VenueLevelsPanel);

void VenueLevelsAppetizerPanel::Describe(TypeBuilder<VenueLevelsAppetizerPanel>& type) {
    type.Field<&VenueLevelsAppetizerPanel::_appetizerAmountText>("appetizerAmountText")
        .Field<&VenueLevelsAppetizerPanel::_appetizerIconRoot>("appetizerIconRoot")
        .Field<&VenueLevelsAppetizerPanel::_appetizerIndicatorIconRoot>("appetizerIndicatorIconRoot")
        .Field<&VenueLevelsAppetizerPanel::_plusIcon>("plusIcon")
        .Field<&VenueLevelsAppetizerPanel::_appetizerLockedIcon>("appetizerLockedIcon")
        .Field<&VenueLevelsAppetizerPanel::_lockIcon>("lockIcon")
        .Field<&VenueLevelsAppetizerPanel::_tooltipSource>("tooltipSource")
        .Field<&VenueLevelsAppetizerPanel::_tooltipText>("tooltipText")
        .Method<&VenueLevelsAppetizerPanel::UnlockAppetizers>("UnlockAppetizers")
        .Method<&VenueLevelsAppetizerPanel::LockAppetizers>("LockAppetizers")
        .Method<&VenueLevelsAppetizerPanel::OnClick>("OnClick");
}

void VenueLevelsAppetizerPanel::SetObservables(const Observable<int>& appetizerAmountChanged,
                                               const Observable<AssetReference>& appetizerIconChanged) {
    // Earlier subscriptions go first, so that calling this again does not handle each change
    // twice.
    DisposeListeners();
    _onAppetizerAmountChanged =
        appetizerAmountChanged.Subscribe(this, &VenueLevelsAppetizerPanel::UpdateAppetizerAmount);
    // The handler does not wait for the icon task; the load goes on by itself after the handler
    // returns.
    _onChapterAppetizerIconChanged = appetizerIconChanged.Subscribe(
        this, [this](const AssetReference& icon) { static_cast<void>(UpdateChapterAppetizerIcon(icon)); });
}

void VenueLevelsAppetizerPanel::DisposeListeners() {
    _onAppetizerAmountChanged.Dispose();
    _onChapterAppetizerIconChanged.Dispose();
}

void VenueLevelsAppetizerPanel::UpdateAppetizerAmount(int amount) {
    if (_appetizerAmountText) {
        _appetizerAmountText->SetText(AmountText::Figure(amount));
    }
}

// Only adds a new copy; destroying the former one is up to the caller. The reference and root are
// taken by value because the coroutine can outlive the caller's arguments.
Task<Handle<SceneObject>> VenueLevelsAppetizerPanel::SpawnIcon(AssetReference reference, Handle<SceneObject> root) {
    const AssetOperationOf<SceneObject> loading = reference.InstantiateAsync({.parent = root});
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    co_return co_await loading;
}

Task<> VenueLevelsAppetizerPanel::UpdateChapterAppetizerIcon(AssetReference reference) {
    // An unset reference keeps both present icons.
    if (!reference.IsSet()) {
        co_return;
    }
    // The old icon goes before the load starts, so its place is empty until the new one arrives.
    // The indicator icon keeps its old copy until this first load is done.
    Destroy(_spawnedIcon);
    const Handle<SceneObject> icon = co_await SpawnIcon(reference, _appetizerIconRoot);
    // The panel may have been destroyed during the wait. The new icon is then destroyed instead of
    // being stored, and the same test follows the second load.
    if (!IsAlive()) {
        Destroy(icon);
        co_return;
    }
    _spawnedIcon = icon;
    Destroy(_appetizerIndicatorIcon);
    const Handle<SceneObject> indicatorIcon = co_await SpawnIcon(reference, _appetizerIndicatorIconRoot);
    if (!IsAlive()) {
        Destroy(indicatorIcon);
        co_return;
    }
    _appetizerIndicatorIcon = indicatorIcon;
}

void VenueLevelsAppetizerPanel::UnlockAppetizers() {
    _locked = false;
    SetShown(_appetizerAmountText, true);
    // The icon root is shown in both states, so locking hides only the amount and the plus sign
    // and adds the lock.
    SetShown(_appetizerIconRoot, true);
    SetShown(_plusIcon, true);
    SetShown(_lockIcon, false);
}

void VenueLevelsAppetizerPanel::LockAppetizers() {
    _locked = true;
    SetShown(_appetizerAmountText, false);
    SetShown(_plusIcon, false);
    SetShown(_appetizerIconRoot, true);
    SetShown(_lockIcon, true);
}

void VenueLevelsAppetizerPanel::OnClick(const Ref<UIButtonClickEvent>& /*click*/) {
    if (_locked) {
        Log::Info("appetizers are Locked");
    }
}

} // namespace Quill::FW2
