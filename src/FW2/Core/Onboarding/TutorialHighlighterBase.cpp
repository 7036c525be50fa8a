/*
 * Makes the three highlight switches callable by name through reflection; how each one looks is
 * left to subclasses, since all three are pure virtual.
 */
#include "FW2/Core/Onboarding/TutorialHighlighterBase.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(TutorialHighlighterBase, BaseBehaviour);

void TutorialHighlighterBase::Describe(TypeBuilder<TutorialHighlighterBase>& type) {
    type.Method<&TutorialHighlighterBase::SetHighlight>("SetHighlight")
        .Method<&TutorialHighlighterBase::ClearHighlight>("ClearHighlight")
        .Method<&TutorialHighlighterBase::SetAsMask>("SetAsMask");
}

} // namespace Quill::FW2
