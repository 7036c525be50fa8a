#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Fwd.h"
#include "SpineExtensions/Controllers/SpineLayeredAnimationController.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// One venue drawn on a continent: its figure shows it locked, or alive with its own layers.
class VenueController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<VenueController>& type);

    void SetVenueLocked(bool locked);

private:
    Handle<SpineExtensions::SpineLayeredAnimationController> _layeredAnimation;
    /// The layers that play only while the venue is open.
    std::vector<std::string> _lockedAnimations;
};

/// A season's continent on the overworld, with its venues.
class ContinentController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ContinentController>& type);

    const std::vector<Handle<VenueController>>& Venues() const { return _venues; }

    /// A look at the continent: the first venue open, the next four locked.
    void OnAssetsBinded();

private:
    void TestContinent();

    std::vector<Handle<VenueController>> _venues;
};

/// Shows the icon of one resource of the chapter visited last, such as its mana or its keys.
class ChapterBasedResourceUIAssetInstantiator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ChapterBasedResourceUIAssetInstantiator>& type);

    Task<> FindAndInstantiateResource();

private:
    void OnAwake() override;
    Task<> LoadResourceAsset(AssetReference asset);

    /// "appetizer", "fame", "coin", "mana" or "key".
    std::string _resourceType;
    Handle<Transform> _resourceRoot;
    bool _instantiateOnAwake = false;
};

} // namespace Quill::FW2
