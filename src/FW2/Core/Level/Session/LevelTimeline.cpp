/*
 * Chooses the player that runs a level's script, and has the default player open a new
 * `LevelSession` for each session asked of it.
 */
#include "FW2/Core/Level/Session/LevelTimeline.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Level/Session/LevelContexts.h"
#include "FW2/Core/Level/Session/LevelSession.h"

namespace Quill::FW2 {

QUILL_REGISTER(LevelTimeline, ScenarioTimelineBase);

void LevelTimeline::Describe(TypeBuilder<LevelTimeline>& type) {
    type.Field<&LevelTimeline::_maxItemsPerOrder>("maxItemsPerOrder")
        .Field<&LevelTimeline::_customPlayer>("customPlayer")
        .Field<&LevelTimeline::_player>("player");
}

Ref<IPlayablePlayer> LevelTimeline::Player() const {
    // Both are needed: a player set with the flag off is ignored, and the flag without a player
    // falls back to a new default one on each call.
    if (_customPlayer && _player) {
        return _player;
    }
    return New<LevelTimelinePlayer>();
}

Ref<IPlayableSession> LevelTimelinePlayer::CreateSession(const Handle<IPlayableSequence>& sequence,
                                                         const Ref<IPlayableContext>& context) {
    const Ref<LevelSession> session = New<LevelSession>(sequence, context);
    // Only this kind of context is told of the session; with others, the caller has just the
    // return value.
    if (const Ref<LevelInitContext> initContext = context.As<LevelInitContext>()) {
        initContext->SetSession(session);
    }
    return session;
}

} // namespace Quill::FW2
