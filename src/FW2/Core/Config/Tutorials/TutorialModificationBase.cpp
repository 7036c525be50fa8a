/*
 * Registers the base of the tutorial modifications and the delay entry, and binds the delay's
 * millisecond count to a name.
 */
#include "FW2/Core/Config/Tutorials/TutorialModificationBase.h"

namespace Quill::FW2 {

QUILL_REGISTER(TutorialModificationBase, Object);
QUILL_REGISTER(TutorialModDelayModification, TutorialModificationBase);

void TutorialModDelayModification::Describe(TypeBuilder<TutorialModDelayModification>& type) {
    type.Field<&TutorialModDelayModification::inputDelay>("inputDelay");
}

} // namespace Quill::FW2
