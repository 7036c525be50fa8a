#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::Engine {
class FeedbackPlayer;
class LocalizedText;
class Text;
} // namespace Quill::Engine

namespace Quill::Trellis {
class UIButtonClickEvent;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class CardItemContainerView;
class ResourceAnimator;
class ResourceIndicator;

/// One day of the login calendar: its number, the amount of its first reward and its icon, and a mark once claimed. The
/// larger card of the day that can be claimed also flies the reward's icons. The card's icon root and show and hide
/// effects are those of the card view on the same object.
class DailyLoginRewardsCardItemContainerView final : public BaseBehaviour {
public:
    static constexpr std::string_view DAY_NUMBER = "DAY_NUMBER";
    static constexpr std::string_view MINUTE_VALUE = "MINUTE_NUMBER";

    static void Describe(TypeBuilder<DailyLoginRewardsCardItemContainerView>& type);

    void DayUpdate(int currentDay);
    void CheckConfig(const Ref<IRewardDefinition>& reward);
    void UpdateValues(int value, bool areMinutes);
    void UpdateVariantValues(int value);
    void ToggleMinutes(int minuteCount, bool areMinutes);
    void AssignDailyRewardConfig(const Ref<IRewardConfig>& config, bool isVariant);
    void PopClaim();
    void SpawnFliers(int value);
    void AssignStartAnimateValueListener(const Action<float>& action);
    void ClosePopUp(const Action<Handle<SceneObject>>& action);
    void AssignOnFirstResourceReach(const Action<Handle<SceneObject>>& action);

    bool IsClaimed() const;
    const std::string& AnimatorKey() const { return _animatorKey; }

private:
    void OnAwake() override;

    Handle<CardItemContainerView> _card;
    Handle<LocalizedText> _minuteValue;
    Handle<LocalizedText> _dayCounter;
    Handle<Text> _rewardValue;
    /// What the day gives, named, so that a number or a picture is never all that a player has to go on.
    Handle<Text> _rewardName;
    Handle<SceneObject> _claimOverlay;
    Handle<FeedbackPlayer> _popMMF;
    Handle<ResourceAnimator> _resourceAnimator;
    std::string _animatorKey;
};

/// Makes the day cards of the login calendar and the larger card of the day to claim, and plays their claim feedback.
class DailyRewardsContainer final : public BaseBehaviour, public virtual IUIResolver {
public:
    static constexpr std::string_view ComponentsGroupLabel = "Components";
    static constexpr std::string_view DataGroupLabel = "Data";

    static void Describe(TypeBuilder<DailyRewardsContainer>& type);

    using Card = DailyLoginRewardsCardItemContainerView;

    Task<> Initialize(Ref<IRewardDefinition> reward, int dayCount, bool isVariant);
    Task<> InstantiateItem(Ref<IRewardDefinition> reward, AssetReference templateReference, int dayCount);
    Task<> InstantiateVariant(Ref<IRewardDefinition> reward, AssetReference templateReference);
    void PopClaim(int index, int value, bool skipSpawnFlier);
    void PopClaimPast(int index);
    void AssignCurrentIndicator(const Handle<ResourceIndicator>& indicator);
    void FeedbackWrapper(const Handle<SceneObject>& icon);
    void OnStartAnimateValue(float /*duration*/) {}
    void OnFirstResourceReached(const Handle<SceneObject>& /*icon*/) {}
    const Handle<Card>& GetCurrentRewardsCardItemContainer() const { return _currentRewardContainer; }
    Handle<Transform> DailyRewardVariantTransform() const;
    void ClosePopUp(const Ref<UIButtonClickEvent>& click);

    /// By day, from the first; a day whose card is not made yet is empty.
    const std::vector<Handle<Card>>& DayCards() const { return _dailyRewardsContainers; }

private:
    /// The card of a new instance of the template under `parent`; nothing when the load fails, the instance has no
    /// card, or this container has gone meanwhile.
    Task<Handle<Card>> LoadCard(AssetReference templateReference, Handle<SceneObject> parent);

    std::vector<Handle<Card>> _dailyRewardsContainers;
    Handle<Card> _currentRewardContainer;
    Handle<SceneObject> _dailyRewardVariantTransform;
    AssetReference _dailyRewardsTemplate;
    AssetReference _dailyRewardVariant;
    Handle<FeedbackPlayer> _loginMMFPlayer;
    Handle<ResourceIndicator> _currentActiveIndicator;
};

} // namespace Quill::FW2
