#pragma once

#include "FW2/Core/Events/ServiceSignals.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

class LevelUpUISceneOptions;

/// Raises the player's level as far as the experience goes whenever it may have grown, claims each new level's
/// rewards, saves, and shows the levels with their rewards. It listens from its first frame until it is destroyed.
class OnPlayerExpEventResponder final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OnPlayerExpEventResponder>& type);

private:
    void OnFirstFrame() override;
    void OnDestroy() override { _disposables.Clear(); }
    void OnPlayerExp(const OnPlayerExpEventData& signal) const;

    Subscriptions _disposables;
};

} // namespace Quill::FW2
