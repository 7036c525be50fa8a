/*
 * Writes earned amounts into badge texts and plays the feedback that goes with them. An amount is
 * stored first and shown by a later animate call, which sets it back to zero, so repeating the
 * call doesn't show the same gain twice. Most badges go through `Show`, while `OrderBonusView`
 * handles loyalty by itself because it fills two texts from one amount.
 */
#include "FW2/Core/Level/Badges/BonusView.h"

#include <cstdlib>
#include <string>

namespace Quill::FW2 {

QUILL_REGISTER(BonusView, BaseBehaviour);
QUILL_REGISTER(FameBonusView, BonusView);
QUILL_REGISTER(AffinityBonusView, BonusView);
QUILL_REGISTER(PestBonusView, BonusView);
QUILL_REGISTER(OrderBonusView, BaseBehaviour);

namespace {

// Stops a run still in progress before the number changes, then plays from the new text. Text and
// feedback are each optional, so a badge may have just one of them.
void Show(const Handle<Text>& text, int value, const Handle<FeedbackPlayer>& feedback) {
    if (feedback) {
        feedback->Stop();
    }
    if (text) {
        text->SetText(std::to_string(value));
    }
    if (feedback) {
        feedback->Play();
    }
}

/// The fame's feedback stops at once, even with nothing to show; a positive amount shows, and is forgotten either way.
void ShowFame(const Handle<Text>& text, int& fame, const Handle<FeedbackPlayer>& feedback) {
    if (feedback) {
        feedback->Stop();
    }
    if (fame > 0) {
        Show(text, fame, feedback);
    }
    // `fame` refers to the calling view's own field, so this clears the stored amount there.
    fame = 0;
}

} // namespace

void BonusView::Describe(TypeBuilder<BonusView>& type) {
    // `SetBonusValue` is overloaded, so the cast is needed to pick the version with two arguments
    // for registration.
    type.Field<&BonusView::_bonusText>("bonusText")
        .Field<&BonusView::_bonusFeedback>("bonusFeedback")
        .Field<&BonusView::_bonusValue>("bonusValue")
        .Method<static_cast<void (BonusView::*)(int, bool)>(&BonusView::SetBonusValue)>("SetBonusValue")
        .Method<&BonusView::AnimateBonus>("AnimateBonus");
}

void BonusView::SetBonusValue(int bonus, bool animateOnSet) {
    _bonusValue = bonus;
    // Without the flag the amount waits for a later `AnimateBonus`. That call is virtual, so a
    // derived badge shows the amount in its own way here too.
    if (animateOnSet) {
        AnimateBonus();
    }
}

void BonusView::AnimateBonus() {
    if (_bonusValue > 0) {
        Show(_bonusText, _bonusValue, _bonusFeedback);
    }
    _bonusValue = 0;
}

void AffinityBonusView::Describe(TypeBuilder<AffinityBonusView>& type) {
    type.Field<&AffinityBonusView::_negativeBonusText>("negativeBonusText")
        .Field<&AffinityBonusView::_negativeBonusFeedback>("negativeBonusFeedback");
}

void AffinityBonusView::AnimateBonus() {
    // A loss has to be shown before the base method runs, because that one clears the amount. With
    // -3 the negative text reads "3"; the base then finds nothing positive to show and resets to
    // 0. With 3 this branch is skipped and the base shows it.
    if (BonusValue() < 0) {
        Show(_negativeBonusText, std::abs(BonusValue()), _negativeBonusFeedback);
    }
    BonusView::AnimateBonus();
}

void PestBonusView::Describe(TypeBuilder<PestBonusView>& type) {
    type.Field<&PestBonusView::_fameValue>("fameValue")
        .Field<&PestBonusView::_fameFeedback>("fameFeedback")
        .Method<&PestBonusView::SetFameValue>("SetFameValue")
        .Method<&PestBonusView::AnimateFame>("AnimateFame");
}

void PestBonusView::AnimateFame() {
    ShowFame(_fameValue, _fame, _fameFeedback);
}

void OrderBonusView::Describe(TypeBuilder<OrderBonusView>& type) {
    type.Field<&OrderBonusView::_fameValue>("fameValue")
        .Field<&OrderBonusView::_positiveLoyaltyValue>("positiveLoyaltyValue")
        .Field<&OrderBonusView::_negativeLoyaltyValue>("negativeLoyaltyValue")
        .Field<&OrderBonusView::_fameFeedback>("fameFeedback")
        .Field<&OrderBonusView::_positiveFeedback>("positiveFeedback")
        .Field<&OrderBonusView::_negativeFeedback>("negativeFeedback")
        .Method<&OrderBonusView::SetFameValue>("SetFameValue")
        .Method<&OrderBonusView::SetAffinityValue>("SetAffinityValue")
        .Method<&OrderBonusView::AnimateFame>("AnimateFame")
        .Method<&OrderBonusView::AnimateLoyalty>("AnimateLoyalty")
        .Method<&OrderBonusView::AnimateFameAndLoyalty>("AnimateFameAndLoyalty");
}

void OrderBonusView::AnimateFame() {
    ShowFame(_fameValue, _fame, _fameFeedback);
}

void OrderBonusView::AnimateLoyalty() {
    // Both texts are written whatever the sign: -2 puts "-2" in the positive text and "2" in the
    // negative one. The sign only decides which feedback plays, and 0 plays neither.
    if (_positiveLoyaltyValue) {
        _positiveLoyaltyValue->SetText(std::to_string(_affinity));
    }
    if (_negativeLoyaltyValue) {
        _negativeLoyaltyValue->SetText(std::to_string(std::abs(_affinity)));
    }
    if (_affinity > 0 && _positiveFeedback) {
        _positiveFeedback->Play();
    } else if (_affinity < 0 && _negativeFeedback) {
        _negativeFeedback->Play();
    }
    // Cleared last, since the texts and the choice of feedback above still read it.
    _affinity = 0;
}

void OrderBonusView::AnimateFameAndLoyalty() {
    AnimateFame();
    AnimateLoyalty();
}

} // namespace Quill::FW2
