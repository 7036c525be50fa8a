#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::FW2 {

class OnTutorialEventResponder;

/// Of several objects that answer to one key, keeps the chosen one answering and deselects the others.
class TutorialEventResponderSelector final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TutorialEventResponderSelector>& type);

    /// Deselects every other responder of the list; a second choice before `Reset` changes nothing.
    void Select(const Handle<OnTutorialEventResponder>& eventResponder);
    /// Lets every responder of the list answer to its own key again.
    void Reset();

private:
    std::vector<Handle<OnTutorialEventResponder>> _eventResponders;
    bool _selected = false;
};

} // namespace Quill::FW2
