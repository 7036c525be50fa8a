/*
 * Redraws a list cell's widgets from the rank binding it currently holds. SetCell, OnShow and a
 * claim all end in RefreshState, which does nothing until a cell with data is set. Texts, frames
 * and emblem are set at once, while the icon comes from an asynchronous load that can finish after
 * the container has moved on to another rank. Since one container can serve several ranks in turn,
 * the drawing steps also reset what the previous rank may have left behind.
 */
#include "FW2/Core/Hub/Panels/VenueProgress/VenueProgressCellContainer.h"

#include "Engine/Core/Enum.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Data/ContentContracts.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Hub/Panels/VenueProgress/VenueProgressDataSource.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/Tooltips/TooltipSource.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "FW2/Core/Widgets/Visibility.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueProgressCellContainer, UICellContainer);

using Constants::RewardClaimability;

namespace {

// The result is a key into the binding's sprite map, the same map in which ShowRank looks up the
// emblem.
std::string FrameSpriteName(RewardClaimability claimability) {
    switch (claimability) {
    case RewardClaimability::Claimed:
        return "done";
    case RewardClaimability::Claimable:
        return "claim";
    case RewardClaimability::Unclaimable:
        return "reward";
    }
    // Reached only by a value outside the enumerators, which is then drawn like a rank still to be
    // reached.
    return "reward";
}

} // namespace

void VenueProgressCellContainer::Describe(TypeBuilder<VenueProgressCellContainer>& type) {
    using Self = VenueProgressCellContainer;
    type.Field<&Self::_rewardName>("rewardName")
        .Field<&Self::_rewardNumber>("rewardNumber")
        .Field<&Self::_furtherRewards>("furtherRewards")
        .Field<&Self::_furtherRewardsFlag>("furtherRewardsFlag")
        .Field<&Self::_rankString>("rankString")
        .Field<&Self::_layout>("layout")
        .Field<&Self::_fame>("fame")
        .Field<&Self::_rewardFrame>("rewardFrame")
        .Field<&Self::_rewardIconParent>("rewardIconParent")
        .Field<&Self::_claimed>("claimed")
        .Field<&Self::_frame>("frame")
        .Field<&Self::_rank>("rank")
        .Field<&Self::_tooltip>("tooltip")
        .Field<&Self::_rewardTooltip>("rewardTooltip")
        .Field<&Self::_patronBackground>("patronBackground")
        .Field<&Self::_claimHint>("claimHint")
        .Field<&Self::_onShow>("onShow")
        .Field<&Self::_onClaimRewards>("onClaimRewards")
        .Method<&Self::OnClickReward>("OnClickReward")
        .Method<&Self::ShowTooltip>("ShowTooltip");
}

Handle<IUICell> VenueProgressCellContainer::Cell() const {
    return _cell;
}

// A null handle or a cell of another kind leaves _cell null. The widgets then keep their last
// drawing, because RefreshState runs only for a rank cell.
void VenueProgressCellContainer::SetCell(const Handle<IUICell>& cell) {
    _cell = cell ? cell.Cast<VenueProgressCell>() : nullptr;
    if (_cell) {
        RefreshState();
    }
}

std::string VenueProgressCellContainer::ReuseIdentifier() const {
    return VenueProgressCell::ReuseIdentifier;
}

void VenueProgressCellContainer::OnShow() {
    GetObject()->SetActive(true);
    _onShow.Raise();
    RefreshState();
}

void VenueProgressCellContainer::OnHide() {
    GetObject()->SetActive(false);
}

void VenueProgressCellContainer::PrepareForReuse() {
    CleanIcons();
}

// Unlike PrepareForReuse, this also drops the cell. An icon load still under way then finds no
// matching binding when it ends and creates nothing.
void VenueProgressCellContainer::PrepareForCache() {
    _cell = nullptr;
    CleanIcons();
    if (_tooltip) {
        _tooltip->RemoveTooltip();
    }
}

void VenueProgressCellContainer::RefreshState() {
    if (!_cell || !_cell->Data()) {
        return;
    }
    const Ref<VenueProgressBinding> binding = _cell->Data();
    SetShown(_patronBackground, false);
    ShowRewardTexts(*binding);
    ShowClaimability(*binding);
    // Not awaited: the steps below go on without the loaded icon, which RefreshIcon puts in place
    // by itself later.
    RefreshIcon();
    if (binding->IsPatron()) {
        SetShown(_patronBackground, true);
    }
    ShowRank(*binding);
    // Comes after the texts and the emblem, since their new contents and sizes are what the layout
    // has to measure.
    if (_layout) {
        Layout::Rebuild(_layout);
    }
}

