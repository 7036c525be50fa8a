#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Reports each time the renderer on its object comes into view.
class OnPestVisible final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OnPestVisible>& type);

private:
    void OnAwake() override;

    Event<> _onPestBecameVisible;
};

} // namespace Quill::FW2
