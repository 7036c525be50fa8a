#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Views/UITrait.h"

namespace Quill::FW2 {

/// Lets any event of content show a view.
class ShowsOnCallback final : public UITrait {
public:
    static void Describe(TypeBuilder<ShowsOnCallback>& type);

    void ShowView();
};

} // namespace Quill::FW2
