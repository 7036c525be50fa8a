#pragma once

#include "Engine/Reflection/Serialization.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneDescriptor.h"

#include <memory>
#include <vector>

namespace Quill::Trellis {

enum class GameScenePresetType { Single, Group, Sequence };
QUILL_ENUM(GameScenePresetType, Single, Group, Sequence);

/// Names a preset of the scene settings. Content may write a single-scene one as just its key.
struct GameScenePreset {
    static void Describe(TypeBuilder<GameScenePreset>& type);

    std::string presetKey;
    GameScenePresetType presetType = GameScenePresetType::Single;
};

struct DeferredGameScenePreset {
    static void Describe(TypeBuilder<DeferredGameScenePreset>& type);

    GameScene GetGameScene() const { return GameScene::FromKey(gameSceneKey); }

    std::string gameSceneKey;
    GameScenePreset preset;
};

/// The entries of a descriptor. Copies share them, so parameters set through a copy of a preset reach the preset.
template <class Entry>
class SharedEntries {
public:
    static SharedEntries FromJson(const Json& json) {
        SharedEntries entries;
        *entries = ReadJson<std::vector<Entry>>(json);
        return entries;
    }

    Json ToJson() const { return WriteJson(*_entries); }

    std::vector<Entry>& operator*() const { return *_entries; }
    std::vector<Entry>* operator->() const { return _entries.get(); }

    /// Goes on with entries of its own.
    void Detach() { _entries = std::make_shared<std::vector<Entry>>(*_entries); }

private:
    std::shared_ptr<std::vector<Entry>> _entries = std::make_shared<std::vector<Entry>>();
};

/// Content may write one of weight 1 as just its descriptor.
struct GameSceneGroupDescriptorEntry {
    static void Describe(TypeBuilder<GameSceneGroupDescriptorEntry>& type);

    std::string ToString() const { return gameSceneDescriptor.ToString(); }

    GameSceneDescriptor gameSceneDescriptor;
    float weightInGroup = GameSkeletonConstants::DEFAULT_SCENE_GROUP_WEIGHT;
};

/// A request to load scenes side by side.
struct GameSceneGroupDescriptor {
    static void Describe(TypeBuilder<GameSceneGroupDescriptor>& type);

    void AddGameSceneDescriptor(const GameSceneDescriptor& descriptor, float weightInGroup);
    // Both reach every entry with that key.
    void SetParameters(std::string_view gameSceneDescriptorKey, const GameSceneParameters& parameters);
    void AddParameters(std::string_view gameSceneDescriptorKey, const GameSceneParameters& parameters);
    std::string ToString() const { return key; }

    std::string key;
    SharedEntries<GameSceneGroupDescriptorEntry> gameSceneDescriptors;
};

/// Content may write one of weight 1 as just its group.
struct GameSceneSequenceDescriptorEntry {
    static void Describe(TypeBuilder<GameSceneSequenceDescriptorEntry>& type);

    std::string ToString() const { return gameSceneGroup.key; }

    GameSceneGroupDescriptor gameSceneGroup;
    float weightInSequence = GameSkeletonConstants::DEFAULT_SCENE_SEQUENCE_WEIGHT;
};

/// A request to load groups one after another.
struct GameSceneSequenceDescriptor {
    static void Describe(TypeBuilder<GameSceneSequenceDescriptor>& type);

    void AddGameSceneGroupDescriptor(const GameSceneGroupDescriptor& group, float weightInSequence);
    void SetParameters(std::string_view groupKey, std::string_view gameSceneDescriptorKey,
                       const GameSceneParameters& parameters);
    void AddParameters(std::string_view groupKey, std::string_view gameSceneDescriptorKey,
                       const GameSceneParameters& parameters);
    std::string ToString() const { return key; }

    std::string key;
    SharedEntries<GameSceneSequenceDescriptorEntry> gameSceneGroups;
};

} // namespace Quill::Trellis
