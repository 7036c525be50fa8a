#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Switches a world object between its normal look, lit up above the tutorial's dimming, and a mask of the dimming.
class TutorialHighlighterBase : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TutorialHighlighterBase>& type);

    virtual void SetHighlight() = 0;
    virtual void ClearHighlight() = 0;
    virtual void SetAsMask() = 0;
};

} // namespace Quill::FW2
