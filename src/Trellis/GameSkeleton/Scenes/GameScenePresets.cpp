/*
 * Maps scene presets, groups and sequences to their content fields, and changes the scene
 * parameters nested inside them. A change travels down by key: a sequence picks its groups, a
 * group picks its scene descriptors, and the descriptor takes the parameters. Groups and sequences
 * hold their entries through `SharedEntries`, so an added entry also shows in copies made earlier.
 * Where a change should stay local, `Detach` has to come first.
 */
#include "Trellis/GameSkeleton/Scenes/GameScenePresets.h"

namespace Quill::Trellis {

namespace {

// Lets content leave out the wrapping object. "Boss" read for `presetKey` becomes {"presetKey":
// "Boss"}, while an object that already has the field passes unchanged. Just that one field is
// tested, so a weight written without it is wrapped along with the rest instead of being read as
// the entry's weight.
Json WrappedUnlessPresent(const Json& json, const std::string& field) {
    return json.Find(field) ? json : Json::MakeObject({{field, json}});
}

} // namespace

void GameScenePreset::Describe(TypeBuilder<GameScenePreset>& type) {
    type.Field<&GameScenePreset::presetKey>("presetKey")
        .Field<&GameScenePreset::presetType>("presetType")
        .Shorthand([](const Json& json) { return WrappedUnlessPresent(json, "presetKey"); });
}

void DeferredGameScenePreset::Describe(TypeBuilder<DeferredGameScenePreset>& type) {
    type.Field<&DeferredGameScenePreset::gameSceneKey>("gameSceneKey")
        .Field<&DeferredGameScenePreset::preset>("preset");
}

void GameSceneGroupDescriptorEntry::Describe(TypeBuilder<GameSceneGroupDescriptorEntry>& type) {
    type.Field<&GameSceneGroupDescriptorEntry::gameSceneDescriptor>("gameSceneDescriptor")
        .Field<&GameSceneGroupDescriptorEntry::weightInGroup>("weightInGroup")
        .Shorthand([](const Json& json) { return WrappedUnlessPresent(json, "gameSceneDescriptor"); });
}

void GameSceneGroupDescriptor::Describe(TypeBuilder<GameSceneGroupDescriptor>& type) {
    type.Field<&GameSceneGroupDescriptor::key>("key").Field<&GameSceneGroupDescriptor::gameSceneDescriptors>(
        "gameSceneDescriptors");
}

// Appends without looking for the key, so one key can occur twice. The push may reallocate the
// shared vector, which invalidates references into it, including those obtained through a copy of
// this group.
void GameSceneGroupDescriptor::AddGameSceneDescriptor(const GameSceneDescriptor& descriptor, float weightInGroup) {
    gameSceneDescriptors->push_back({descriptor, weightInGroup});
}

void GameSceneGroupDescriptor::SetParameters(std::string_view gameSceneDescriptorKey,
                                             const GameSceneParameters& parameters) {
    // Taken by reference, since a change to a copied entry would be lost. The loop goes on after a
    // match because keys may repeat; an unknown key changes nothing.
    for (GameSceneGroupDescriptorEntry& entry : *gameSceneDescriptors) {
        if (entry.gameSceneDescriptor.key == gameSceneDescriptorKey) {
            entry.gameSceneDescriptor.SetParameters(parameters);
        }
    }
}

void GameSceneGroupDescriptor::AddParameters(std::string_view gameSceneDescriptorKey,
                                             const GameSceneParameters& parameters) {
    for (GameSceneGroupDescriptorEntry& entry : *gameSceneDescriptors) {
        if (entry.gameSceneDescriptor.key == gameSceneDescriptorKey) {
            entry.gameSceneDescriptor.AddParameters(parameters);
        }
    }
}

void GameSceneSequenceDescriptorEntry::Describe(TypeBuilder<GameSceneSequenceDescriptorEntry>& type) {
    type.Field<&GameSceneSequenceDescriptorEntry::gameSceneGroup>("gameSceneGroup")
        .Field<&GameSceneSequenceDescriptorEntry::weightInSequence>("weightInSequence")
        .Shorthand([](const Json& json) { return WrappedUnlessPresent(json, "gameSceneGroup"); });
}

void GameSceneSequenceDescriptor::Describe(TypeBuilder<GameSceneSequenceDescriptor>& type) {
    type.Field<&GameSceneSequenceDescriptor::key>("key").Field<&GameSceneSequenceDescriptor::gameSceneGroups>(
        "gameSceneGroups");
}

// The stored group is a copy with its own key string, but its `gameSceneDescriptors` still point
// at the list of `group`. Scenes added to either one afterwards show up in both.
void GameSceneSequenceDescriptor::AddGameSceneGroupDescriptor(const GameSceneGroupDescriptor& group,
                                                              float weightInSequence) {
    gameSceneGroups->push_back({group, weightInSequence});
}

void GameSceneSequenceDescriptor::SetParameters(std::string_view groupKey, std::string_view gameSceneDescriptorKey,
                                                const GameSceneParameters& parameters) {
    // With groups keyed "A", "B", "A" and `groupKey` "A", the first and third forward the call,
    // and each matches `gameSceneDescriptorKey` among its own scenes.
    for (GameSceneSequenceDescriptorEntry& entry : *gameSceneGroups) {
        if (entry.gameSceneGroup.key == groupKey) {
            entry.gameSceneGroup.SetParameters(gameSceneDescriptorKey, parameters);
        }
    }
}

void GameSceneSequenceDescriptor::AddParameters(std::string_view groupKey, std::string_view gameSceneDescriptorKey,
                                                const GameSceneParameters& parameters) {
    // Detaching this list copies the entries, yet the copied groups go on sharing their scene
    // lists, so parameters added here still reach those.
    for (GameSceneSequenceDescriptorEntry& entry : *gameSceneGroups) {
        if (entry.gameSceneGroup.key == groupKey) {
            entry.gameSceneGroup.AddParameters(gameSceneDescriptorKey, parameters);
        }
    }
}

} // namespace Quill::Trellis
