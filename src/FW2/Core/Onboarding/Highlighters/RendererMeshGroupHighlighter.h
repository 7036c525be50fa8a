#pragma once

#include "FW2/Core/Onboarding/TutorialHighlighterBase.h"

#include <vector>

namespace Quill::FW2 {

class RendererMeshHighlighter;

/// Lights up the several meshes of one thing, such as the parts of a figure, and tells content of each change.
class RendererMeshGroupHighlighter final : public TutorialHighlighterBase {
public:
    static void Describe(TypeBuilder<RendererMeshGroupHighlighter>& type);

    void SetHighlight() override;
    void ClearHighlight() override;
    void SetAsMask() override;

private:
    std::vector<Handle<RendererMeshHighlighter>> _meshHighlighters;
    Event<Handle<RendererMeshGroupHighlighter>> _onSetHighlight;
    Event<Handle<RendererMeshGroupHighlighter>> _onClearHighlight;
    Event<Handle<RendererMeshGroupHighlighter>> _onSetAsMask;
};

} // namespace Quill::FW2
