#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Tells content that a tutorial is running, for what a screen must look like during one.
class SetStateOnActiveTutorial final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SetStateOnActiveTutorial>& type);

    /// Does nothing while no tutorial runs, and fires once only with `activateOnceOnly`.
    void OnActiveTutorial();

private:
    void OnFirstFrame() override;

    bool _autoStart = false;
    bool _activateIfEnabled = false;
    bool _activateOnceOnly = false;
    Event<> _onActiveTutorial;
    bool _activated = false;
};

} // namespace Quill::FW2
