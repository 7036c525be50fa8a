/*
 * Plays the star rating of a won level in two stages driven by broadcast events. SetResults stores
 * the rating and subscribes; the end of the workers' part then starts the staggered intros and the
 * skeleton's idle, and the release of the results content starts the reveal. The rating picks the
 * sequence, the skeleton command and the glow alike, each at the rating minus one. Skeleton
 * commands wait in routines until the skeleton has been built.
 */
#include "FW2/Core/Hub/Results/ResultsStarView.h"

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "SpineExtensions/Commands/SpineSkeletonAnimator.h"
#include "SpineExtensions/Controllers/SpineSkeletonController.h"

namespace Quill::FW2 {

QUILL_REGISTER(ResultStarAnimation, BaseBehaviour);
QUILL_REGISTER(ResultsStarView, BaseBehaviour);

namespace {

// The skeleton's commands for one, two and three stars.
constexpr std::string_view EarnedStarAnimations[] = {"star1", "star2", "star3"};
// Both tables are indexed by the rating minus one, so they must keep the same length and order,
// and the limit of 3 in the methods below must match them.
constexpr std::string_view StarIdleAnimations[] = {"star1_idle", "star2_idle", "star3_idle"};

} // namespace

void ResultStarAnimation::Describe(TypeBuilder<ResultStarAnimation>& type) {
    type.Field<&ResultStarAnimation::_starIntro>("starIntro")
        .Field<&ResultStarAnimation::_starReveal>("starReveal")
        .Field<&ResultStarAnimation::_introInterval>("introInterval")
        .Field<&ResultStarAnimation::_revealInterval>("revealInterval")
        .Field<&ResultStarAnimation::_introCompleteSubject>("introComplete")
        .Method<&ResultStarAnimation::PlayIntro>("PlayIntro")
        .Method<&ResultStarAnimation::PlayPlayReveal>("PlayPlayReveal");
}

void ResultStarAnimation::PlayIntro() {
    if (!_starIntro) {
        return;
    }
    // The delay has to be set before Play, as it is what separates this star's start from its
    // neighbours'.
    _starIntro->SetInitialDelay(_introInterval);
    _starIntro->Play();
    // Completion is timed from the feedback's total duration rather than reported by the feedback,
    // so stopping the feedback early does not bring the event forward.
    StartRoutine(WaitForIntro(_starIntro->TotalDuration()));
}

void ResultStarAnimation::PlayPlayReveal() {
    if (!_starReveal) {
        return;
    }
    _starReveal->SetInitialDelay(_revealInterval);
    _starReveal->Play();
}

Routine ResultStarAnimation::WaitForIntro(float seconds) {
    co_await WaitSeconds(seconds);
    _introCompleteSubject.Raise();
}

void StarAnimationSequence::Describe(TypeBuilder<StarAnimationSequence>& type) {
    type.Field<&StarAnimationSequence::StarAnimations>("starAnimations")
        .Field<&StarAnimationSequence::AnimationInterval>("animationInterval");
}

void Star::Describe(TypeBuilder<Star>& type) {
    type.Field<&Star::SkeletonController>("skeletonController").Field<&Star::SkeletonAnimator>("skeletonAnimator");
}

bool Star::HasSkeleton() const {
    // False both without a controller and before the skeleton is built, so one condition covers
    // both for the routines that wait on it.
    return SkeletonController && SkeletonController->HasSkeleton();
}

void ResultsStarView::Describe(TypeBuilder<ResultsStarView>& type) {
    type.Field<&ResultsStarView::_interval>("interval")
        .Field<&ResultsStarView::_star>("star")
        .Field<&ResultsStarView::_animationSequence>("animationSequence")
        .Field<&ResultsStarView::_starGlow>("starGlow")
        .Field<&ResultsStarView::_onShowWorkers>("onShowWorkers")
        .Field<&ResultsStarView::_onHideWorkers>("onHideWorkers")
        .Field<&ResultsStarView::_onAnimateStars>("onAnimateStars")
        .Field<&ResultsStarView::_onHideContent>("onHideContent")
        .Method<&ResultsStarView::SetInterval>("SetInterval")
        .Method<&ResultsStarView::Play>("Play");
}

void ResultsStarView::OnAwake() {
    if (!_star.SkeletonController) {
        return;
    }
    _rebuild += _star.SkeletonController->OnRebuildAsObservable().Subscribe(this, [this] {
        // The list is swapped for an empty one before the actions run. Each action runs once, and
        // one that is added during the loop waits for the next rebuild instead of changing the
        // list being walked.
        std::vector<Action<>> actions = std::exchange(_star.DeferredActions, {});
        for (const Action<>& action : actions) {
            action.InvokeIfSet();
        }
    });
}

void ResultsStarView::OnDestroy() {
    _hideWorker.Clear();
    _hideContent.Clear();
    _animateStars.Clear();
    _rebuild.Clear();
}

void ResultsStarView::SetResults(int numOfStars) {
    _onShowWorkers.Raise();
    // Stored before the subscriptions are made, because the handlers take no argument and read the
    // rating from here.
    _numOfStars = numOfStars;
    // Each list is cleared before it is filled, so a second call replaces the handlers and the
    // animations do not run twice.
    _hideWorker.Clear();
    _hideWorker += GameSessionEventBroadcaster::Subscribe<OnHideWorkerEndEventData>(this, [this] { OnHideWorker(); });
    _hideContent.Clear();
    _hideContent +=
        GameSessionEventBroadcaster::Subscribe<HideResultsContentEventData>(this, [this] { OnHideResultsContent(); });
    _animateStars.Clear();
    _animateStars +=
        GameSessionEventBroadcaster::Subscribe<ShowResultsContentEventData>(this, [this] { PlayStarAnimations(); });
}

void ResultsStarView::OnHideWorker() {
    _onHideWorkers.Raise();
    SetInterval();
}

void ResultsStarView::SetInterval() {
    const int stars = _numOfStars;
    // A rating without a sequence, 0 included, plays neither intros nor idle. A rating of 2 uses
    // entry 1.
    if (stars < 1 || stars > static_cast<int>(_animationSequence.size())) {
        return;
    }
    const StarAnimationSequence& sequence = At(_animationSequence, stars - 1);
    for (std::size_t index = 0; index < sequence.StarAnimations.size(); ++index) {
        const Handle<ResultStarAnimation>& star = sequence.StarAnimations[index];
        if (!star) {
            continue;
        }
        // Starts are spread evenly and replace the interval set in content: with 0.2 seconds
        // between them, three stars start at 0, 0.2 and 0.4. A missing star still uses up its
        // place, so the later ones keep their times.
        star->SetIntroInterval(sequence.AnimationInterval * static_cast<float>(index));
        star->PlayIntro();
    }
    StartRoutine(PlayStarIdle(stars));
}

void ResultsStarView::OnHideResultsContent() {
    _onHideContent.Raise();
}

void ResultsStarView::PlayStarAnimations() {
    // This guards the lookup in the table of three names, while the routine checks the sequences,
    // whose number is set by content.
    if (_numOfStars < 1 || _numOfStars > 3) {
        return;
    }
    // The name is handed over as a string of its own, which the routine keeps through its waits.
    StartRoutine(PlayStarAnimation(_numOfStars, std::string(EarnedStarAnimations[_numOfStars - 1])));
}

void ResultsStarView::Play(const std::string& animationName) {
    if (_star.SkeletonAnimator) {
        _star.SkeletonAnimator->PerformAnimation(animationName);
    }
}

Routine ResultsStarView::PlayStarIdle(int numOfStars) {
    // The intros have started by now and are not held back by this; only the idle command waits
    // for the skeleton.
    co_await WaitUntil([this] { return _star.HasSkeleton(); });
    if (numOfStars >= 1 && numOfStars <= 3) {
        Play(std::string(StarIdleAnimations[numOfStars - 1]));
    }
}

Routine ResultsStarView::PlayStarAnimation(int numOfStars, std::string animationName) {
    co_await WaitUntil([this] { return _star.HasSkeleton(); });
    if (numOfStars < 1 || numOfStars > static_cast<int>(_animationSequence.size())) {
        co_return;
    }
    const std::vector<Handle<ResultStarAnimation>>& stars = At(_animationSequence, numOfStars - 1).StarAnimations;
    // The sequence must hold at least as many stars as the rating, or the whole reveal is left
    // out, skeleton command and glow included.
    if (static_cast<int>(stars.size()) < numOfStars) {
        co_return;
    }
    // The handle is copied out before the next wait, so nothing after it relies on the reference
    // into the sequences.
    const Handle<ResultStarAnimation> last = At(stars, numOfStars - 1);
    co_await WaitSeconds(_interval);
    _onAnimateStars.Raise();
    Play(animationName);
    if (last) {
        // Only the last star of the rating plays its reveal. For a rating of 3 that is star index
        // 2, together with the command "star3" and the glow at index 2.
        last->PlayPlayReveal();
    }
    // Glows are optional: a list that is too short or an empty entry leaves out only the glow.
    if (numOfStars <= static_cast<int>(_starGlow.size())) {
        if (const Handle<FeedbackPlayer>& glow = At(_starGlow, numOfStars - 1)) {
            glow->Play();
        }
    }
}

} // namespace Quill::FW2
