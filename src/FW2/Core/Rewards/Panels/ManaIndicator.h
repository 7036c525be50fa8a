#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/Core/Time/TimeSpan.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quill::Engine {
class CanvasGroup;
class FeedbackPlayer;
class Text;
} // namespace Quill::Engine

namespace Quill::Trellis {
class AsyncRuntimeAssetLoader;
class UIButtonClickEvent;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class ManaTypeChecker;
class ResourceAnimator;

/// The player's mana on the level list and the worker screen: the count, the time to the next refill, or while
/// infinite mana runs, the time it has left. A tap asks for the buy-mana popup.
class ManaIndicator final : public BaseBehaviour, public virtual IUIResolver {
public:
    static constexpr std::string_view ManaRefillTriggerKey = "mana_refill";
    static constexpr std::string_view InfiniteManaTriggerKey = "infinite_mana";
    static constexpr float RefillStepSeconds = 0.2f;

    static void Describe(TypeBuilder<ManaIndicator>& type);

    using Click = Ref<UIButtonClickEvent>;

    /// The parent and the season are not needed: the mana shown is that of the last visited season.
    void SetOptionsData(const Handle<Transform>& parent, const Handle<IUIResolver>& resolver,
                        const Ref<ISeasonDefinition>& season, const Ref<IChapterDefinition>& chapter);
    void OnChapterChange(const Ref<ISeasonDefinition>& season, const Ref<IChapterDefinition>& chapter);
    void OnManaUpdated();
    void UpdateManaAmountText();
    void SubscribeToManaPropertyChanged();
    void InitializeManaRefillTimerDisplay();
    void UpdateManaRefillTimerDisplay(TimeSpan remaining);
    /// With `addTime`, the countdown starts again towards an end that may have moved.
    void ActivateInfiniteManaTrigger(bool addTime);
    void ToggleInfiniteMana(bool on);
    void UpdateInfiniteMana(TimeSpan remaining);
    /// After a purchase: counts up from `currentMana` to `targetMana` and flies the difference in.
    void SpawnFlyer(int currentMana, int targetMana);

    void OnManaIndicatorClicked(const Click& click);
    void ResolveClicks(const Click& click);

    void SetManaResourceAnimator(const Handle<ResourceAnimator>& animator) { _manaResourceAnimator = animator; }
    void SetBuyManaPopupHandlerKey(const std::string& key) { _buyManaPopupHandlerKey = key; }
    void SetSpawnHandle(const Handle<Object>& handle) { _spawnHandle = handle; }
    void PlayExitAnim();
    void ReleaseSpawnHandler();

    const Ref<IChapterDefinition>& ChapterDefinition() const { return _chapterDefinition; }
    const Ref<ManaTypeChecker>& ManaChecker() const { return _manaChecker; }
    bool IsInfiniteManaCountingDown() const { return _infManaCountdownCoroutine.IsRunning(); }
    bool IsRefillCountingDown() const { return _refillCountdown.IsRunning(); }

    /// "4:07" below an hour, "1:05:07" from one on.
    static std::string InfiniteManaText(TimeSpan remaining);

private:
    /// The count as the pill writes it.
    std::string ManaCountText(int mana) const;
    void OnAwake() override;
    void OnDisable() override;
    void OnDestroy() override;

    Routine ManaRefillCountdown();
    Routine InfiniteManaCountdown(DateTime endTimeUTC);
    void StartRefillCountdown();
    void StartInfiniteCountdown(DateTime endTimeUTC);
    /// A chest's mana is in the save as soon as the chest is shown, waiting for its tap: the count shows it once the
    /// chest is opened.
    void HoldForChest(const IOnChestOpened& signal);
    void ShowChestsMana(const IOnChestRewardsUnpacked& signal);

    LocalizedString _refillTimeLocalizedString;
    Handle<Text> _manaCountText;
    Handle<SceneObject> _refillTimeBG;
    Handle<Text> _refillTimeText;
    Handle<Text> _infiniteManaText;
    Handle<SceneObject> _infiniteManaIcon;
    std::vector<Handle<AsyncRuntimeAssetLoader>> _loader;
    Handle<CanvasGroup> _canvasGroup;
    Handle<FeedbackPlayer> _exitAnim;
    Handle<FeedbackPlayer> _updateResourceAmountAnimation;

    Ref<IChapterDefinition> _chapterDefinition;
    Ref<ManaTypeChecker> _manaChecker;
    Handle<IUIResolver> _resolver;
    Click _resolvableEvent;
    RoutineHandle _infManaCountdownCoroutine;
    RoutineHandle _refillCountdown;
    std::string _buyManaPopupHandlerKey;
    OrderedMap<std::string, std::string> _refillTimerArgumentsDict;
    Ref<ManaRefillTriggerConfig> _manaRefillTriggerConfig;
    /// The refill's threshold while the count is the universal mana's, which shows it beside the count.
    std::optional<int> _shownThreshold;
    Ref<ManaRefillTriggerData> _manaRefillTriggerData;
    Handle<ResourceAnimator> _manaResourceAnimator;
    bool _manaRefillInitialized = false;
    Subscription _manaDisposable;
    Subscription _chestOpened;
    Subscription _chestUnpacked;
    bool _isHeldForChest = false;
    Handle<Object> _spawnHandle;
};

} // namespace Quill::FW2
