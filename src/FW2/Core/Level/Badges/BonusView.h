#pragma once

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// A badge over a slot that pops up with a number the visit earned.
class BonusView : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<BonusView>& type);

    int BonusValue() const { return _bonusValue; }
    void SetBonusValue(int bonusValue) { _bonusValue = bonusValue; }

    virtual void SetBonusValue(int bonus, bool animateOnSet);
    /// Shows a positive amount, and forgets it either way.
    virtual void AnimateBonus();

private:
    Handle<Text> _bonusText;
    Handle<FeedbackPlayer> _bonusFeedback;
    int _bonusValue = 0;
};

/// The badge of the fame a visit earned.
class FameBonusView final : public BonusView {
public:
    static void Describe(TypeBuilder<FameBonusView>& /*type*/) {}
};

/// The badge of a change of loyalty, with a look of its own for a loss.
class AffinityBonusView final : public BonusView {
public:
    static void Describe(TypeBuilder<AffinityBonusView>& type);

    void AnimateBonus() override;

private:
    Handle<Text> _negativeBonusText;
    Handle<FeedbackPlayer> _negativeBonusFeedback;
};

/// The badge of the fame that chasing a pest off earned.
class PestBonusView final : public BonusView {
public:
    static void Describe(TypeBuilder<PestBonusView>& type);

    void SetFameValue(int value) { _fame = value; }
    void AnimateFame();

private:
    Handle<Text> _fameValue;
    Handle<FeedbackPlayer> _fameFeedback;
    int _fame = 0;
};

/// One badge of a visit's fame and loyalty, set and played from scene wiring.
class OrderBonusView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OrderBonusView>& type);

    void SetFameValue(int value) { _fame = value; }
    void SetAffinityValue(int value) { _affinity = value; }
    void AnimateFame();
    /// Writes the change into both texts, and plays the look of a gain or a loss.
    void AnimateLoyalty();
    void AnimateFameAndLoyalty();

private:
    Handle<Text> _fameValue;
    Handle<Text> _positiveLoyaltyValue;
    Handle<Text> _negativeLoyaltyValue;
    Handle<FeedbackPlayer> _fameFeedback;
    Handle<FeedbackPlayer> _positiveFeedback;
    Handle<FeedbackPlayer> _negativeFeedback;
    int _fame = 0;
    int _affinity = 0;
};

} // namespace Quill::FW2
