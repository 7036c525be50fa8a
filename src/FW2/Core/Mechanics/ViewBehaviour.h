#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Base of what is seen of a patron, pest, item, ability or decoration.
class ViewBehaviour : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ViewBehaviour>& type);

    /// Moves its object and all below it, apart from those tagged "KeepLayer" or "KeepLayerAndChildren".
    virtual void SetLayer(int layer);
};

using IViewBehaviour = ViewBehaviour;

} // namespace Quill::FW2
