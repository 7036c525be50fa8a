/*
 * Turns track and stinger ids into sound events and posts them on this component's own object.
 * `Initialize` must run first, since it builds the id maps from the configured lists; until then
 * each lookup finds nothing and requests are dropped. After a post, the matching observable is
 * raised with the id. Focus changes suspend and wake the whole sound engine.
 */
#include "FW2/Audio/WwiseAudioEngine.h"

#include "Engine/Audio/SoundEngine.h"
#include "Engine/Core/Global.h"

namespace Quill::FW2 {

namespace {

// Refuses an empty id itself and leaves a repeated one to the map's `Add`, so a mistake in the
// content shows at start-up instead of as a missing sound.
template <class Record>
void AddById(OrderedMap<std::string, Record>& map, const std::string& id, const Record& record) {
    if (id.empty()) {
        throw ArgumentError("An audio event has no id.");
    }
    map.Add(id, record);
}

} // namespace

QUILL_REGISTER(WwiseAudioEngine, AudioEngine);

void WwiseAudioEngine::BGMEvent::Describe(TypeBuilder<BGMEvent>& type) {
    type.Field<&BGMEvent::TrackId>("trackId")
        .Field<&BGMEvent::PlayEvent>("playEvent")
        .Field<&BGMEvent::PauseEvent>("pauseEvent")
        .Field<&BGMEvent::ResumeEvent>("resumeEvent")
        .Field<&BGMEvent::StopEvent>("stopEvent");
}

void WwiseAudioEngine::StingerEvent::Describe(TypeBuilder<StingerEvent>& type) {
    type.Field<&StingerEvent::StingerId>("stingerId").Field<&StingerEvent::PlayEvent>("playEvent");
}

void WwiseAudioEngine::Describe(TypeBuilder<WwiseAudioEngine>& type) {
    type.Field<&WwiseAudioEngine::_bgmEvents>("bgmEvents")
        .Field<&WwiseAudioEngine::_stingerEvents>("stingerEvents")
        .Field<&WwiseAudioEngine::_onBackgroundMusicPlayed>("onBackgroundMusicPlayed")
        .Field<&WwiseAudioEngine::_onBackgroundMusicPaused>("onBackgroundMusicPaused")
        .Field<&WwiseAudioEngine::_onBackgroundMusicResumed>("onBackgroundMusicResumed")
        .Field<&WwiseAudioEngine::_onBackgroundMusicStopped>("onBackgroundMusicStopped")
        .Field<&WwiseAudioEngine::_onStingerPlayed>("onStingerPlayed");
}

void WwiseAudioEngine::Initialize() {
    // Emptied first so that `Initialize` can run again: ids left from an earlier run would
    // otherwise count as repeated.
    _bgmEventsMap.clear();
    for (const BGMEvent& record : _bgmEvents) {
        AddById(_bgmEventsMap, record.TrackId, record);
    }
    _stingerEventsMap.clear();
    for (const StingerEvent& record : _stingerEvents) {
        AddById(_stingerEventsMap, record.StingerId, record);
    }
    // Reached only when no record in either list was refused.
    _isInitialized = true;
}

void WwiseAudioEngine::PlayBackgroundMusic(const std::string& trackId) {
    PostMusicEvent(trackId, &BGMEvent::PlayEvent, _onBackgroundMusicPlayed);
}

void WwiseAudioEngine::PauseBackgroundMusic(const std::string& trackId) {
    PostMusicEvent(trackId, &BGMEvent::PauseEvent, _onBackgroundMusicPaused);
}

void WwiseAudioEngine::ResumeBackgroundMusic(const std::string& trackId) {
    PostMusicEvent(trackId, &BGMEvent::ResumeEvent, _onBackgroundMusicResumed);
}

void WwiseAudioEngine::StopBackgroundMusic(const std::string& trackId) {
    PostMusicEvent(trackId, &BGMEvent::StopEvent, _onBackgroundMusicStopped);
}

void WwiseAudioEngine::PlayStinger(const std::string& stingerId) {
    const StingerEvent* record = _stingerEventsMap.Find(stingerId);
    // An unknown id is ignored without an error, and listeners are not told of it.
    if (!record) {
        return;
    }
    // A listener of the engine may rebuild the maps, so the record is not read after posting.
    const SoundEvent toPost = record->PlayEvent;
    Global<SoundEngine>().Post(toPost, GetObject());
    _onStingerPlayed.Raise(stingerId);
}

void WwiseAudioEngine::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        Global<SoundEngine>().WakeUp();
    } else {
        Global<SoundEngine>().Suspend();
    }
}

// The member pointer chooses which of the record's events to post, so the four music methods share
// one lookup. Pausing, for example, passes `&BGMEvent::PauseEvent` together with the observable
// for pauses.
void WwiseAudioEngine::PostMusicEvent(const std::string& trackId, SoundEvent BGMEvent::* event,
                                      Event<std::string>& done) {
    const BGMEvent* record = _bgmEventsMap.Find(trackId);
    if (!record) {
        return;
    }
    // Copied out because a listener may run `Initialize` again, which clears the map that `record`
    // points into.
    const SoundEvent toPost = (*record).*event;
    Global<SoundEngine>().Post(toPost, GetObject());
    done.Raise(trackId);
}

} // namespace Quill::FW2
