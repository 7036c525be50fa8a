#pragma once

#include "FW2/Core/Mechanics/ViewBehaviour.h"

namespace Quill::FW2 {

/// What is seen of a perk, a pest's effect or a worker's ability.
class AbilityView : public ViewBehaviour {
public:
    static void Describe(TypeBuilder<AbilityView>& type);
};

} // namespace Quill::FW2
