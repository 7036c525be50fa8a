/*
 * Asks the player for a rating when the stored count of levels is 0, and records what came of it.
 * OnEnable switches the object off for a player who may not be asked. OnReturnToVenueHub then
 * checks activity, network, initialisation and the count, in that order, before it loads the
 * window. The window's closing event leads to OnPopupClosed, which sets the next count in both the
 * device's settings and the save's preferences.
 */
#include "FW2/Core/Widgets/Rating/RateUsPopupHandler.h"

#include "Engine/IO/Settings.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/StringExtensions.h"
#include "Trellis/Core/ReleaseOnDestroy.h"
#include "Trellis/GameSkeleton/Networking/ReachabilityVerifier.h"

namespace Quill::FW2 {

QUILL_REGISTER(RateUsPopupHandler, BaseBehaviour);

void RateUsPopupHandler::Describe(TypeBuilder<RateUsPopupHandler>& type) {
    using Self = RateUsPopupHandler;
    type.Field<&Self::_parent>("parent")
        .Field<&Self::_rateUsPopupWindow>("rateUsPopupWindow")
        .Field<&Self::_onInitialized>("onInitialized")
        .Method<&Self::OnReturnToVenueHub>("OnReturnToVenueHub")
        .Method<&Self::OnPopupClosed>("OnPopupClosed")
        .Method<&Self::Dispose>("Dispose");
}

namespace {

// Looked up anew on each call, so this class never holds on to the preferences of one save. Null
// while there is no save, which the callers check for.
Ref<IPlayerPreferenceData> CurrentPreferences() {
    const Ref<IPlayerSaveData> playerData = GameSessionUtility::GetPlayerSaveData();
    return playerData ? playerData->Preferences() : nullptr;
}

} // namespace

std::string RateUsPopupHandler::VersionOrNone(const std::string& version) {
    return version.empty() ? NoVersion : version;
}

bool RateUsPopupHandler::IsEligible(const Ref<IGameConfig>& gameConfig, const Ref<IPlayerPreferenceData>& preferences) {
    if (!gameConfig || !preferences) {
        return false;
    }
    // Both comparisons are strict. With a reset version of 1.4.0, a last rating given in 1.4.0
    // rules the player out, while one given in 1.3.0 passes. The second test fails once feedback
    // has stored the running version, and passes again when a newer build runs.
    return StringExtensions::ToVersionInt(VersionOrNone(preferences->LastRatedVersion())) <
               StringExtensions::ToVersionInt(gameConfig->LastRatingResetVersion()) &&
           StringExtensions::ToVersionInt(VersionOrNone(preferences->LastPromptedRateVersion())) <
               StringExtensions::ToVersionInt(RunningAppVersion());
}

void RateUsPopupHandler::OnEnable() {
    if (!IsEligible(GameSessionUtility::GetGameConfig(), CurrentPreferences())) {
        GetObject()->SetActive(false);
    }
    // The flag must be set before the event is raised: a waiting listener calls OnReturnToVenueHub
    // again, which would only start another wait if the flag were still false. Both happen even if
    // the object was just switched off, and that call then stops at its first check.
    _isInitialized = true;
    _onInitialized.Raise(this);
}

void RateUsPopupHandler::OnReturnToVenueHub() {
    if (!GetObject()->IsActiveInHierarchy()) {
        return;
    }
    Handle<ReachabilityVerifier> verifier;
    if (!ReachabilityVerifier::TryGetRegisteredInstance(verifier) || !verifier->IsOnline()) {
        return;
    }
    if (!_isInitialized) {
        // Dropping an earlier wait first means that several returns to the hub before OnEnable
        // still lead to a single retry.
        _initializedDisposable.Dispose();
        _initializedDisposable = OnInitializedAsObservable().Subscribe(this, [this] {
            OnReturnToVenueHub();
            Dispose();
        });
        return;
    }
    const Ref<IPlayerPreferenceData> preferences = CurrentPreferences();
    if (preferences && preferences->LevelsToNextRatingPrompt() == 0) {
        InstantiatePopupWindowAsync();
    }
}

Task<> RateUsPopupHandler::InstantiatePopupWindowAsync() {
    // The window of an earlier question is kept until here. Its subscription goes first, so
    // nothing it raises while being destroyed can reach OnPopupClosed.
    if (_instance) {
        Dispose();
        Destroy(_instance->GetObject());
        _instance = nullptr;
    }
    const AssetOperationOf<SceneObject> operation =
        AssetReference(_rateUsPopupWindow.Id())
            .InstantiateAsync({.parent = _parent ? _parent->GetObject() : GetObject(), .keep = Keep::LocalPlacement});
    ReleaseInstanceOnDestroy::AddOnLoad(operation);
    const Handle<SceneObject> window = co_await operation;
    if (!window) {
        co_return;
    }
    // The hub may have closed while the window was loading.
    if (!IsAlive()) {
        Destroy(window);
        co_return;
    }
    // Without its controller the window could not report an answer, so it is removed again and
    // _instance stays null.
    const Handle<RateUsPopupWindowController> controller = window->GetComponent<RateUsPopupWindowController>();
    if (!controller) {
        Destroy(window);
        co_return;
    }
    _instance = controller;
    _rateDisposable = controller->OnRateUsPopupClosedAsObservable().Subscribe(this, &RateUsPopupHandler::OnPopupClosed);
}

void RateUsPopupHandler::OnPopupClosed(RateUsPopupWindowController::FeedbackGiven feedbackGiven) {
    using FeedbackGiven = RateUsPopupWindowController::FeedbackGiven;
    const Ref<IPlayerPreferenceData> preferences = CurrentPreferences();
    Settings& settings = Global<Settings>();
    switch (feedbackGiven) {
    case FeedbackGiven::None:
        // A plain close only puts the question off by 10 levels. It returns early so that the
        // object stays active, whereas the other two answers go on to switch it off below.
        settings.SetInt(LEVELS_TO_NEXT_RATING_PROMPT, LevelsAfterClosing);
        if (preferences) {
            preferences->SetLevelsToNextRatingPrompt(LevelsAfterClosing);
        }
        return;
    case FeedbackGiven::FeedbackSent:
        settings.SetInt(LEVELS_TO_NEXT_RATING_PROMPT, LevelsAfterFeedback);
        // The count goes first: the slot and the device keep the smaller count, so a version written before it
        // would carry the old count of 0 over the new one.
        if (preferences) {
            preferences->SetLevelsToNextRatingPrompt(LevelsAfterFeedback);
            preferences->SetLastPromptedRateVersion(RunningAppVersion());
        }
        break;
    case FeedbackGiven::RatingGiven:
        settings.SetInt(LEVELS_TO_NEXT_RATING_PROMPT, LevelsAfterRating);
        if (preferences) {
            preferences->SetLevelsToNextRatingPrompt(LevelsAfterRating);
            // This makes the first test of IsEligible fail until the configured reset version
            // passes it: rated in 1.4.0, the player can be asked again once the reset version is
            // 1.5.0.
            preferences->SetLastRatedVersion(RunningAppVersion());
        }
        break;
    }
    GetObject()->SetActive(false);
}

void RateUsPopupHandler::Dispose() {
    _rateDisposable.Dispose();
    _initializedDisposable.Dispose();
}

} // namespace Quill::FW2
