/*
 * Forwards highlight requests to the group highlighter on a patron view, which content or
 * SetPatronView provides. The group is looked up at the first request that finds a view. Until
 * that succeeds a request does nothing and is not remembered, so the caller has to ask again once
 * the view is there.
 */
#include "FW2/Core/Onboarding/Highlighters/SetRendererMeshGroupHighlighterInPatronView.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Level/Patrons/PatronView.h"
#include "FW2/Core/Onboarding/Highlighters/RendererMeshGroupHighlighter.h"

namespace Quill::FW2 {

QUILL_REGISTER(SetRendererMeshGroupHighlighterInPatronView, TutorialHighlighterBase);

void SetRendererMeshGroupHighlighterInPatronView::Describe(
    TypeBuilder<SetRendererMeshGroupHighlighterInPatronView>& type) {
    using Self = SetRendererMeshGroupHighlighterInPatronView;
    type.Field<&Self::_patronView>("patronView").Method<&Self::SetPatronView>("SetPatronView");
}

Handle<RendererMeshGroupHighlighter> SetRendererMeshGroupHighlighterInPatronView::GroupHighlighter() {
    // A failed search leaves the handle empty, so the next request searches again; a group once
    // found is reused without another look at the view.
    if (!_rendererMeshGroupHighlighter && _patronView) {
        _rendererMeshGroupHighlighter = _patronView->GetComponent<RendererMeshGroupHighlighter>();
    }
    return _rendererMeshGroupHighlighter;
}

void SetRendererMeshGroupHighlighterInPatronView::SetHighlight() {
    if (const Handle<RendererMeshGroupHighlighter> group = GroupHighlighter()) {
        group->SetHighlight();
    }
}

void SetRendererMeshGroupHighlighterInPatronView::ClearHighlight() {
    if (const Handle<RendererMeshGroupHighlighter> group = GroupHighlighter()) {
        group->ClearHighlight();
    }
}

void SetRendererMeshGroupHighlighterInPatronView::SetAsMask() {
    if (const Handle<RendererMeshGroupHighlighter> group = GroupHighlighter()) {
        group->SetAsMask();
    }
}

} // namespace Quill::FW2
