/*
 * Drives small in-level effects that content calls by method name. One component plays the
 * feedback of a key and stops the rest, one publishes a request for an effect at an occupied slot,
 * one turns a timer's remaining time into a whole-number countdown, and one starts and stops a
 * flashing sprite. They share no state with each other. The countdown latches off on a fail flag
 * and needs ResetCountdown before it will play again.
 */
#include "FW2/Core/InLevel/Effects/FeedbackEffects.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Numeric.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "Vellum/Core/GameSessionEventPublisher.h"
#include "Vellum/Core/Items/ItemBehaviour.h"
#include "Vellum/Core/Items/ItemSlot.h"

#include <cmath>

namespace Quill::FW2 {

QUILL_REGISTER(KeyBasedFeedbackPlayer, Component);
QUILL_REGISTER(OnOccupiedItemSlotVFXTrigger, BaseBehaviour);
QUILL_REGISTER(VFXCountdownController, BaseBehaviour);
QUILL_REGISTER(SpriteFlashing, Component);

void KeyedFeedbackPlayer::Describe(TypeBuilder<KeyedFeedbackPlayer>& type) {
    type.Field<&KeyedFeedbackPlayer::Keys>("keys").Field<&KeyedFeedbackPlayer::FeedbackPlayers>("feedbackPlayers");
}

void KeyBasedFeedbackPlayer::Describe(TypeBuilder<KeyBasedFeedbackPlayer>& type) {
    type.Field<&KeyBasedFeedbackPlayer::_effectsData>("effectsData")
        .Method<&KeyBasedFeedbackPlayer::OnPlay>("OnPlay")
        .Method<&KeyBasedFeedbackPlayer::OnPlayItemSlot>("OnPlayItemSlot")
        .Method<&KeyBasedFeedbackPlayer::ResetToDefault>("ResetToDefault");
}

// Every entry is visited, so a key that no entry lists stops all players. Entries are handled in
// order: a player found in two of them ends up as the later entry leaves it.
void KeyBasedFeedbackPlayer::OnPlay(const std::string& key) {
    for (const KeyedFeedbackPlayer& entry : _effectsData) {
        const bool isListed = Contains(entry.Keys, key);
        for (const Handle<FeedbackPlayer>& player : entry.FeedbackPlayers) {
            if (!player) {
                continue;
            }
            if (isListed) {
                player->Play();
            } else {
                player->Stop();
            }
        }
    }
}

void KeyBasedFeedbackPlayer::OnPlayItemSlot(const Handle<Vellum::ItemSlot>& slot) {
    const Handle<IItem> item = slot ? slot->Item() : nullptr;
    // An empty slot leaves the current sequences playing; ResetToDefault is what stops them.
    if (!item || !item->Config()) {
        return;
    }
    OnPlay(item->Config()->Key());
}

void KeyBasedFeedbackPlayer::ResetToDefault() {
    for (const KeyedFeedbackPlayer& entry : _effectsData) {
        for (const Handle<FeedbackPlayer>& player : entry.FeedbackPlayers) {
            if (player) {
                player->Stop();
            }
        }
    }
}

void OnOccupiedItemSlotVFXTrigger::Describe(TypeBuilder<OnOccupiedItemSlotVFXTrigger>& type) {
    type.Method<&OnOccupiedItemSlotVFXTrigger::TriggerVFX>("TriggerVFX");
}

void OnOccupiedItemSlotVFXTrigger::TriggerVFX(const Handle<Vellum::ItemSlot>& slot) {
    // The item only has to be there; the effect is chosen by the slot's preparer key and not by
    // the item.
    if (!slot || !slot->Item()) {
        return;
    }
    VFXPoolEventData signal;
    signal.vfxID = slot->PreparerKey();
    signal.originTransform = slot->GetTransform();
    GameSessionEventBroadcaster::Publish(signal);
}

void VFXCountdownController::Describe(TypeBuilder<VFXCountdownController>& type) {
    type.Field<&VFXCountdownController::_normalCountdownPlayer>("normalCountdownPlayer")
        .Field<&VFXCountdownController::_warningCountdownPlayer>("warningCountdownPlayer")
        .Field<&VFXCountdownController::_countdownText>("countdownText")
        .Field<&VFXCountdownController::_countdownDuration>("countdownDuration")
        .Field<&VFXCountdownController::_warningDuration>("warningDuration")
        .Method<&VFXCountdownController::PlayCountdown>("PlayCountdown")
        .Method<&VFXCountdownController::ResetCountdown>("ResetCountdown");
}

void VFXCountdownController::OnEnable() {
    _failDisposable.Clear();
    _failDisposable +=
        GameSessionEventBroadcaster::Subscribe<ITriggerFailFlagEventData>(this, &VFXCountdownController::StopCountdown);
}

void VFXCountdownController::OnDisable() {
    _failDisposable.Clear();
}

void VFXCountdownController::PlayCountdown(const Handle<ITimer>& timer) {
    const Handle<IProgressTimer> progress = timer.As<IProgressTimer>();
    if (!progress || !_canPlay) {
        return;
    }
    const float remaining = progress->Duration() - progress->ElapsedTime();
    // A negative, infinite or undefined remainder shows as nothing left.
    const int number = std::isfinite(remaining) && remaining > 0.0f ? FloorToInt(remaining) : 0;
    // Called with 3.9 and then 3.2 seconds left, both floor to 3, so the text and the feedback
    // change once per whole second and not once per call.
    if (number == _previousNumber) {
        return;
    }
    _previousNumber = number;
    Show(number);
    // With the default warning duration of 2, 3.0 seconds left gives 3 and the normal player,
    // while 2.9 gives 2, which is not above 2, and the warning player.
    const Handle<FeedbackPlayer>& player = number > _warningDuration ? _normalCountdownPlayer : _warningCountdownPlayer;
    if (player) {
        player->Play();
    }
}

void VFXCountdownController::StopCountdown(const ITriggerFailFlagEventData& /*e*/) {
    // The last number stays on screen, and the flag holds through disabling and enabling until
    // ResetCountdown.
    _canPlay = false;
}

void VFXCountdownController::ResetCountdown() {
    _canPlay = true;
    // PlayCountdown never yields a negative number, so -1 makes its next call show and play even
    // if its number equals the one set here.
    _previousNumber = -1;
    Show(_countdownDuration);
}

void VFXCountdownController::Show(int number) {
    if (_countdownText) {
        _countdownText->SetText(std::to_string(number));
    }
}

void SpriteFlashing::Describe(TypeBuilder<SpriteFlashing>& type) {
    type.Field<&SpriteFlashing::_spriteRoot>("spriteRoot")
        .Field<&SpriteFlashing::_warningAnimation>("warningAnimation")
        .Method<&SpriteFlashing::AnimateFlashing>("AnimateFlashing")
        .Method<&SpriteFlashing::StopAnimating>("StopAnimating");
}

void SpriteFlashing::AnimateFlashing() {
    if (_warningAnimation) {
        _warningAnimation->Play();
    }
}

void SpriteFlashing::StopAnimating() {
    if (_warningAnimation) {
        _warningAnimation->Stop();
        // Restored after the stop, so the sprite is not left at whatever point of the flash it had
        // reached.
        _warningAnimation->RestoreInitialValues();
    }
}

void SpriteFlashing::OnDisable() {
    StopAnimating();
    if (_spriteRoot) {
        _spriteRoot->SetActive(false);
    }
}

} // namespace Quill::FW2
