#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/AppServices/GameSessionCache.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Rules/RewardUtility.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::Engine {
class CanvasGroup;
class FeedbackPlayer;
class GridLayoutGroup;
class Sprite;
class Text;
} // namespace Quill::Engine

namespace Quill::Trellis {
class UIButtonClickEvent;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class ResourceAnimator;
class ResourceIndicator;

/// How far the token picker widens the burst of flying tokens.
enum class RewardPopUpTokenBurstSize { Default = 0, OverlayBurst = 146 };
QUILL_ENUM(RewardPopUpTokenBurstSize, Default, OverlayBurst);

/// The window that shows what the player was just granted. Before the list, it opens the chests waiting in the
/// inventory one at a time, claiming what is in them, and hands out the friendship tokens held: it converts them when
/// every patron is at the highest level, and otherwise lets the player give them to one patron. It opens over a screen
/// with a canvas of its own, like the game's other additive windows, and closes by its navigation stack.
class RewardPopup final : public UICanvasView, public virtual IUIResolver {
public:
    static constexpr std::string_view ComponentsGroupLabel = "Components";
    static constexpr std::string_view ResourceFlyer = "Resource Flyers";
    static constexpr std::string_view EventsGroupLabel = "Events";

    static void Describe(TypeBuilder<RewardPopup>& type);

    using Click = Ref<UIButtonClickEvent>;

    /// True while the popup stays open on a chest, the tokens or the list; false once it has closed itself. The
    /// rewards must have been claimed already; `rewardIconParent`, if given, is where the icons fly from.
    bool InitializePresentRewards(RewardAmounts rewards, const IAcquisitionChannel* channel,
                                  const Handle<Transform>& rewardIconParent, bool showSingle);
    void PrepareDuplicatePatrons(const std::vector<std::string>& duplicatePatronKeys);
    void SetSeasonAndChapterDefinitions(const std::string& season, const std::string& chapter);
    Observable<Handle<RewardPopup>> OnRewardsClaimedAsObservable() const { return _onRewardsClaimed; }

    void OnTapOpenChest(const Click& click);
    void OnOpenPatronSelectionUI(const Click& click);
    void OnCloseRewards(const Click& click);
    /// Reveals what the chest held, one reward after another, and then goes on to what follows.
    Task<> OnTapStartUnpack(Click click);
    void ResolveClicks(const Click& click);

    const std::vector<Handle<SceneObject>>& AddedRewards() const { return _addedRewards; }
    const RewardAmounts& CurrentChestRewards() const { return _currentChestRewards; }
    const Handle<SceneObject>& PatronTokenPopup() const { return _patronTokenPopup; }

private:
    void OnDisable() override;
    void OnDestroy() override;

    Ref<IPlayerSaveData> PlayerSaveData();
    Ref<IGameConfig> GameConfig();

    bool TryInitializeUnpackables(const IAcquisitionChannel* channel, RewardAmounts& converted);
    bool TryClaimChest(const Ref<IUnpackableAssetData>& chest);
    void InitializePresentChest(const Ref<IUnpackableAssetData>& chest);
    Task<> SetChestAssets(Ref<ChestConfig> chestConfig);
    Task<> OpenChest();
    /// A reward as the list shows it: a maxed duplicate patron shows what it was converted to.
    struct ListedReward {
        Ref<IRewardable> reward;
        float amount = 0.0f;
        bool isDuplicate = false;
    };
    /// The counter that a reward's icons fly to, and where it counts up from.
    struct HudTarget {
        Handle<ResourceIndicator> indicator;
        /// None for a counter that is only shown, such as the player's.
        std::optional<int> before;
        std::string animatorKey;
        /// Party vouchers tell the animator how many icons to fly.
        bool animatesAmount = false;
    };

