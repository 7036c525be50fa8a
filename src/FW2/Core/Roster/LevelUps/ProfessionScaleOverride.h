#pragma once

#include "FW2/Core/Data/Tags/TagKinds.h"

namespace Quill::FW2 {

/// How large the figure of a worker of one profession stands in a window, since some professions are drawn smaller or
/// larger than others.
struct ProfessionScaleOverride {
    static void Describe(TypeBuilder<ProfessionScaleOverride>& type);

    Ref<CharacterProfessionTagRef> profession;
    float scale = 0;
};

} // namespace Quill::FW2
