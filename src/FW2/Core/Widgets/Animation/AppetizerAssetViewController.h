#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Scene/Component.h"
#include "FW2/Fwd.h"

#include <string>

namespace Quill::FW2 {

class ResourceAnimator;

/// Shows the appetizer of the chapter the player is in, and lends its animated look to an animator's flights.
class AppetizerAssetViewController final : public Component {
public:
    static void Describe(TypeBuilder<AppetizerAssetViewController>& type);

    void ApplyForCurrentChapter();

private:
    void OnFirstFrame() override { ApplyForCurrentChapter(); }
    void OnDestroy() override;

    Task<> SpawnView(AssetReference view);

    Handle<Transform> _spawnRoot;
    Handle<ResourceAnimator> _resourceAnimator;
    std::string _appetizerAnimatorId = "appetizer";
    Handle<SceneObject> _spawnedInstance;
};

} // namespace Quill::FW2
