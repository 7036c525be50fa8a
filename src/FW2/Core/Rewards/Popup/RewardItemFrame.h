#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Economy/ContentRoles.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

namespace Quill::Engine {
class CanvasGroup;
class CanvasSkeleton;
class FeedbackPlayer;
class Text;
} // namespace Quill::Engine

namespace Quill::Trellis {
class UIButton;
class UIButtonClickEvent;
} // namespace Quill::Trellis

namespace Quill::FW2 {

/// One reward in a list of rewards: its icon, its amount or name, and a tooltip, hidden until an intro plays.
class RewardItemFrame final : public BaseBehaviour {
public:
    static constexpr std::string_view ComponentsGroupLabel = "SpawnObject";

    static void Describe(TypeBuilder<RewardItemFrame>& type);

    /// A tap on the frame keeps its view locked until `resolver` has resolved it.
    void Initialize(const Ref<IRewardable>& reward, float amount, const Handle<IUIResolver>& resolver,
                    bool isDuplicatePatronReward);
    void PlayIntroAnimation();
    void PlayIntroChestAnimation();
    void PlaySideAnimation();
    void SetToStatic();
    void ResolveClicks(const Ref<UIButtonClickEvent>& click);

    const Handle<SceneObject>& SpawnedIcon() const { return _spawnObj; }

private:
    Task<> SpawnIcon(AssetReference icon, int spawn);

    Handle<CanvasGroup> _canvasGroup;
    Handle<Text> _rewardName;
    Handle<Text> _rewardNumber;
    Handle<Text> _rewardTooltip;
    Handle<UIButton> _rewardButton;
    Handle<Transform> _rewardIconParent;
    Handle<SceneObject> _patronBackground;
    Handle<SceneObject> _overlay;
    Handle<FeedbackPlayer> _playerIntro;
    Handle<FeedbackPlayer> _playerIntroChest;
    Handle<FeedbackPlayer> _playerSide;
    Event<> _onShowUnmaxedDuplicatePatron;
    Handle<IUIResolver> _resolver;
    Handle<SceneObject> _spawnObj;
    int _latestSpawn = 0;
};

/// The chest that the reward popup shows while it is opened: its skin, its idle shake, the tap that opens it and the
/// bounce with each reward that comes out.
class RewardChestAnimator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<RewardChestAnimator>& type);

    /// A lock chest wears the level list's skin.
    void SetSkin(const std::string& skinName);
    void InitializeLoop();
    void TapSequence(bool hadBackground);
    void Bounce();

private:
    Handle<FeedbackPlayer> _appear;
    Handle<CanvasSkeleton> _skeleton;
};

} // namespace Quill::FW2
