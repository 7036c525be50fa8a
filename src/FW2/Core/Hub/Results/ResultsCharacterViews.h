#pragma once

#include "Engine/Events/Subscription.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::SpineExtensions {
class SpineSkeletonAnimator;
class SpineSkeletonController;
} // namespace Quill::SpineExtensions

namespace Quill::FW2 {

/// A figure of the results screen whose animation waits, when it starts, until its skeleton is built.
class ResultsSkeletonFigure : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ResultsSkeletonFigure>& type);

    /// Runs at the skeleton's next rebuild, once.
    void DeferAction(Action<> action);

protected:
    bool HasSkeleton() const;
    void Perform(const std::string& animationName) const;
    /// Performs it now if the skeleton is built, else at its next rebuild.
    void PerformWhenBuilt(const std::string& animationName);
    void SubscribeToRebuild();
    void OnDestroy() override { _rebuild.Clear(); }

private:
    void OnRebuild();

    Handle<SpineExtensions::SpineSkeletonController> _skeletonController;
    Handle<SpineExtensions::SpineSkeletonAnimator> _skeletonAnimator;
    std::optional<std::vector<Action<>>> _deferredActions;
    Subscriptions _rebuild;
};

/// The mascot Veska cheering on the win screen.
class ResultsVeskaView final : public ResultsSkeletonFigure {
public:
    static void Describe(TypeBuilder<ResultsVeskaView>& type);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    Event<> _onHideWorkers;
    Event<> _onHideContent;
    Subscriptions _hideWorker;
    Subscriptions _hideContent;
};

/// The banner of a lost level.
class ResultsLoseBannerView final : public ResultsSkeletonFigure {
public:
    static void Describe(TypeBuilder<ResultsLoseBannerView>& type);

    /// Plays the banner and lets content show the workers.
    void Initialize();

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    Event<> _onShowWorkers;
    Event<> _onHideWorkers;
    Subscriptions _disposables;
};

} // namespace Quill::FW2
