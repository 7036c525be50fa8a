#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <deque>
#include <string>
#include <vector>

namespace Quill::FW2 {

/// Keeps a few copies of each effect, such as the puff of a hit pest, and plays one wherever the level asks for it.
class VFXPoolController final : public BaseBehaviour {
public:
    /// The copies of one effect.
    struct VFXConfig {
        static void Describe(TypeBuilder<VFXConfig>& type);

        std::string vfxId;
        AssetReference vfxAsset;
        int poolSize = 10;
        Handle<SceneObject> loadedTemplate;
        std::vector<Handle<SceneObject>> objectPool;
        std::deque<Handle<SceneObject>> availablePool;
        bool isTemplateLoaded = false;
    };

    static void Describe(TypeBuilder<VFXPoolController>& type);

    void SpawnVFX(const IVFXPoolEventData& e);
    /// Puts a copy back among the free ones.
    void OnVFXEnd(const Handle<SceneObject>& effect, int configIndex);

private:
    void OnAwake() override;
    void OnFirstFrame() override;
    void OnDestroy() override { _disposables.Clear(); }

    Task<> LoadTemplateAsync(int configIndex);
    void BuildPool(VFXConfig& config);
    void Play(int configIndex, Handle<Transform> origin);
    Routine ReturnLater(Handle<SceneObject> effect, int configIndex, float seconds);

    std::vector<VFXConfig> _vfxConfigs;
    /// Lower-cased id to an index of `_vfxConfigs`.
    OrderedMap<std::string, int> _vfxConfigMap;
    Subscriptions _disposables;
};

} // namespace Quill::FW2
