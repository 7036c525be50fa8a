/*
 * Gives effects their serialized timing and access to the player that runs them. The player must
 * have captured an effect before these helpers are used, as that sets _player.
 */
#include "Engine/Animation/Feedback/FeedbackEffect.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::Engine {

QUILL_REGISTER(FeedbackEffect, Object);
QUILL_REGISTER(TimedEffect, FeedbackEffect);

void FeedbackEffect::Describe(TypeBuilder<FeedbackEffect>& type) {
    type.Field<&FeedbackEffect::_delay>("delay");
}

bool FeedbackEffect::IsBackward() const {
    return _player->Direction() == PlayDirection::Backward;
}

Handle<SceneObject> FeedbackEffect::OrOwnObject(const Handle<SceneObject>& target) const {
    // A target that was set but no longer exists stays stale, so the effect does not fall back to
    // the player's own object.
    return target || target.IsStale() ? target : _player->GetObject();
}

void TimedEffect::Describe(TypeBuilder<TimedEffect>& type) {
    type.Field<&TimedEffect::_duration>("duration");
}

} // namespace Quill::Engine
