#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

#include <vector>

namespace Quill::Engine {
class CanvasGroup;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class AsyncObjectLoaders;
class LevelProgressGroup;
class ProfileUIView;

/// The window that the profile's level opens: the player's level, the bar of experience towards the next one, and
/// the rewards of the next level, each icon with its quantity beside it when it is more than one.
class LevelDetailsView final : public UICanvasView, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<LevelDetailsView>& type);

    void SetOptionsData(const Handle<SceneObject>& parent, const Handle<IUIResolver>& resolver,
                        const Handle<ProfileUIView>& profileController);
    /// Replaces what it followed. Every rewards value rebuilds the row from the save, whatever it carries.
    void SetObservables(const Observable<int>& onLevelUp, const Observable<int>& onCurrentXPChanged,
                        const Observable<int>& onRequiredXPChanged, const Observable<RewardList>& onLevelRewardChanged);
    void Dispose();
    /// Resolves the click a frame later, then destroys the window.
    void ResolveClicks(const Ref<UIButtonClickEvent>& e);
    void SetFrameScaleTo0();

    const std::vector<Handle<SceneObject>>& RewardObjects() const { return _rewardObjects; }

    void OnPresent(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) override;

private:
    void OnAwake() override;
    void OnDestroy() override;
    void RebuildRewardRow();
    Task<> LoadAssetReference(AssetReference asset, Ref<IRewardDefinition> reward);

    Handle<LevelProgressGroup> _levelProgressBar;
    Handle<Text> _currentLevel;
    Handle<SceneObject> _rewardParent;
    Handle<Text> _rewardAmountText;
    Handle<CanvasGroup> _canvasGroup;
    Handle<AsyncObjectLoaders> _loader;
    std::vector<Handle<SceneObject>> _rewardObjects;
    Subscription _onCurrentXPChanged;
    Subscription _onRequiredXPChanged;
    Subscription _onLevelUp;
    Subscription _onLevelReward;
    Handle<IUIResolver> _resolver;
    Ref<UIButtonClickEvent> _resolvableEvent;
    Handle<SceneObject> _parent;
    Handle<SceneObject> _obj;
};

} // namespace Quill::FW2