// Exactly one of the two reward labels ends up shown: the number for countable rewards, the name
// for the others. The name label receives the text in both cases, but stays hidden while the
// number is shown.
void VenueProgressCellContainer::ShowRewardTexts(const VenueProgressBinding& binding) {
    SetShown(_rewardName, false);
    SetShown(_rewardNumber, false);
    const std::string display = binding.RankRewardsDisplay();
    if (binding.IsFirstRewardANumber()) {
        SetShown(_rewardNumber, true);
        if (_rewardNumber) {
            _rewardNumber->SetText(display);
        }
    } else {
        SetShown(_rewardName, true);
    }
    if (_rewardName) {
        _rewardName->SetText(display);
    }
    const std::string further = binding.FurtherRewardsDisplay();
    SetShown(_furtherRewardsFlag, !further.empty());
    if (_furtherRewards) {
        _furtherRewards->SetText(further);
    }
    if (_rankString) {
        _rankString->SetText(binding.RankRomanNum());
    }
    if (_rewardTooltip) {
        _rewardTooltip->SetText(binding.RankRewardsTooltip());
    }
    if (_fame) {
        _fame->SetText(AmountText::WithIcon(VenueFame().Get(), AmountText::Figure(binding.Fame())));
    }
}

// Gives null as soon as one link is missing: no last visited chapter, no config, or no fame in it.
Ref<IHasTMPAsset> VenueProgressCellContainer::VenueFame() {
    Ref<IChapterDefinition> chapter;
    if (!GameSessionUtility::GetLastVisitedChapterDefinition(chapter) || !chapter->Config() ||
        !chapter->Config()->Fame()) {
        return nullptr;
    }
    return chapter->Config()->Fame()->Config().As<IHasTMPAsset>();
}

void VenueProgressCellContainer::ShowClaimability(const VenueProgressBinding& binding) {
    const RewardClaimability claimability = binding.Claimability();
    SetShown(_claimed, claimability == RewardClaimability::Claimed);
    SetShown(_claimHint, claimability == RewardClaimability::Claimable);
    // The scale is written for the other states too, so a container that last showed a claimable
    // rank at 1.226415 returns to 1 for its next one.
    if (_rewardFrame) {
        _rewardFrame->SetLocalScale(Vec3(claimability == RewardClaimability::Claimable ? ClaimableFrameScale : 1.0f));
    }
    if (_frame) {
        _frame->SetSprite(binding.GetContainerSprite(FrameSpriteName(claimability)));
    }
}

void VenueProgressCellContainer::ShowRank(const VenueProgressBinding& binding) {
    if (!_rank) {
        return;
    }
    _rank->SetSprite(binding.GetContainerSprite(binding.RankElement()));
    // Without a sprite there is no native size to take, so the emblem keeps its present size.
    if (_rank->Sprite()) {
        _rank->SetNativeSize();
    }
}

// The parent stays hidden while the load runs, so that no stale or half-ready icon is seen. Both
// ways out that leave the container alive show it again, even when no icon was found.
Task<> VenueProgressCellContainer::RefreshIcon() {
    SetShown(_rewardIconParent, false);
    CleanIcons();
    // Kept in a local so that, after the wait, it can be compared with whatever binding the cell
    // holds by then.
    const Ref<VenueProgressBinding> binding = _cell ? _cell->Data() : nullptr;
    if (!binding) {
        SetShown(_rewardIconParent, true);
        co_return;
    }
    const Handle<SceneObject> icon = co_await binding->GetRewardIcon();
    // The container may have been destroyed during the wait, so no member may be touched before
    // this check.
    if (!IsAlive()) {
        co_return;
    }
    // The container may show another rank by now: that rank's own load gives its icon.
    if (icon && _cell && _cell->Data() == binding && _rewardIconParent) {
        // A refresh of the same rank that began while this one loaded may have put its icon there already.
        CleanIcons();
        _icon = Instantiate(icon, {.parent = _rewardIconParent->GetObject()});
        _icon->GetTransform()->SetLocalScale(Vec3(1.0f));
        _icon->GetTransform()->SetLocalPosition(Vec3(0.0f));
        _iconsToDelete.push_back(_icon);
    }
    SetShown(_rewardIconParent, true);
}

// Handles whose object is already gone are skipped, and the list is emptied, so calling this twice
// in a row does no harm. RefreshIcon relies on that.
void VenueProgressCellContainer::CleanIcons() {
    for (const Handle<SceneObject>& icon : _iconsToDelete) {
        if (icon) {
            Destroy(icon);
        }
    }
    _iconsToDelete.clear();
    _icon = nullptr;
}

void VenueProgressCellContainer::OnClickReward(const Ref<UIButtonClickEvent>& click) {
    if (_cell && _cell->Data()) {
        const Ref<VenueProgressBinding> binding = _cell->Data();
        Log::Info(Format("clicked {0} {1} {2}", binding->RankRewardsTooltip(), binding->RankRewardsDisplay(),
                         EnumName(binding->Claimability())));
        if (binding->Claimability() == RewardClaimability::Claimable) {
            ClaimRewards();
        } else {
            ShowTooltip();
        }
    }
    // Started for every click, also when no rank is set and nothing else happened.
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
}

// Does not look at the claimability itself; OnClickReward lets only a claimable rank through to
// here.
void VenueProgressCellContainer::ClaimRewards() {
    if (!_cell || !_cell->Data()) {
        return;
    }
    _onClaimRewards.Raise();
    _cell->Data()->ClaimRewards(_rewardIconParent);
    // The binding was marked claimed just above, so this redraw shows the tick, hides the hint and
    // sets the frame back to scale 1.
    RefreshState();
}

void VenueProgressCellContainer::ShowTooltip() {
    if (_tooltip) {
        _tooltip->ToggleTooltip();
    }
}

} // namespace Quill::FW2
