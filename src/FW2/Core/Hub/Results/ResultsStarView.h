#pragma once

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Async/Routine.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Protocols/IUIView.h"

#include <string>
#include <vector>

namespace Quill::SpineExtensions {
class SpineSkeletonAnimator;
class SpineSkeletonController;
} // namespace Quill::SpineExtensions

namespace Quill::FW2 {

/// One star of a rating on the results screen: its intro as the screen opens, its reveal when it is earned.
class ResultStarAnimation final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ResultStarAnimation>& type);

    float IntroInterval() const { return _introInterval; }
    void SetIntroInterval(float seconds) { _introInterval = seconds; }
    float RevealInterval() const { return _revealInterval; }
    void SetRevealInterval(float seconds) { _revealInterval = seconds; }
    Observable<> OnIntroComplete() const { return _introCompleteSubject; }

    void PlayIntro();
    void PlayPlayReveal();

private:
    Routine WaitForIntro(float seconds);

    Handle<FeedbackPlayer> _starIntro;
    Handle<FeedbackPlayer> _starReveal;
    float _introInterval = 0.0f;
    float _revealInterval = 0.0f;
    Event<> _introCompleteSubject;
};

/// The stars of one rating, and how far apart their intros start.
struct StarAnimationSequence {
    static void Describe(TypeBuilder<StarAnimationSequence>& type);

    std::vector<Handle<ResultStarAnimation>> StarAnimations;
    float AnimationInterval = 0.0f;
};

/// The star skeleton, with what waits for it to be built.
struct Star {
    static void Describe(TypeBuilder<Star>& type);

    bool HasSkeleton() const;

    Handle<SpineExtensions::SpineSkeletonController> SkeletonController;
    Handle<SpineExtensions::SpineSkeletonAnimator> SkeletonAnimator;
    std::vector<Action<>> DeferredActions;
};

/// The star rating of a won level: the stars come in as the results open, and the earned ones light up with the
/// results content.
class ResultsStarView final : public BaseBehaviour, public virtual IUIView {
public:
    static void Describe(TypeBuilder<ResultsStarView>& type);

    Handle<IUIView> Superview() const override { return _superview; }
    UIViewList Subviews() const override { return _subviews; }
    void AddToSuperview(const Handle<IUIView>& superview) override { _superview = superview; }
    void AddSubview(const Handle<IUIView>& subview) override { _subviews.push_back(subview); }

    void SetResults(int numOfStars);
    /// Starts the star intros of the rating.
    void SetInterval();
    /// Performs the command on the star skeleton.
    void Play(const std::string& animationName);

private:
    void OnAwake() override;
    void OnDestroy() override;
    void OnHideWorker();
    void OnHideResultsContent();
    void PlayStarAnimations();
    Routine PlayStarIdle(int numOfStars);
    Routine PlayStarAnimation(int numOfStars, std::string animationName);

    float _interval = 0.4f;
    Star _star;
    std::vector<StarAnimationSequence> _animationSequence;
    std::vector<Handle<FeedbackPlayer>> _starGlow;
    Event<> _onShowWorkers;
    Event<> _onHideWorkers;
    Event<> _onAnimateStars;
    Event<> _onHideContent;
    int _numOfStars = 0;
    Subscriptions _rebuild;
    Subscriptions _hideWorker;
    Subscriptions _hideContent;
    Subscriptions _animateStars;
    Handle<IUIView> _superview;
    UIViewList _subviews;
};

} // namespace Quill::FW2
