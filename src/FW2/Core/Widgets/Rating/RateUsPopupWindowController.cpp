/*
 * Takes the player's answer to the rating question and passes it on as one event.
 * RequestStoreReview and SendFeedback do their work first, then put their answer in _feedbackState
 * and call ClosePopup, which raises it. The field starts as None, so that is what a plain close
 * reports when nothing has set it. Closing here only raises the event; the window neither hides
 * nor destroys itself.
 */
#include "FW2/Core/Widgets/Rating/RateUsPopupWindowController.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Net/IUrlOpener.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Profile/SettingsLinkConfig.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/Core/ApplicationSettings.h"

namespace Quill::FW2 {

QUILL_REGISTER(RateUsPopupWindowController, BaseBehaviour);

void RuntimePlatformStoreReviewRequesterPair::Describe(TypeBuilder<RuntimePlatformStoreReviewRequesterPair>& type) {
    type.Field<&RuntimePlatformStoreReviewRequesterPair::_platform>("platform")
        .Field<&RuntimePlatformStoreReviewRequesterPair::_storeReviewRequester>("storeReviewRequester");
}

void RateUsPopupWindowController::Describe(TypeBuilder<RateUsPopupWindowController>& type) {
    using Self = RateUsPopupWindowController;
    type.Field<&Self::_storeReviewRequesterPairs>("storeReviewRequesterPairs")
        .Field<&Self::_onAssetsLoaded>("onAssetsLoaded")
        .Field<&Self::_onPromptAffirmative>("onPromptAffirmative")
        .Field<&Self::_onPromptNegative>("onPromptNegative")
        .Field<&Self::_onRateUsPopUpClosed>("onRateUsPopUpClosed")
        .Method<&Self::OnAssetsLoaded>("OnAssetsLoaded")
        .Method<&Self::PromptAffirmative>("PromptAffirmative")
        .Method<&Self::PromptNegative>("PromptNegative")
        .Method<&Self::RequestStoreReview>("RequestStoreReview")
        .Method<&Self::SendFeedback>("SendFeedback")
        .Method<static_cast<void (Self::*)()>(&Self::ClosePopup)>("ClosePopup")
        .Method<static_cast<void (Self::*)(FeedbackGiven)>(&Self::ClosePopup)>("ClosePopup")
        .Method<&Self::ResolveClicks>("ResolveClicks");
}

// Empty when no application settings are registered, so callers must cope with a blank version.
std::string RunningAppVersion() {
    const Handle<ApplicationSettings> settings = ApplicationSettings::Instance();
    return settings ? settings->ApplicationVersion().Value() : std::string();
}

void RateUsPopupWindowController::RequestStoreReview() {
    const RuntimePlatform platform = Global<SystemInfo>().platform;
    for (const RuntimePlatformStoreReviewRequesterPair& pair : _storeReviewRequesterPairs) {
        if (pair._platform != platform || !pair._storeReviewRequester) {
            continue;
        }
        // A matching pair whose object lacks the requester component does not end the search; a
        // later pair for the same platform can still serve. The first requester found ends it, and
        // its result is not read.
        if (const Handle<IStoreReviewRequester> requester =
                pair._storeReviewRequester->GetComponent<IStoreReviewRequester>()) {
            requester->RequestStoreReview();
            break;
        }
    }
    _feedbackState = FeedbackGiven::RatingGiven;
    ClosePopup();
}

std::string RateUsPopupWindowController::FeedbackMailLink(const std::string& address, const std::string& subjectFormat,
                                                          const std::string& appVersion) {
    // Mail programs read a "+" as a plus sign, so the blanks go as "%20".
    const std::string subject = Replace(EscapeUrl(Format(subjectFormat, appVersion)), "+", "%20");
    return "mailto:" + address + "?subject=" + subject;
}

void RateUsPopupWindowController::SendFeedback() {
    const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig();
    const Ref<SettingsLinkConfig> links =
        gameConfig && gameConfig->Content() ? gameConfig->Content()->SettingsLink() : nullptr;
    if (links) {
        // The link goes to the desktop's opener as one argument, never through a shell.
        GetPort<IUrlOpener>().Open(
            FeedbackMailLink(links->FeedbackEmail(), links->FeedbackSubjectFormat(), RunningAppVersion()));
    }
    // Set even if no link settings were found and no mail was opened, so FeedbackSent means that
    // the player chose this way, not that a mail went out.
    _feedbackState = FeedbackGiven::FeedbackSent;
    ClosePopup();
}

void RateUsPopupWindowController::ClosePopup() {
    _onRateUsPopUpClosed.Raise(_feedbackState);
}

void RateUsPopupWindowController::ClosePopup(FeedbackGiven affirmativeState) {
    // Stored first, because the overload without an argument reads its answer from this field.
    _feedbackState = affirmativeState;
    ClosePopup();
}

void RateUsPopupWindowController::ResolveClicks(const Ref<UIButtonClickEvent>& click) {
    // A null click, or one that cannot be resolved, is ignored. The rest runs as a routine started
    // on this window.
    if (click && click->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
    }
}

} // namespace Quill::FW2
