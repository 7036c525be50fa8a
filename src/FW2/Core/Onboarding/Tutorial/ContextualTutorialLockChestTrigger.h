#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::Trellis {
struct UIGridLayoutEvent;
} // namespace Quill::Trellis

namespace Quill::FW2 {

/// Fires when a level grid shows the chapter's first lock chest with every key that it asks for, once the list has
/// grown open, so that the lesson of the chest can come: content binds the grid's shown cells to it, after the level
/// list has filled them, and the end of the list's opening. A chest lifted above a lesson's dimming while the list
/// still grows would keep the size that it had then. It fires once, since the loader that it starts plays its lesson
/// once.
class ContextualTutorialLockChestTrigger final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ContextualTutorialLockChestTrigger>& type);

    void OnCellShown(const UIGridLayoutEvent& shown);
    void OnListOpened();

private:
    void FireWhenBoth();

    Event<> _onConditionMet;
    bool _conditionMet = false;
    bool _chestReady = false;
    bool _listOpened = false;
};

} // namespace Quill::FW2
