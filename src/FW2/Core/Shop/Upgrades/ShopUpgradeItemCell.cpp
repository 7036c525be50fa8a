/*
 * Backs one cell of the shop's grid with a tool's data and the icon for its level. The constructor
 * looks up definition, configuration and record; Initialize then builds one icon reference per
 * level and raises an event. GetIconInstance makes the actual icon from these references, or
 * subscribes to the event if it is asked too early. The flag _hasLoadedAssets steers all of this:
 * it decides whether a request can run, whether an icon that arrives late is still wanted, and
 * whether Dispose can release now or must wait.
 */
#include "FW2/Core/Shop/Upgrades/ShopUpgradeItemCell.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Config/Tools/ToolConfig.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeGameDataProvider.h"

#include <array>

namespace Quill::FW2 {

namespace {

// The order matters: the position in this list becomes the index in _iconAssetRef, which
// CurrentLevelReference computes as level minus 1.
constexpr std::array<Constants::ToolAssetLevelType, 3> IconLevels = {Constants::ToolAssetLevelType::Level1,
                                                                     Constants::ToolAssetLevelType::Level2,
                                                                     Constants::ToolAssetLevelType::Level3};

} // namespace

ShopUpgradeItemCell::ShopUpgradeItemCell(const Handle<ShopUpgradeGameDataProvider>& provider,
                                         const std::string& toolKey)
    : _gameDataProvider(provider) {
    // Every path leaves _toolConfig set, with an empty configuration as fallback, so
    // LoadAssetReferences can use it without a null check. The unlocked state is taken once here
    // and does not follow later changes of the save data.
    if (!provider || !provider->GetToolDefinition(toolKey, _toolDefinition)) {
        Log::Info("tool definition not found (you shouldn't be seeing this!): " + toolKey);
        _toolConfig = New<ToolConfig>();
        return;
    }
    _toolConfig = _toolDefinition->Config().As<ToolConfig>();
    if (!_toolConfig) {
        _toolConfig = New<ToolConfig>();
    }
    _isUnlocked =
        provider->GetToolSaveData(_toolConfig->Key(), _toolSaveData) && provider->IsToolUnlocked(_toolDefinition);
}

ShopUpgradeItemCell::~ShopUpgradeItemCell() = default;

std::string ShopUpgradeItemCell::Key() const {
    // Goes through the definition and not _toolConfig, so the fallback configuration never
    // supplies the key.
    return _toolDefinition && _toolDefinition->Config() ? _toolDefinition->Config()->Key() : std::string();
}

void ShopUpgradeItemCell::Initialize() {
    LoadAssetReferences();
}

void ShopUpgradeItemCell::LoadAssetReferences() {
    if (_hasLoadedAssets) {
        return;
    }
    // A tool without a record, or with no skin equipped, takes its icons from the skin under this
    // key.
    std::string skinKey = "default";
    Ref<ISkinConfig> equipped;
    if (_toolSaveData && _toolSaveData->TryGetEquippedSkin(_toolConfig, equipped)) {
        skinKey = equipped->Key();
    }
    const Ref<ISkinConfig> skin = _toolConfig->GetSkin(skinKey);
    for (const Constants::ToolAssetLevelType level : IconLevels) {
        AssetReference icon;
        if (skin) {
            skin->TryGetAssetForType(Constants::ToolAssetSceneType::Selection, level, icon);
        }
        // An entry is added even when the skin or its asset is missing. Skipping it would shift
        // the later levels, so that level 3 would no longer be at index 2.
        _iconAssetRef.push_back(AssetReference(icon.Id()));
    }
    // Set before the event is raised, because a waiting request calls GetIconInstance again from
    // its handler and would otherwise only subscribe once more.
    _hasLoadedAssets = true;
    _onAssetsLoaded.Raise(this);
}

AssetReference ShopUpgradeItemCell::CurrentLevelReference() const {
    // Level 3 gives index 2, the last entry, while level 4 gives index 3 and so an unset
    // reference.
    const int index = _toolSaveData ? _toolSaveData->Level() - 1 : 0;
    // A record beyond the levels that have icons shows none rather than another level's.
    return HasIndex(_iconAssetRef, index) ? At(_iconAssetRef, index) : AssetReference();
}

Task<> ShopUpgradeItemCell::GetIconInstance(IconCallback callback) {
    if (!_hasLoadedAssets) {
        // Replaces an earlier waiting request, so of several calls made before the references are
        // ready only the last one gets its icon.
        _selfAssetsLoaded.Dispose();
        _selfAssetsLoaded = OnAssetsLoadedAsObservable().First().Subscribe(
            this, [this, callback] { static_cast<void>(GetIconInstance(callback)); });
        co_return;
    }
    // The old icon goes before the reference is checked, so a level without an icon leaves the
    // cell empty and the callback is not called.
    DisposeInstance();
    const AssetReference reference = CurrentLevelReference();
    if (!reference.IsSet()) {
        co_return;
    }
    const Handle<SceneObject> instance = co_await reference.InstantiateAsync();
    if (!instance) {
        co_return;
    }
    // The cell was disposed while the icon loaded.
    if (!_hasLoadedAssets) {
        Destroy(instance);
        co_return;
    }
    // Requests that overlap each replace the icon that the one before them made.
    DisposeInstance();
    // The cell keeps owning the icon it hands out: the next request or Dispose destroys it, so the
    // receiver must not rely on it beyond that.
    _iconInstance = instance;
    if (callback) {
        callback(this, instance);
    }
}

void ShopUpgradeItemCell::Dispose() {
    // Drops a request that still waits for the references, so that it cannot make an icon for a
    // disposed cell.
    _selfAssetsLoaded.Dispose();
    if (_hasLoadedAssets) {
        ReleaseAsset();
        DisposeInstance();
        return;
    }
    _onAssetsLoadedAfterCleanup.Dispose();
    // There is nothing to release yet, so the cleanup is put off until the references have been
    // built.
    _onAssetsLoadedAfterCleanup = OnAssetsLoadedAsObservable().First().Subscribe(this, [this] {
        _onAssetsLoadedAfterCleanup.Dispose();
        ReleaseAsset();
        DisposeInstance();
    });
    Log::Info(Key() + " Dispose() called, but _hasLoadedAssets is false.");
}

void ShopUpgradeItemCell::ReleaseAsset() {
    if (!_hasLoadedAssets) {
        return;
    }
    if (_iconInstance) {
        AssetOperation::ReleaseInstance(_iconInstance);
    }
    for (AssetReference& reference : _iconAssetRef) {
        reference.Release();
    }
    // Besides making a second call do nothing, this tells a GetIconInstance still waiting for its
    // icon to destroy it on arrival.
    _hasLoadedAssets = false;
}

void ShopUpgradeItemCell::DisposeInstance() {
    if (_iconInstance) {
        Destroy(_iconInstance);
    }
    _iconInstance = nullptr;
}

// Like the three getters below, it reports no preference and resets the output, so the caller does
// not read a stale value.
bool ShopUpgradeItemCell::TryGetPreferredSize(Vec2& size) const {
    size = Vec2(0.0f);
    return false;
}

bool ShopUpgradeItemCell::TryGetPreferredPivot(Vec2& pivot) const {
    pivot = Vec2(0.0f);
    return false;
}

bool ShopUpgradeItemCell::TryGetPreferredPadding(UIEdgeSize& padding) const {
    padding = UIEdgeSize();
    return false;
}

bool ShopUpgradeItemCell::TryGetPreferredStyleIdentifier(std::string& styleIdentifier) const {
    styleIdentifier.clear();
    return false;
}

void ShopUpgradeItemCell::SetContainerReuseIdentifier(const std::string& reuseIdentifier) {
    Log::Error("ShopUpgradeItem's ContainerReuseIdentifier can't be set to " + reuseIdentifier + ".");
}

void ShopUpgradeItemCell::RemoveChild(const Handle<IUICell>& cell) {
    Remove(_childCells, cell);
}

} // namespace Quill::FW2
