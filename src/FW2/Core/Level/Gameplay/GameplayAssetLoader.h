#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Config/Fwd.h"
#include "Trellis/GameSkeleton/Loaders/GameSkeletonLoader.h"
#include "Vellum/Core/Fwd.h"

#include <vector>

namespace Quill::FW2 {

/// Holds a level's scene back until the shop's table stands, its items' assets are loaded and the templates and figures
/// of the patrons and pests its script can bring are read, so that nothing pops in or stalls while the patrons come and
/// order. What it loaded goes with its scene.
class GameplayAssetLoader final : public GameSkeletonLoaderBase {
public:
    static void Describe(TypeBuilder<GameplayAssetLoader>& type);

    Ref<ProgressHandle> Load() override;

    // Each is done at once when there is nothing to load.
    Task<> InstantiateShopTable(Ref<IChapterConfig> config, Handle<SceneObject> parent);
    Task<> PreloadItemAtlas(Ref<IChapterConfig> config);
    Task<> PreloadItemBase(Ref<IItemDefinition> itemDefinition);
    Task<> PreloadItemView(Ref<IItemDefinition> itemDefinition);
    /// The patron's view and the figures that the view loads, which are read and measured once for the whole run.
    Task<> PreloadPatronFigures(Ref<PatronConfig> config);
    /// The figures of each patron in turn, so that the frames of the loading screen read and measure one at a time.
    Task<> PreloadPatronFiguresInTurn(std::vector<Ref<PatronConfig>> patrons);
    /// The template that the patron is made from.
    Task<> PreloadPatronBase(Ref<PatronConfig> config);
    /// The template that the pest is made from, and its look.
    Task<> PreloadPest(Ref<PestConfig> config);

    /// Those it holds, for as long as its scene is open.
    const std::vector<AssetOperation>& Handles() const { return _handles; }

private:
    void OnDestroy() override;
    Task<> LoadAll();
    Task<> Preload(AssetReference reference);
    Task<> PreloadFigure(AssetReference figure);

    std::vector<AssetOperation> _handles;
};

} // namespace Quill::FW2
