#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Core/Widgets/Rating/RateUsPopupWindowController.h"

namespace Quill::FW2 {

/// Decides, back in the hub, whether to ask the player to rate the game, shows the question and records the answer.
class RateUsPopupHandler final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<RateUsPopupHandler>& type);

    // The device's stored settings, shared by all save slots.
    static constexpr const char* LAST_RATED_VERSION = "LAST_RATED_VERSION";
    static constexpr const char* LAST_PROMPTED_RATE_VERSION = "LAST_PROMPTED_RATE_VERSION";
    static constexpr const char* LEVELS_TO_NEXT_RATING_PROMPT = "LEVELS_TO_NEXT_RATING_PROMPT";
    static constexpr const char* NoVersion = "0.00.00";
    static constexpr int StoredLevelsToNextRatingPrompt = 20;
    // Levels until the next question, after each answer.
    static constexpr int LevelsAfterClosing = 10;
    static constexpr int LevelsAfterFeedback = 30;
    static constexpr int LevelsAfterRating = 20;

    /// A save that has never stored a version reads as "0.00.00".
    static std::string VersionOrNone(const std::string& version);
    /// Whether this player may be asked at all: not rated since the last reset, no feedback in this version.
    static bool IsEligible(const Ref<IGameConfig>& gameConfig, const Ref<IPlayerPreferenceData>& preferences);

    void OnReturnToVenueHub();
    Task<> InstantiatePopupWindowAsync();
    void OnPopupClosed(RateUsPopupWindowController::FeedbackGiven feedbackGiven);
    Observable<Handle<RateUsPopupHandler>> OnInitializedAsObservable() const { return _onInitialized; }
    void Dispose();

    Handle<RateUsPopupWindowController> Instance() const { return _instance; }

private:
    void OnEnable() override;

    Handle<Transform> _parent;
    AssetReference _rateUsPopupWindow;
    Event<Handle<RateUsPopupHandler>> _onInitialized;
    Handle<RateUsPopupWindowController> _instance;
    Subscription _rateDisposable;
    Subscription _initializedDisposable;
    bool _isInitialized = false;
};

} // namespace Quill::FW2