    Task<> PresentRewardsList(RewardAmounts rewards, Click click);
    void ShowListLayout();
    ListedReward ListedRewardOf(const Ref<IRewardable>& reward, float amount);
    Task<> MakeRewardFrames(RewardAmounts rewards);
    Task<> PlayFrameIntros();
    Task<> OpenPatronSelection(Click click);
    void HoldHudBeforeRewards(RewardAmounts granted);
    /// Shows the popup's own counters of what it grants, and hides the others.
    void ShowOwnCountersOf(const RewardAmounts& granted);
    bool RewardDefinitionChecker(const Ref<IRewardable>& reward, float amount, bool showSingle);
    HudTarget HudTargetOf(const Ref<IRewardable>& reward, int added);
    static HudTarget CountingUp(const Handle<ResourceIndicator>& indicator, const Ref<CountableResourceData>& record,
                                int added, std::string animatorKey);
    HudTarget ManaTarget(const std::string& key, int added);
    HudTarget VoucherTarget(const std::string& key);
    void PrepareHud(const HudTarget& target, int added, bool showSingle);
    void ArmFirstReach(const std::string& animatorKey, const Handle<ResourceIndicator>& indicator);
    Ref<IChapterSaveData> ChapterRecord();
    void ResolveNextFrame(const Click& click);
    void ClearRewardFrames();
    void DestroyTokenPicker();
    void TryPop(const Action<>& completion);
    void FinishClosing();

    static void PlayFeedback(const Handle<FeedbackPlayer>& player);
    static void SetCanvasGroup(const Handle<CanvasGroup>& group, float alpha, bool interactable);
    static int ToWhole(float amount);
    /// Chests, packs and friendship tokens are opened before the list, never listed.
    static void RemovePacks(RewardAmounts& rewards);

    GameSessionCache _session;
    std::string _seasonKey;
    std::string _chapterKey;
    Handle<CanvasGroup> _canvasGroup;
    Handle<FeedbackPlayer> _animFadeOut;
    AssetReference _rewardFrameAsset;
    AssetReference _patronTokenAsset;
    Handle<SceneObject> _topGroup;
    Handle<GridLayoutGroup> _gridLayout;
    Handle<SceneObject> _confirmButton;
    Handle<SceneObject> _tapToContinueText;
    Handle<SceneObject> _remainingRewardsText;
    Handle<SceneObject> _tapContinueButton;
    Handle<Text> _remainingRewardsCount;
    Handle<SceneObject> _chestGroup;
    Handle<SceneObject> _textTap;
    Handle<Transform> _chestParent;
    Ref<Sprite> _chestSpriteClosed;
    Ref<Sprite> _chestSpriteOpen;
    Handle<FeedbackPlayer> _animLower;
    Handle<Transform> _listAnimParent;
    Handle<Transform> _posButton;
    Handle<Transform> _posList;
    Handle<FeedbackPlayer> _animOutroChest;
    Handle<FeedbackPlayer> _animOutroList;
    Handle<SceneObject> _giveTokensGroup;
    Handle<FeedbackPlayer> _animFadeOutGiveTokens;
    Handle<CanvasGroup> _resolvableCanvasGroup;
    Handle<CanvasGroup> _rewardCanvasGroup;
    RewardPopUpTokenBurstSize _tokenBurstSize = RewardPopUpTokenBurstSize::Default;
    Handle<ResourceIndicator> _gemResourceIndicator;
    Handle<ResourceIndicator> _prestigeResourceIndicator;
    Handle<ResourceIndicator> _appetizerResourceIndicator;
    Handle<ResourceIndicator> _infiniteManaResourceIndicator;
    Handle<ResourceIndicator> _manaResourceIndicator;
    // Each voucher counter is bound to its voucher by its resource key.
    Handle<ResourceIndicator> _voucherPotluckIndicator;
    Handle<ResourceIndicator> _voucherShindigIndicator;
    Handle<ResourceIndicator> _voucherBanquetIndicator;
    Handle<ResourceIndicator> _voucherGalaIndicator;
    Handle<ResourceIndicator> _playerAvatarHUD;
    Handle<ResourceAnimator> _resourceAnimator;
    Handle<SceneObject> _venueProgressBar;
    Event<Handle<RewardPopup>> _onRewardsClaimed;
    Event<> _onChestTapped;
    Event<> _onShowingChestRewards;
    Event<> _onChestRewardsShown;
    Event<> _onChestShowResource;
    Event<> _onChestShowPatron;

    Handle<SceneObject> _addedChestAsset;
    std::vector<Handle<SceneObject>> _addedRewards;
    const IAcquisitionChannel* _currentChannel = nullptr;
    RewardAmounts _currentChestRewards;
    std::vector<std::string> _duplicatePatronKeys;
    Handle<SceneObject> _patronTokenPopup;
    Function<bool()> _onFinishDelegate;
    OrderedMap<std::string, Subscription> _firstReachListeners;
    bool _fromChest = false;
    bool _didOpenChest = false;
    /// Set while a chest's rewards are being revealed.
    bool _isUnpacking = false;
    bool _isClosing = false;
};

} // namespace Quill::FW2
