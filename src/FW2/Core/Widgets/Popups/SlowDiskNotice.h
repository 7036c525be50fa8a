#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Tells the player, in a band over whatever screen is up, that the device's storage is slow to answer, while a read
/// or a write of the game's files has waited for it longer than `_bound` seconds, as a network disk whose server has
/// gone makes it: the frames go on meanwhile, so the screen that waits for the file would otherwise just stand there.
/// The band goes once nothing waits.
///
/// It lives beside the player-data service for the whole run, as the popup of saves that go wrong does.
class SlowDiskNotice final : public BaseBehaviour, public IUpdatable {
public:
    /// A disk that answers at all answers well within it.
    static constexpr float DefaultBound = 2.0f;

    static void Describe(TypeBuilder<SlowDiskNotice>& type);

    void Update() override;

private:
    void OnDisable() override;

    Handle<SceneObject> _notice;
    float _bound = DefaultBound;
    Handle<SceneObject> _shown;
};

} // namespace Quill::FW2
