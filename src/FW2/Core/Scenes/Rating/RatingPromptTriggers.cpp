/*
 * Drives the rating question from two sides. The hub trigger lowers a countdown in the player's
 * preferences on each completed level, and calls the popup handler once gameplay, and a closing
 * story if there is one, has unloaded. The responder runs when preferences change and brings the
 * slot's values and the device's settings into line. The two meet in the preferences: the
 * countdown written by the trigger is one of the values that the responder compares.
 */
#include "FW2/Core/Scenes/Rating/RatingPromptTriggers.h"

#include "Engine/IO/Settings.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/Screens/ScreenLoaders.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Onboarding/Dialogue/DialogueSceneLoader.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/Rating/RateUsPopupHandler.h"
#include "FW2/Core/Widgets/StringExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(TriggerRateUsPopupHandlerOnReturnToVenueHub, BaseBehaviour);
QUILL_REGISTER(RatingPromptDataPropertyChangedResponder, OnPlayerPreferencesChangedResponder);

void TriggerRateUsPopupHandlerOnReturnToVenueHub::Describe(
    TypeBuilder<TriggerRateUsPopupHandlerOnReturnToVenueHub>& type) {
    using Self = TriggerRateUsPopupHandlerOnReturnToVenueHub;
    type.Field<&Self::_rateUsPopupHandler>("rateUsPopupHandler")
        .Field<&Self::_gameplaySceneLoader>("gameplaySceneLoader")
        .Field<&Self::_dialogueSceneLoader>("dialogueSceneLoader");
}

// Everything subscribed here lands in _subscriptions, which OnDisable clears, so enabling the
// object again does not count a level twice.
void TriggerRateUsPopupHandlerOnReturnToVenueHub::OnEnable() {
    if (_gameplaySceneLoader) {
        _subscriptions += _gameplaySceneLoader->OnSceneUnloadedAsObservable().Subscribe(
            this, [this](const VenueGameplaySceneLoader::OnSceneUnloadedEventData& unloaded) {
                const Ref<VenueGameplayOptions>& options = unloaded.options;
                // The options may be null. Level and variant are then passed as null, which the
                // handler treats as a level without tutorial or story.
                OnGameplaySceneUnloaded(options ? options->Level() : nullptr,
                                        options ? options->LevelVariant() : nullptr);
            });
    }
    _subscriptions += GameSessionEventBroadcaster::Subscribe<OnLevelCompletedEventData>(
        this, [this](const OnLevelCompletedEventData&) { OnLevelCompleted(); });
}

void TriggerRateUsPopupHandlerOnReturnToVenueHub::OnLevelCompleted() {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    if (!GameSessionUtility::GetAndInitialize(gameConfig, playerData) || !playerData || !playerData->Preferences()) {
        return;
    }
    const Ref<IPlayerPreferenceData>& preferences = playerData->Preferences();
    // The count moves only while the player is eligible, and it stops at zero: 2 becomes 1, then
    // 0, and further levels leave it there.
    if (RateUsPopupHandler::IsEligible(gameConfig, preferences) && preferences->LevelsToNextRatingPrompt() > 0) {
        preferences->SetLevelsToNextRatingPrompt(preferences->LevelsToNextRatingPrompt() - 1);
    }
}

void TriggerRateUsPopupHandlerOnReturnToVenueHub::OnGameplaySceneUnloaded(const Ref<ILevelDefinition>& level,
                                                                          const Ref<ILevelVariant>& levelVariant) {
    // A variant with a hub tutorial skips the popup handler altogether, so the question does not
    // compete with the tutorial.
    if (levelVariant && levelVariant->HasVenueHubTutorial()) {
        return;
    }
    // Without a closing story, or without a loader to watch for its end, the player counts as back
    // right away.
    if (!level || !level->Config() || !level->Config()->HasPostGameplayStory() || !_dialogueSceneLoader) {
        if (_rateUsPopupHandler) {
            _rateUsPopupHandler->OnReturnToVenueHub();
        }
        return;
    }
    // The player is back only once the closing story has gone.
    _dialogueUnloaded.Dispose();
    // First() ends the subscription after one unload, so later dialogues do not call the handler
    // again. Replacing the previous wait keeps two gameplay unloads in a row from leading to two
    // calls.
    _dialogueUnloaded = _dialogueSceneLoader->OnSceneUnloadedAsObservable().First().Subscribe(this, [this] {
        if (_rateUsPopupHandler) {
            _rateUsPopupHandler->OnReturnToVenueHub();
        }
    });
}

void RatingPromptDataPropertyChangedResponder::Describe(TypeBuilder<RatingPromptDataPropertyChangedResponder>& type) {
    type.Base<OnPlayerPreferencesChangedResponder>();
}

namespace {

/// The later version wins, in the slot and on the device.
template <class Setter>
void ReconcileVersion(Settings& settings, const char* key, const std::string& saved, Setter setSaved) {
    const std::string stored = settings.GetString(key, RateUsPopupHandler::NoVersion);
    // Versions are compared as integers, since text order would put "1.10" before "1.9". Both
    // sides fall back to NoVersion when nothing is recorded. On a tie the slot's version is
    // written to the device, which changes nothing in the comparison.
    if (StringExtensions::ToVersionInt(RateUsPopupHandler::VersionOrNone(saved)) <
        StringExtensions::ToVersionInt(stored)) {
        setSaved(stored);
    } else {
        settings.SetString(key, RateUsPopupHandler::VersionOrNone(saved));
    }
}

} // namespace

void RatingPromptDataPropertyChangedResponder::OnPreferencesChanged(const Ref<IPlayerPreferenceData>& preferences) {
    if (_isReconciling || !preferences) {
        return;
    }
    // Set before the first write, because the setters below can call this method again while it is
    // still halfway through.
    _isReconciling = true;
    Settings& settings = Global<Settings>();
    ReconcileVersion(settings, RateUsPopupHandler::LAST_RATED_VERSION, preferences->LastRatedVersion(),
                     [&preferences](const std::string& version) { preferences->SetLastRatedVersion(version); });
    const int stored = settings.GetInt(RateUsPopupHandler::LEVELS_TO_NEXT_RATING_PROMPT,
                                       RateUsPopupHandler::StoredLevelsToNextRatingPrompt);
    // The smaller count wins: device 2 and slot 5 give 2 in the slot, device 5 and slot 2 give 2
    // on the device. A device without the key takes part with the default count.
    if (stored < preferences->LevelsToNextRatingPrompt()) {
        preferences->SetLevelsToNextRatingPrompt(stored);
    } else {
        settings.SetInt(RateUsPopupHandler::LEVELS_TO_NEXT_RATING_PROMPT, preferences->LevelsToNextRatingPrompt());
    }
    ReconcileVersion(settings, RateUsPopupHandler::LAST_PROMPTED_RATE_VERSION, preferences->LastPromptedRateVersion(),
                     [&preferences](const std::string& version) { preferences->SetLastPromptedRateVersion(version); });
    _isReconciling = false;
}

} // namespace Quill::FW2
