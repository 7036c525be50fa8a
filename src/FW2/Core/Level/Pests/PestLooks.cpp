/*
 * Adapts a pest's look, growth and badge to its current state, through three independent
 * behaviours that content calls by their registered methods. One reports the skin the skeleton
 * wears, one copies a config value into a scale effect, and one shows a thief's takings. They
 * share no state, and a missing skeleton, effect, config or pest is passed over quietly.
 */
#include "FW2/Core/Level/Pests/PestLooks.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Animation/Feedback/TweenEffects.h"
#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Config/Pests/PestConfig.h"
#include "FW2/Core/Level/Pests/StealerKinds.h"
#include "FW2/Core/Mechanics/IPest.h"

namespace Quill::FW2 {

QUILL_REGISTER(PestViewSkinEvaluator, BaseBehaviour);
QUILL_REGISTER(SetPestMovementSpeedAsScaleFeedbackDuration, BaseBehaviour);
QUILL_REGISTER(EarningsStolenView, BonusView);

void PestViewSkinEvaluator::Describe(TypeBuilder<PestViewSkinEvaluator>& type) {
    type.Field<&PestViewSkinEvaluator::_skeletonAnimation>("skeletonAnimation")
        .Field<&PestViewSkinEvaluator::_maleSkinNames>("maleSkinNames")
        .Field<&PestViewSkinEvaluator::_femaleSkinNames>("femaleSkinNames")
        .Field<&PestViewSkinEvaluator::_onMaleSkin>("onMaleSkin")
        .Field<&PestViewSkinEvaluator::_onFemaleSkin>("onFemaleSkin")
        .Field<&PestViewSkinEvaluator::_onStart>("onStart")
        .Method<&PestViewSkinEvaluator::EvaluateSkin>("EvaluateSkin");
}

void PestViewSkinEvaluator::EvaluateSkin() {
    const Ref<Engine::Skeleton> skeleton = _skeletonAnimation ? _skeletonAnimation->GetSkeleton() : nullptr;
    // The name is stored before any event goes out, so a listener that reads CurrentSkin gets the
    // new one. With no skeleton or no skin it is empty, and then only the start event is raised.
    _currentSkin = skeleton && skeleton->Skin() ? skeleton->Skin()->Name() : "";
    if (!_currentSkin.empty()) {
        if (Contains(_femaleSkinNames, _currentSkin)) {
            _onFemaleSkin.Raise();
        } else {
            _onMaleSkin.Raise();
        }
    }
    _onStart.Raise();
}

void SetPestMovementSpeedAsScaleFeedbackDuration::Describe(
    TypeBuilder<SetPestMovementSpeedAsScaleFeedbackDuration>& type) {
    type.Field<&SetPestMovementSpeedAsScaleFeedbackDuration::_feedbackPlayer>("feedbackPlayer")
        .Method<&SetPestMovementSpeedAsScaleFeedbackDuration::SetFeedbackDuration>("SetFeedbackDuration");
}

void SetPestMovementSpeedAsScaleFeedbackDuration::SetFeedbackDuration(const Handle<IPest>& pest) {
    const Handle<ScaleEffect> scale = _feedbackPlayer ? _feedbackPlayer->FindEffect<ScaleEffect>() : nullptr;
    const Ref<PestConfig> config = pest ? pest->Config() : nullptr;
    if (scale && config) {
        // The config's number is used as the duration unchanged: a speed of 2 gives a duration of
        // 2, so a larger value means slower growth.
        scale->SetDuration(config->MovementSpeed());
    }
}

void EarningsStolenView::Describe(TypeBuilder<EarningsStolenView>& type) {
    type.Method<&EarningsStolenView::OnStealerPhaseChanged>("OnStealerPhaseChanged");
}

void EarningsStolenView::OnStealerPhaseChanged(const Handle<StealerBehaviour>& stealer) {
    const Handle<EarningsStealerBehaviour> thief = stealer.As<EarningsStealerBehaviour>();
    // Other kinds of stealer fail the cast and are ignored, as are the thief's phases before
    // success. The amount loses its fraction, so 12.9 shows as 12.
    if (thief && thief->Phase() == Constants::TheftPhase::Success) {
        SetBonusValue(TruncateToInt(thief->AmountStolen()), true);
    }
}

} // namespace Quill::FW2
