#pragma once

#include "Trellis/GameSkeleton/Loaders/ProgressIndicator.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"

namespace Quill::Trellis {

/// The controller of a scene that exists to supply a progress indicator. The scene must list "OnObjectsLoaded", and is
/// initialised when its indicator is.
class LoadingSceneController : public GameSceneController {
public:
    static void Describe(TypeBuilder<LoadingSceneController>& type);

    const Handle<ProgressIndicator>& GetProgressIndicator() const { return _progressIndicator; }

protected:
    virtual void InitializeOnAssetsLoaded();

private:
    Handle<ProgressIndicator> _progressIndicator;
};

} // namespace Quill::Trellis
