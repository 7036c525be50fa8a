/*
 * Describes to reflection how sound banks are written in content, and expands the short forms of
 * actions and events into full objects.
 */
#include "Engine/Audio/SoundBank.h"

namespace Quill::Engine {

namespace {

Json AsJsonList(const Json& json) {
    return json.IsArray() ? json : Json::MakeArray({json});
}

// "@sounds/coin.wav" becomes {"play": ["@sounds/coin.wav"]}, and an object whose "play" is a
// single clip gets a list of one. An action without "play", such as one that only stops a sound,
// passes unchanged.
Json ExpandSoundAction(const Json& json) {
    Json fields = json.IsString() ? Json::MakeObject({{"play", json}}) : json;
    if (const Json* clips = fields.Find("play")) {
        fields.Set("play", AsJsonList(*clips));
    }
    return fields;
}

// Whatever has no "actions" is taken for the actions themselves, so a lone action becomes a list
// of one. The entries may still be in their own short form.
Json ExpandSoundEvent(const Json& json) {
    return json.Find("actions") ? json : Json::MakeObject({{"actions", AsJsonList(json)}});
}

} // namespace

QUILL_REGISTER(SoundBank, Asset);

void SoundAction::Describe(TypeBuilder<SoundAction>& type) {
    type.Shorthand(ExpandSoundAction)
        .Field<&SoundAction::when>("when")
        .Field<&SoundAction::stop>("stop")
        .Field<&SoundAction::pause>("pause")
        .Field<&SoundAction::resume>("resume")
        .Field<&SoundAction::play>("play")
        .Field<&SoundAction::bus>("bus")
        .Field<&SoundAction::volume>("volume")
        .Field<&SoundAction::loop>("loop")
        .Field<&SoundAction::fade>("fade");
}

void SoundEventDefinition::Describe(TypeBuilder<SoundEventDefinition>& type) {
    type.Shorthand(ExpandSoundEvent).Field<&SoundEventDefinition::actions>("actions");
}

void SoundBus::Describe(TypeBuilder<SoundBus>& type) {
    type.Field<&SoundBus::volume>("volume")
        .Field<&SoundBus::parameter>("parameter")
        .Field<&SoundBus::mutedWhen>("mutedWhen");
}

void SoundBank::Describe(TypeBuilder<SoundBank>& type) {
    type.Field<&SoundBank::events>("events")
        .Field<&SoundBank::buses>("buses")
        .Field<&SoundBank::parameters>("parameters")
        .Field<&SoundBank::states>("states");
}

} // namespace Quill::Engine
