#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// Frees what the screens that closed no longer draw, once the last of a batch of closing scenes is gone.
class AssetUnloader final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<AssetUnloader>& type);

    /// Drops the rasters of drawings that have not been drawn for a while.
    void UnloadUnusedAssets();
    /// Deletes, at the end of this frame, the objects that nothing holds any more.
    void GCCollect();
    /// How many batches of closing scenes it has cleaned up after.
    int CleanUps() const { return _cleanUps; }

private:
    void OnEnable() override;
    void OnDisable() override;
    bool Watches() const { return _unloadOnSceneUnload || _gcOnSceneUnload; }
    void OnSceneUnloading(const Handle<GameSceneInstance>& instance);
    void OnSceneUnloaded(const Handle<GameSceneInstance>& instance);
    bool IsIgnored(const Handle<GameSceneInstance>& instance) const;
    Routine CollectAtEndOfFrame();

    bool _unloadOnSceneUnload = false;
    bool _gcOnSceneUnload = false;
    std::vector<std::string> _ignoreScenes;
    std::vector<Handle<GameSceneInstance>> _unloadingQueue;
    Subscriptions _subscriptions;
    int _cleanUps = 0;
};

} // namespace Quill::FW2
