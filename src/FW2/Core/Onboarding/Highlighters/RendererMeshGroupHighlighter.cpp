/*
 * Passes each request on to a list of mesh highlighters and then raises the matching event, so a
 * listener hears of a change after the whole group has been asked for it. The members only note
 * the look they are asked for; their materials follow at their next update.
 */
#include "FW2/Core/Onboarding/Highlighters/RendererMeshGroupHighlighter.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Onboarding/Highlighters/RendererMeshHighlighter.h"

namespace Quill::FW2 {

QUILL_REGISTER(RendererMeshGroupHighlighter, TutorialHighlighterBase);

void RendererMeshGroupHighlighter::Describe(TypeBuilder<RendererMeshGroupHighlighter>& type) {
    using Self = RendererMeshGroupHighlighter;
    type.Field<&Self::_meshHighlighters>("meshHighlighters")
        .Field<&Self::_onSetHighlight>("onSetHighlight")
        .Field<&Self::_onClearHighlight>("onClearHighlight")
        .Field<&Self::_onSetAsMask>("onSetAsMask");
}

void RendererMeshGroupHighlighter::SetHighlight() {
    for (const Handle<RendererMeshHighlighter>& highlighter : _meshHighlighters) {
        highlighter->SetHighlight();
    }
    // Raised even when the list is empty and again on a repeated request, since nothing here
    // remembers the current look.
    _onSetHighlight.Raise(this);
}

void RendererMeshGroupHighlighter::ClearHighlight() {
    for (const Handle<RendererMeshHighlighter>& highlighter : _meshHighlighters) {
        highlighter->ClearHighlight();
    }
    _onClearHighlight.Raise(this);
}

void RendererMeshGroupHighlighter::SetAsMask() {
    for (const Handle<RendererMeshHighlighter>& highlighter : _meshHighlighters) {
        highlighter->SetAsMask();
    }
    _onSetAsMask.Raise(this);
}

} // namespace Quill::FW2
