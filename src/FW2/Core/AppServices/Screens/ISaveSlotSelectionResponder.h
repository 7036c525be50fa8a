#pragma once

#include "Engine/Core/Object.h"
#include "FW2/Fwd.h"

namespace Quill::FW2 {

/// A screen that opens the save slots, and hears what the player chose there.
class ISaveSlotSelectionResponder : public virtual Object {
public:
    virtual void OnNewGame() = 0;
    virtual void OnContinueGame() = 0;
    virtual void OnLoadGame() = 0;
};

} // namespace Quill::FW2
