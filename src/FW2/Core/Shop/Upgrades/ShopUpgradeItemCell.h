#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Events/Event.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Cells/UICell.h"
#include "Trellis/GameSkeleton/UI/Cells/UIIndexPath.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

class ShopUpgradeGameDataProvider;

/// One tool of the upgrade shop's grid: its definition, its record, whether it is unlocked, and the references of its
/// icon at each level, taken from the skin it wears. The icons themselves are made on demand, one at a time.
///
/// The cell owns its references and its icon instance; `Dispose` releases them, also when it comes before the
/// references are ready.
class ShopUpgradeItemCell final : public UICellBase {
public:
    static constexpr const char* ReuseIdentifier = "shop_upgrade_item_cell";

    using IconCallback = Action<Handle<ShopUpgradeItemCell>, Handle<SceneObject>>;

    ShopUpgradeItemCell(const Handle<ShopUpgradeGameDataProvider>& provider, const std::string& toolKey);
    ~ShopUpgradeItemCell() override;

    const Handle<ShopUpgradeGameDataProvider>& GameDataProvider() const { return _gameDataProvider; }
    const Ref<IToolDefinition>& ToolDefinition() const { return _toolDefinition; }
    const Ref<IToolSaveData>& ToolSaveData() const { return _toolSaveData; }
    const Ref<ToolConfig>& Config() const { return _toolConfig; }
    std::string Key() const;
    bool IsUnlocked() const { return _isUnlocked; }
    bool HasLoadedAssets() const { return _hasLoadedAssets; }
    /// Entries 0, 1 and 2 are the icons of levels 1, 2 and 3.
    const std::vector<AssetReference>& IconAssetRef() const { return _iconAssetRef; }
    const Handle<SceneObject>& IconInstance() const { return _iconInstance; }

    /// Prepares the icon references.
    void Initialize() override;
    Observable<Handle<ShopUpgradeItemCell>> OnAssetsLoadedAsObservable() const { return _onAssetsLoaded; }
    /// Makes a fresh icon for the tool's level, in place of the cell's previous one, and hands it to `callback`.
    /// Asked before the references are ready, it waits for them.
    Task<> GetIconInstance(IconCallback callback);
    void Dispose();
    void ReleaseAsset();
    void DisposeInstance();

    bool TryGetPreferredSize(Vec2& size) const override;
    bool TryGetPreferredPivot(Vec2& pivot) const override;
    bool TryGetPreferredPadding(UIEdgeSize& padding) const override;
    bool TryGetPreferredStyleIdentifier(std::string& styleIdentifier) const override;
    UIIndexPath IndexPath() const override { return _indexPath; }
    void SetIndexPath(const UIIndexPath& indexPath) override { _indexPath = indexPath; }
    bool ReusesContainer() const override { return true; }
    std::string ContainerReuseIdentifier() const override { return ReuseIdentifier; }
    /// Refused with an error: the shop's containers are pooled under one identifier.
    void SetContainerReuseIdentifier(const std::string& reuseIdentifier) override;
    Handle<IUICellContainer> Container() const override { return _container; }
    void SetContainer(const Handle<IUICellContainer>& container) override { _container = container; }
    Handle<IUICell> ParentCell() const override { return _parentCell; }
    void SetParentCell(const Handle<IUICell>& parentCell) override { _parentCell = parentCell; }
    UICellList ChildCells() const override { return _childCells; }
    void SetChildCells(const UICellList& childCells) override { _childCells = childCells; }
    void AddChild(const Handle<IUICell>& cell) override { _childCells.push_back(cell); }
    void RemoveChild(const Handle<IUICell>& cell) override;

private:
    void LoadAssetReferences();
    /// The reference of the tool's current level; level 1 for a tool without record.
    AssetReference CurrentLevelReference() const;

    Handle<ShopUpgradeGameDataProvider> _gameDataProvider;
    Ref<IToolDefinition> _toolDefinition;
    Ref<IToolSaveData> _toolSaveData;
    Ref<ToolConfig> _toolConfig;
    bool _hasLoadedAssets = false;
    bool _isUnlocked = false;
    Event<Handle<ShopUpgradeItemCell>> _onAssetsLoaded;
    std::vector<AssetReference> _iconAssetRef;
    Handle<SceneObject> _iconInstance;
    Subscription _onAssetsLoadedAfterCleanup;
    Subscription _selfAssetsLoaded;
    UIIndexPath _indexPath;
    Handle<IUICellContainer> _container;
    Handle<IUICell> _parentCell;
    UICellList _childCells;
};

} // namespace Quill::FW2
