/*
 * Keeps three lists of named presets and finds them by key. Content fills the lists alone;
 * `OnLoad` then builds a map beside each list, and look-ups try the map before they scan the list.
 * The public getters just pick the right `Presets` member, so the look-up rules live in that
 * template. What they return is a copy, but a group or sequence still shares its entries with the
 * stored preset.
 */
#include "Trellis/GameSkeleton/Scenes/GameSceneSettings.h"

#include "Engine/Core/Collections/Collections.h"
#include "Trellis/GameSkeleton/Scenes/GameSettings.h"

namespace Quill::Trellis {

QUILL_REGISTER(GameSceneSettings, BaseScriptableObject);

template <class Descriptor>
void GameSceneSettings::Presets<Descriptor>::Index() {
    // Cleared first, so that a second `OnLoad` leaves no keys of presets that are gone from the
    // list.
    byKey.clear();
    for (const Descriptor& preset : list) {
        // Assignment lets a later duplicate replace an earlier one. The map holds copies, so a
        // preset added to the list afterwards is not in the map until the next `Index`, though the
        // scan in `TryGet` still finds it.
        byKey[preset.key] = preset;
    }
}

template <class Descriptor>
bool GameSceneSettings::Presets<Descriptor>::TryGet(std::string_view key, Descriptor& preset) const {
    if (byKey.TryGet(key, preset)) {
        return true;
    }
    const int index = FindIndex(list, [key](const Descriptor& listed) { return listed.key == key; });
    // A miss overwrites `preset` too, so a caller that reuses a variable does not go on with the
    // previous result. `Get` relies on this, as it drops the return value.
    preset = index >= 0 ? list[index] : Descriptor();
    return index >= 0;
}

template <class Descriptor>
Descriptor GameSceneSettings::Presets<Descriptor>::Get(std::string_view key) const {
    Descriptor preset;
    TryGet(key, preset);
    return preset;
}

void GameSceneSettings::Describe(TypeBuilder<GameSceneSettings>& type) {
    type.Field<&GameSceneSettings::_bootLoader>("bootLoader")
        .Field<&GameSceneSettings::_bootLoaderInstanceId>("bootLoaderInstanceId")
        .Field<&GameSceneSettings::_requireBootLoader>("requireBootLoader")
        .Field<&GameSceneSettings::_deferLoadedScene>("deferLoadedScene")
        .Field<&GameSceneSettings::_gameScenePresets>("gameScenePresets")
        .Field<&GameSceneSettings::_gameSceneGroupPresets>("gameSceneGroupPresets")
        .Field<&GameSceneSettings::_gameSceneSequencePresets>("gameSceneSequencePresets");
}

// Asks the `GameSettings` anew on each call and keeps nothing, so settings assigned there later
// are picked up.
Handle<GameSceneSettings> GameSceneSettings::Instance() {
    return GameSettings::Instance()->GetGameSceneSettings();
}

bool GameSceneSettings::TryGetGameSceneDescriptorPreset(std::string_view key, GameSceneDescriptor& preset) const {
    return _gameScenePresets.TryGet(key, preset);
}

bool GameSceneSettings::TryGetGameSceneGroupPreset(std::string_view key, GameSceneGroupDescriptor& preset) const {
    return _gameSceneGroupPresets.TryGet(key, preset);
}

bool GameSceneSettings::TryGetGameSceneSequencePreset(std::string_view key, GameSceneSequenceDescriptor& preset) const {
    return _gameSceneSequencePresets.TryGet(key, preset);
}

GameSceneDescriptor GameSceneSettings::GetGameSceneDescriptorPreset(std::string_view key) const {
    return _gameScenePresets.Get(key);
}

GameSceneGroupDescriptor GameSceneSettings::GetGameSceneGroupPreset(std::string_view key) const {
    return _gameSceneGroupPresets.Get(key);
}

GameSceneSequenceDescriptor GameSceneSettings::GetGameSceneSequencePreset(std::string_view key) const {
    return _gameSceneSequencePresets.Get(key);
}

void GameSceneSettings::OnLoad() {
    _gameScenePresets.Index();
    _gameSceneGroupPresets.Index();
    _gameSceneSequencePresets.Index();
}

} // namespace Quill::Trellis
