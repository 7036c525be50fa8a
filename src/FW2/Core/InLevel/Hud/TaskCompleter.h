#pragma once

#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Announces what a won level collected, its coins, tips, hearts and golden hearts, for the quests that count them.
class TaskCompleter final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TaskCompleter>& type);

    void OnGameEnded(const Handle<VenueGameplayController>& gameplayController);
};

} // namespace Quill::FW2
