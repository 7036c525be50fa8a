/*
 * Shows a token reward in two stages that share the same three arguments. SetTokenValues first
 * puts the gauge back to the count before the reward; UpdateTokenValues later sends icons flying
 * and lets the first arrival move the gauge to the final count. `_targetTokens` and the arrival
 * subscription link the second stage to the animator's callback, which runs after the method has
 * returned.
 */
#include "FW2/Core/Roster/PartyHost/PartyHostPatronDetails.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Patrons/FriendshipTokenConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/PatronTokenGauge.h"

namespace Quill::FW2 {

QUILL_REGISTER(PartyHostPatronDetails, BaseBehaviour);

void PartyHostPatronDetails::Describe(TypeBuilder<PartyHostPatronDetails>& type) {
    type.Field<&PartyHostPatronDetails::_tokenIcon>("tokenIcon")
        .Field<&PartyHostPatronDetails::_gemIcon>("gemIcon")
        .Field<&PartyHostPatronDetails::_tokenGainCount>("tokenGainCount")
        .Field<&PartyHostPatronDetails::_patronTokenGauge>("patronTokenGauge")
        .Field<&PartyHostPatronDetails::_tokenAnimator>("tokenAnimator");
}

namespace {

bool IsTokens(const Ref<IRewardable>& reward) {
    return reward.Is<PatronTokenConfig>() || reward.Is<FriendshipTokenConfig>();
}

void SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

void PartyHostPatronDetails::SetTokenValues(int currentTokens, const std::pair<Ref<IRewardable>, float>& reward,
                                            int requiredTokens) {
    const int amount = TruncateToInt(reward.second);
    if (_tokenGainCount) {
        _tokenGainCount->SetText(AmountText::Figure(amount));
    }
    // The reward is already part of `currentTokens`, so it is taken off again: with 30 tokens now
    // and a reward of 10, the gauge starts at 20. Its icon shows only if those 20 already met the
    // requirement.
    const int before = currentTokens - amount;
    const bool tokens = IsTokens(reward.first);
    if (_patronTokenGauge) {
        _patronTokenGauge->SetValues(before, requiredTokens);
        _patronTokenGauge->ToggleIconDisplayed(before >= requiredTokens);
        _patronTokenGauge->GetObject()->SetActive(tokens);
    }
    SetShown(_tokenIcon, tokens);
    SetShown(_gemIcon, !tokens);
}

void PartyHostPatronDetails::UpdateTokenValues(int currentTokens, const std::pair<Ref<IRewardable>, float>& reward,
                                               int requiredTokens) {
    const int amount = TruncateToInt(reward.second);
    if (_patronTokenGauge) {
        _patronTokenGauge->GetObject()->SetActive(true);
    }
    if (!reward.first.Is<PatronTokenConfig>()) {
        if (_patronTokenGauge) {
            _patronTokenGauge->GetObject()->SetActive(false);
        }
        if (_tokenGainCount) {
            _tokenGainCount->SetText(AmountText::Figure(amount));
        }
        return;
    }
    // The listener of the previous token draw would animate this gauge to that draw's count.
    if (_tokenAnimator) {
        _tokenAnimator->RemoveOnFirstResourceReachTargetListener(TokenAnimatorId, _onFirstResourceReached);
        _tokenAnimator->ResetAnimator();
    }
    if (_patronTokenGauge && currentTokens >= requiredTokens) {
        _patronTokenGauge->PlayIdleFeedback();
    }
    // Stored before the icons fly, because the arrival callback reads this field when it runs, not
    // when it is registered.
    _targetTokens = currentTokens;
    AddFirstArrivalListener();
    // Half as many icons fly as tokens were won, but at least one: 9 tokens send 4 icons, while 3,
    // 1 or 0 send a single one.
    const int flying = amount / 2;
    StartRoutine(SpawnAfterFrame(flying >= 2 ? flying : 1));
}

void PartyHostPatronDetails::AddFirstArrivalListener() {
    if (!_tokenAnimator) {
        return;
    }
    // UpdateTokenValues and SpawnAfterFrame both come through here for the same draw, so the
    // earlier subscription is dropped before a new one replaces it.
    _onFirstResourceReached.Dispose();
    _onFirstResourceReached = _tokenAnimator->AddOnFirstResourceReachTargetListener(
        TokenAnimatorId, this, [this](const Handle<SceneObject>&) {
            if (_patronTokenGauge) {
                _patronTokenGauge->AnimateGauge(static_cast<float>(_targetTokens));
            }
        });
}

Routine PartyHostPatronDetails::SpawnAfterFrame(int animateCount) {
    co_await NextFrame();
    // Checked again because the animator may have gone during the frame that was waited.
    if (!_tokenAnimator) {
        co_return;
    }
    AddFirstArrivalListener();
    _tokenAnimator->SetAmountToAnimate(TokenAnimatorId, animateCount);
    // The icon may still be loading on the first token draw; it flies as soon as it is there.
    _tokenAnimator->SafeSpawnResource(TokenAnimatorId);
}

} // namespace Quill::FW2
