#pragma once

#include "FW2/Core/Onboarding/TutorialHighlighterBase.h"

namespace Quill::FW2 {

class PatronView;
class RendererMeshGroupHighlighter;

/// Lights up the figure of a patron whose looks are loaded apart from it, through the group highlighter on its view.
class SetRendererMeshGroupHighlighterInPatronView final : public TutorialHighlighterBase {
public:
    static void Describe(TypeBuilder<SetRendererMeshGroupHighlighterInPatronView>& type);

    void SetPatronView(const Handle<PatronView>& patronView) { _patronView = patronView; }

    void SetHighlight() override;
    void ClearHighlight() override;
    void SetAsMask() override;

private:
    /// The view's group highlighter, looked for once a view is set; empty without either.
    Handle<RendererMeshGroupHighlighter> GroupHighlighter();

    Handle<PatronView> _patronView;
    Handle<RendererMeshGroupHighlighter> _rendererMeshGroupHighlighter;
};

} // namespace Quill::FW2
