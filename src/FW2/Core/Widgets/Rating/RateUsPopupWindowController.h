#pragma once

#include "Engine/Core/SystemInfo.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// Asks the platform's store for its in-app review dialogue; true when the request was made.
class IStoreReviewRequester : public virtual Object {
public:
    virtual bool RequestStoreReview() = 0;
};

/// Which object asks for a review on which platform.
struct RuntimePlatformStoreReviewRequesterPair {
    static void Describe(TypeBuilder<RuntimePlatformStoreReviewRequesterPair>& type);

    RuntimePlatform _platform = RuntimePlatform::Android;
    Handle<SceneObject> _storeReviewRequester;
};

/// The question whether the player enjoys the game: its pages are switched by content, and its answer goes to
/// whoever listens to its closing.
class RateUsPopupWindowController final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<RateUsPopupWindowController>& type);

    enum class FeedbackGiven { None = 0, FeedbackSent = 1, RatingGiven = 2 };

    void OnAssetsLoaded() { _onAssetsLoaded.Raise(); }
    void PromptAffirmative() { _onPromptAffirmative.Raise(); }
    void PromptNegative() { _onPromptNegative.Raise(); }
    /// Counts as rated whether or not this platform has a way to ask.
    void RequestStoreReview();
    /// Opens a mail to the game's feedback address, with the version in its subject.
    void SendFeedback();
    void ClosePopup();
    void ClosePopup(FeedbackGiven affirmativeState);
    void ResolveClicks(const Ref<UIButtonClickEvent>& click);

    Observable<FeedbackGiven> OnRateUsPopupClosedAsObservable() const { return _onRateUsPopUpClosed; }

    /// The mail link: the subject is the format with the version, escaped, with every blank as "%20".
    static std::string FeedbackMailLink(const std::string& address, const std::string& subjectFormat,
                                        const std::string& appVersion);

private:
    std::vector<RuntimePlatformStoreReviewRequesterPair> _storeReviewRequesterPairs;
    Event<> _onAssetsLoaded;
    Event<> _onPromptAffirmative;
    Event<> _onPromptNegative;
    Event<FeedbackGiven> _onRateUsPopUpClosed;
    FeedbackGiven _feedbackState = FeedbackGiven::None;
};

QUILL_ENUM(RateUsPopupWindowController::FeedbackGiven, None, FeedbackSent, RatingGiven);

/// The version of the running build, as "1.0.0".
std::string RunningAppVersion();

} // namespace Quill::FW2
