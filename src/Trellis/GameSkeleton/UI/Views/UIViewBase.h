#pragma once

#include "Trellis/GameSkeleton/UI/Protocols/IUIView.h"
#include "Trellis/GameSkeleton/UI/UIBehaviour.h"

namespace Quill::Trellis {

/// A view that is a component, with all the defaults of `IUIView`.
class UIViewBase : public UIBehaviour, public virtual IUIView {
public:
    static void Describe(TypeBuilder<UIViewBase>& type);

    // On a view these names mean the view's state. The component's own switch is `Component::SetEnabled`.
    using IUIView::IsEnabled;
    using IUIView::SetEnabled;
};

} // namespace Quill::Trellis
