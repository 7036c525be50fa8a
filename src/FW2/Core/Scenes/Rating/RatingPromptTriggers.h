#pragma once

#include "FW2/Core/InLevel/Settings/SettingsResponders.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

class DialogueSceneLoader;
class RateUsPopupHandler;
class VenueGameplaySceneLoader;

/// In the hub: counts the completed levels towards the rating question, and tells the handler when the player is
/// back from a level, after its closing story if it has one.
class TriggerRateUsPopupHandlerOnReturnToVenueHub final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TriggerRateUsPopupHandlerOnReturnToVenueHub>& type);

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void OnLevelCompleted();
    void OnGameplaySceneUnloaded(const Ref<ILevelDefinition>& level, const Ref<ILevelVariant>& levelVariant);

    Handle<RateUsPopupHandler> _rateUsPopupHandler;
    Handle<VenueGameplaySceneLoader> _gameplaySceneLoader;
    Handle<DialogueSceneLoader> _dialogueSceneLoader;
    Subscriptions _subscriptions;
    Subscription _dialogueUnloaded;
};

/// Keeps the rating question's three values alike in the save slot and on the device: the later version and the
/// smaller count win in both places, so an answer in one slot holds in the others.
class RatingPromptDataPropertyChangedResponder final : public OnPlayerPreferencesChangedResponder {
public:
    static void Describe(TypeBuilder<RatingPromptDataPropertyChangedResponder>& type);

    void OnPreferencesChanged(const Ref<IPlayerPreferenceData>& preferences) override;

private:
    /// Its own writes announce changes too, which must not start it again.
    bool _isReconciling = false;
};

} // namespace Quill::FW2
