/*
 * Registers the two noting components for scenes and lets content call NoteTaker's Note.
 */
#include "FW2/Core/Widgets/WidgetTest.h"

namespace Quill::Testing {

QUILL_REGISTER(NoteTaker, Component);
QUILL_REGISTER(EnableNoter, Component);

void NoteTaker::Describe(TypeBuilder<NoteTaker>& type) {
    type.Method<[](NoteTaker&, const std::string& call) { Note(call); }>("Note");
}

} // namespace Quill::Testing
