#pragma once

#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class FeedbackPlayer;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// The feedback sequences that one set of keys plays.
struct KeyedFeedbackPlayer {
    static void Describe(TypeBuilder<KeyedFeedbackPlayer>& type);

    std::vector<std::string> Keys;
    std::vector<Handle<FeedbackPlayer>> FeedbackPlayers;
};

/// Plays the sequences listed under a key, such as the glow of the potion that a slot holds, and stops the others.
class KeyBasedFeedbackPlayer final : public Component {
public:
    static void Describe(TypeBuilder<KeyBasedFeedbackPlayer>& type);

    void OnPlay(const std::string& key);
    /// By the key of the item in the slot; nothing for an empty slot.
    void OnPlayItemSlot(const Handle<Vellum::ItemSlot>& slot);
    void ResetToDefault();

private:
    std::vector<KeyedFeedbackPlayer> _effectsData;
};

/// Asks for the effect of a slot's preparer where the slot is, when something is put in it.
class OnOccupiedItemSlotVFXTrigger final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OnOccupiedItemSlotVFXTrigger>& type);

    void TriggerVFX(const Handle<Vellum::ItemSlot>& slot);
};

/// Counts the last seconds of a timer down, in whole numbers, with a warning look for the very last; a fail flag
/// freezes it.
class VFXCountdownController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<VFXCountdownController>& type);

    void PlayCountdown(const Handle<ITimer>& timer);
    void StopCountdown(const ITriggerFailFlagEventData& e);
    void ResetCountdown();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Show(int number);

    Handle<FeedbackPlayer> _normalCountdownPlayer;
    Handle<FeedbackPlayer> _warningCountdownPlayer;
    Handle<Text> _countdownText;
    int _countdownDuration = 5;
    int _warningDuration = 2;
    int _previousNumber = -1;
    bool _canPlay = true;
    Subscriptions _failDisposable;
};

/// Makes a sprite flash as a warning, and stops it.
class SpriteFlashing final : public Component {
public:
    static void Describe(TypeBuilder<SpriteFlashing>& type);

    void AnimateFlashing();
    void StopAnimating();

private:
    void OnDisable() override;

    Handle<SceneObject> _spriteRoot;
    Handle<FeedbackPlayer> _warningAnimation;
};

} // namespace Quill::FW2
