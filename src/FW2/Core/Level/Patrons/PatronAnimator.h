#pragma once

#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "SpineExtensions/Controllers/SpineSkeletonController.h"
#include "Vellum/Core/Fwd.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::Engine {
class Renderer;
class SortingGroup;
} // namespace Quill::Engine

namespace Quill::SpineExtensions {
class SkeletonRenderTextureFader;
class SpineSkeletonAnimator;
} // namespace Quill::SpineExtensions

namespace Quill::FW2 {

class PatronBehaviour;
class PatronView;

/// Moves a patron's skeleton by named command groups: a walk, a settle and a change of mood for each mood, and a
/// happy exit. It also decides when a leaving patron may walk off, and draws it behind or in front of the counter.
class PatronAnimator : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PatronAnimator>& type);

    Handle<AnimatedSkeleton> SkeletonAnimation() const;
    void SetBackSortingOrder(int order);
    void SetFrontSortingOrder(int order);

    /// Takes over its patron's exit.
    void OnInstantiated(const Handle<PatronView>& view);
    void OnPhaseChanged(const Handle<PatronView>& view);
    void OnMoodChanged(const Handle<PatronView>& view);
    void OnMoodChanged(Constants::PatronMood previousMood, Constants::PatronMood newMood);
    void OnPhaseChanged(Constants::PatronPhase /*phase*/) {}
    void OnFulfilled(const Handle<PatronView>& view);

    void Walk(const Handle<PatronBehaviour>& patron);
    void WalkTo(const Handle<IVisitorSlot>& slot, Constants::PatronMood mood);
    void SettleAt(const Handle<IVisitorSlot>& slot, Constants::PatronMood mood);
    void OnWalk(Constants::PatronMood mood);
    void OnSettle(Constants::PatronMood mood);
    /// Raises "onStep" and "onStomp" for the skeleton's events of those names.
    void OnFootstepEvent(const SpineExtensions::SpineSkeletonController::OnSpineEventTrackEntryEventInfo& e);

    void Show();
    void Hide();
    // These wait for the skeleton when it is not built yet, and then run in the order they were asked.
    void PerformAnimation(const std::string& animationName);
    void ToggleSeparator(bool enable);
    void SetSkin(const std::string& skinName);

    void SetAlpha(float alpha);
    void FadeIn();
    void FadeOut();

    Observable<Handle<PatronAnimator>> OnStepAsObservable() const { return _onStep; }
    Observable<Handle<PatronAnimator>> OnStompAsObservable() const { return _onStomp; }

protected:
    void OnEnable() override;
    void OnDisable() override { _rebuildSubscription.Clear(); }

private:
    bool HasSkeleton() const;
    void Defer(Action<> request);
    void ReplayDeferred();
    bool OnExitRequested(const Handle<PatronBehaviour>& patron, const Action<>& leave);

    Handle<SpineExtensions::SpineSkeletonController> _skeletonController;
    Handle<SpineExtensions::SpineSkeletonAnimator> _animator;
    Handle<SpineExtensions::SkeletonRenderTextureFader> _fader;
    float _alpha = 1.0f;
    Handle<Engine::Renderer> _backRenderer;
    Handle<Engine::Renderer> _frontRenderer;
    Handle<Engine::SortingGroup> _backSortingGroup;
    Handle<Engine::SortingGroup> _frontSortingGroup;
    Event<Handle<PatronAnimator>> _onStep;
    Event<Handle<PatronAnimator>> _onStomp;
    std::optional<std::vector<Action<>>> _deferredAnimations;
    Subscriptions _rebuildSubscription;
};

} // namespace Quill::FW2
