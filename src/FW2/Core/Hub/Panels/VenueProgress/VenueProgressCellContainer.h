#pragma once

#include "Engine/Async/Task.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellContainer.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class Image;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class IHasTMPAsset;

class TooltipSource;
class VenueProgressBinding;
class VenueProgressCell;

/// Draws one rank of the venue progress list: emblem, numeral, threshold, the first reward with its icon, and a
/// frame that says whether the rank is still to be reached, can be claimed or was claimed. A tap on a claimable rank
/// claims it; on any other it toggles the reward's tooltip.
class VenueProgressCellContainer final : public UICellContainer, public virtual IUIResolver {
public:
    static constexpr float ClaimableFrameScale = 1.226415f;

    static void Describe(TypeBuilder<VenueProgressCellContainer>& type);

    Handle<IUICell> Cell() const override;
    /// Takes only a rank cell, and redraws for it.
    void SetCell(const Handle<IUICell>& cell) override;
    void OnShow() override;
    void OnHide() override;
    bool IsReusable() const override { return true; }
    void SetIsReusable(bool /*isReusable*/) override {}
    std::string ReuseIdentifier() const override;
    void SetReuseIdentifier(const std::string& /*reuseIdentifier*/) override {}
    void PrepareForReuse() override;
    void PrepareForCache() override;

    void RefreshState();
    Task<> RefreshIcon();
    void CleanIcons();
    void OnClickReward(const Ref<UIButtonClickEvent>& click);
    void ClaimRewards();
    void ShowTooltip();

    const Handle<SceneObject>& Icon() const { return _icon; }

private:
    /// The rewards as a number or a name, the rank's numeral, the tooltip and the fame.
    void ShowRewardTexts(const VenueProgressBinding& binding);
    /// The tick of a claimed rank, the hint and larger frame of a claimable one, and the frame of either.
    /// The fame of the venue shown, whose icon its thresholds show.
    static Ref<IHasTMPAsset> VenueFame();
    void ShowClaimability(const VenueProgressBinding& binding);
    void ShowRank(const VenueProgressBinding& binding);

    Handle<VenueProgressCell> _cell;
    Handle<Text> _rewardName;
    Handle<Text> _rewardNumber;
    /// What the rank gives beside its first reward, on a flag of its own that is hidden when there is nothing more.
    Handle<Text> _furtherRewards;
    Handle<SceneObject> _furtherRewardsFlag;
    Handle<Text> _rankString;
    Handle<RectTransform> _layout;
    Handle<Text> _fame;
    Handle<RectTransform> _rewardFrame;
    Handle<RectTransform> _rewardIconParent;
    Handle<Image> _claimed;
    Handle<Image> _frame;
    Handle<Image> _rank;
    Handle<TooltipSource> _tooltip;
    Handle<Text> _rewardTooltip;
    Handle<SceneObject> _patronBackground;
    /// Says that a tap claims the rank, shown exactly while it can be claimed.
    Handle<SceneObject> _claimHint;
    Event<> _onShow;
    Event<> _onClaimRewards;
    Handle<SceneObject> _icon;
    std::vector<Handle<SceneObject>> _iconsToDelete;
};

} // namespace Quill::FW2
