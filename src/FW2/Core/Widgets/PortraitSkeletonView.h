#pragma once

#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "Engine/Scene/Component.h"
#include "FW2/Fwd.h"
#include "SpineExtensions/AssetManagement/SkeletonAssetLoaders.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// The windows that show a character's portrait.
enum class PortraitLocation { PATRON_DETAIL_WINDOW };
QUILL_ENUM(PortraitLocation, PATRON_DETAIL_WINDOW);

/// Where and how large a portrait stands in one window.
struct PortraitTransform {
    static void Describe(TypeBuilder<PortraitTransform>& type);

    void CopyPosition(Vec3 newPosition) { position = newPosition; }

    PortraitLocation location = PortraitLocation::PATRON_DETAIL_WINDOW;
    Vec3 position{};
    float scale = 1.0f;
    float actionDelay = 0.0f;
};

/// A character's animated portrait in a window: it loads the character's figure, fits it to the window and plays a
/// row of animations once the figure has its data.
class PortraitSpine final : public Component {
public:
    static void Describe(TypeBuilder<PortraitSpine>& type);

    /// Loads the figure, then sets it up for the window.
    Task<> Load(PortraitLocation location);
    void Unload();
    /// Waits for the figure's data, unless the load fails or the portrait goes first.
    Task<> Initialize(PortraitLocation location);

    /// The last entry of that window wins; with none the current values stay.
    void SetCurrentLocation(PortraitLocation loc);
    const PortraitTransform& CurrentTransform() const { return _currentTransform; }

    /// Content binds the loader's bound event here.
    void OnAssetBind();
    Task<> RefreshAfterBind();
    /// Plays the row once through, repeating the last.
    void RefreshAnimations();

    void ShowPortraitSpine();
    void HidePortraitSpine();

private:
    void PrepareFor(PortraitLocation location);

    std::vector<PortraitTransform> _locations;
    PortraitTransform _currentTransform;
    std::vector<std::string> _animationQueue;
    Handle<WorldSkeleton> _graphicMain;
    Handle<AssetReferenceSkeletonDataAssetVariantLoader> _loader;
    bool _assetBinded = false;
    /// Ends the wait for a bind that cannot come any more.
    bool _loadFailed = false;
};

} // namespace Quill::FW2
