#pragma once

#include "Trellis/AssetManagement/SceneObjects/SceneObjectLoadedEvent.h"
#include "Trellis/GameSkeleton/Loaders/GameSkeletonLoader.h"

namespace Quill::Trellis {

/// Holds a scene's phase until a list of objects has been announced. Content binds their spawning to `onLoad`.
class SceneObjectLoadedEventLoader final : public TaggedObjectLoader {
public:
    static void Describe(TypeBuilder<SceneObjectLoadedEventLoader>& type);

    Ref<ProgressHandle> Load() override;

    Handle<Object> GetLoadedObject(const std::string& objectTag) const override;
    bool TryGetLoadedObject(const std::string& objectTag, Handle<Object>& loadedObject) const override;

private:
    Task<> FollowTracker();
    void OnInitialized() override;
    void OnDestroy() override;

    SceneObjectLoadedEventTracker _tracker;
    Event<Handle<SceneObjectLoadedEventLoader>> _onLoad;
};

} // namespace Quill::Trellis
