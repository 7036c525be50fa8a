#pragma once

#include "FW2/Core/Events/OnInitializedResponder.h"

#include <string>

namespace Quill::FW2 {

// Without the audio service these do nothing. The track that is already playing is not restarted.

/// Starts a track when its scene is initialised.
class PlayBGMOnInitializeGameScene final : public OnInitializedGameSceneControllerResponder {
public:
    static void Describe(TypeBuilder<PlayBGMOnInitializeGameScene>& type);

private:
    void OnInitialized(const Handle<GameSceneController>& controller) override;

    std::string _trackId;
};

/// Starts a track when asked or, with `autoPlay`, in its first frame.
class PlayBGM final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PlayBGM>& type);

    void Play() const;

private:
    void OnFirstFrame() override;

    bool _autoPlay = false;
    std::string _trackId;
};

/// Stops the music when asked or, with `stopOnDestroy`, when it goes.
class StopBGM final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<StopBGM>& type);

    void Stop() const;

private:
    void OnDestroy() override;

    bool _stopOnDestroy = false;
};

} // namespace Quill::FW2
