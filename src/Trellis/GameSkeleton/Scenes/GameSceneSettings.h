#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Trellis/Core/BaseScriptableObject.h"
#include "Trellis/GameSkeleton/Scenes/GameScenePresets.h"

namespace Quill::Trellis {

/// The application's named scene presets.
class GameSceneSettings final : public BaseScriptableObject {
public:
    static void Describe(TypeBuilder<GameSceneSettings>& type);

    /// Those of the `GameSettings`; empty when these have none.
    static Handle<GameSceneSettings> Instance();

    const std::string& BootLoader() const { return _bootLoader; }
    const std::string& BootLoaderInstanceId() const { return _bootLoaderInstanceId; }
    bool RequireBootLoader() const { return _requireBootLoader; }
    bool DeferLoadedScene() const { return _deferLoadedScene; }

    // A miss gives an empty descriptor.
    bool TryGetGameSceneDescriptorPreset(std::string_view key, GameSceneDescriptor& preset) const;
    bool TryGetGameSceneGroupPreset(std::string_view key, GameSceneGroupDescriptor& preset) const;
    bool TryGetGameSceneSequencePreset(std::string_view key, GameSceneSequenceDescriptor& preset) const;
    GameSceneDescriptor GetGameSceneDescriptorPreset(std::string_view key) const;
    GameSceneGroupDescriptor GetGameSceneGroupPreset(std::string_view key) const;
    GameSceneSequenceDescriptor GetGameSceneSequencePreset(std::string_view key) const;

    /// Indexes the presets by key. Of two with one key the later is found from then on, and before that the earlier.
    void OnLoad();

private:
    template <class Descriptor>
    struct Presets {
        void Index();
        bool TryGet(std::string_view key, Descriptor& preset) const;
        Descriptor Get(std::string_view key) const;

        static Presets FromJson(const Json& json) { return {.list = ReadJson<std::vector<Descriptor>>(json)}; }
        Json ToJson() const { return WriteJson(list); }

        std::vector<Descriptor> list;
        OrderedMap<std::string, Descriptor> byKey;
    };

    std::string _bootLoader = GameScene::None.Key();
    std::string _bootLoaderInstanceId;
    bool _requireBootLoader = false;
    bool _deferLoadedScene = false;
    Presets<GameSceneDescriptor> _gameScenePresets;
    Presets<GameSceneGroupDescriptor> _gameSceneGroupPresets;
    Presets<GameSceneSequenceDescriptor> _gameSceneSequencePresets;
};

} // namespace Quill::Trellis
