/*
 * Starts a list of other players at scheduled times within one effect. Rewind draws the delays for
 * a play and keeps them in _starts, which Duration, Begin, Apply and Interrupt then share, so
 * Rewind has to come first. Where no play is under way, a schedule with the longest delays stands
 * in.
 */
#include "Engine/Animation/Feedback/ChainEffect.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Core/Random.h"

#include <algorithm>

namespace Quill::Engine {

QUILL_REGISTER(ChainEffect, FeedbackEffect);

void ChainEffect::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Field<&Entry::player>("player").Field<&Entry::isActive>("active").Field<&Entry::delay>("delay").Shorthand(
        [](const Json& json) { return json.IsString() ? Json::MakeObject({{"player", json}}) : json; });
}

void ChainEffect::Describe(TypeBuilder<ChainEffect>& type) {
    type.Field<&ChainEffect::_entries>("entries");
}

float ChainEffect::Duration() const {
    // _starts is tested first: it is empty until the first Rewind, and by then the player has set
    // itself on the effect.
    const bool isScheduled = !_starts.empty() && Player().IsPlaying();
    float end = 0.0f;
    ForEachPlayer(isScheduled ? _starts : Schedule(false),
                  [&end](FeedbackPlayer& player, float start) { end = std::max(end, start + player.TotalDuration()); });
    return end;
}

void ChainEffect::Restore() {
    ForEachPlayer(_starts, [](FeedbackPlayer& player, float) { player.RestoreInitialValues(); });
}

void ChainEffect::Rewind() {
    _starts = Schedule(true);
}

void ChainEffect::ShowStart() {
    if (!IsBackward()) {
        ForEachPlayer(Schedule(false), [this](FeedbackPlayer& player, float) {
            // The own player is left out, since its ShowStart would stop the play that is being
            // prepared.
            if (&player != &Player()) {
                player.ShowStart();
            }
        });
    }
}

void ChainEffect::Begin() {
    _startedCount = 0;
    _length = Duration();
}

void ChainEffect::Apply(float progress) {
    // Progress falls from 1 to 0 in a backward play. The entries still start in list order, each
    // playing backward.
    const float elapsed = IsBackward() ? 1.0f - progress : progress;
    // With a length of 2, a start at 0.5 comes due at progress 0.25. At the end the rest start
    // regardless, so that rounding leaves none out.
    while (_startedCount < _starts.size() && (elapsed >= 1.0f || _starts[_startedCount].time <= elapsed * _length)) {
        const Handle<FeedbackPlayer> player = _starts[_startedCount++].player;
        if (!player || player == &Player()) {
            continue;
        }
        if (IsBackward()) {
            player->PlayBackward();
        } else {
            player->Play();
        }
    }
}

void ChainEffect::Interrupt() {
    const std::vector<Start> started(_starts.begin(), _starts.begin() + std::min(_startedCount, _starts.size()));
    ForEachPlayer(started, [](FeedbackPlayer& player, float) { player.Stop(); });
}

// Delays add up along the list: longest delays of 0, 0.5 and 1 give starts at 0, 0.5 and 1.5.
// Inactive entries and those without a player add nothing.
std::vector<ChainEffect::Start> ChainEffect::Schedule(bool drawsDelays) const {
    std::vector<Start> starts;
    float time = 0.0f;
    for (const Entry& entry : _entries) {
        if (entry.isActive && entry.player) {
            const bool isRandom = drawsDelays && entry.delay.x < entry.delay.y;
            time += isRandom ? Random::Shared().Range(entry.delay.x, entry.delay.y)
                             : std::max(entry.delay.x, entry.delay.y);
            starts.push_back({entry.player, time});
        }
    }
    return starts;
}

void ChainEffect::ForEachPlayer(const std::vector<Start>& starts, const Action<FeedbackPlayer&, float>& visit) const {
    // A nested visit returns before Finally is set up, so it cannot clear the outer visit's flag.
    // Duration then yields 0 for a chain that leads back here.
    if (std::exchange(_isVisiting, true)) {
        return;
    }
    const Finally done([this] { _isVisiting = false; });
    // Walks a copy, since a visited player may lead to _starts being drawn anew.
    for (const Start& start : std::vector(starts)) {
        if (start.player) {
            visit(*start.player, start.time);
        }
    }
}

} // namespace Quill::Engine
