#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/Loaders/GameSkeletonLoader.h"

namespace Quill::FW2 {

/// A step of a scene's start-up whose work content does. "onLoad" must lead to `InvokeSetInitialized`, or the scene
/// waits for ever.
class ManualLoader : public GameSkeletonLoader {
public:
    static void Describe(TypeBuilder<ManualLoader>& type);

    Ref<ProgressHandle> Load() override;
    void InvokeSetInitialized() { SetInitialized(); }

private:
    Event<Handle<ManualLoader>> _onLoad;
};

} // namespace Quill::FW2
