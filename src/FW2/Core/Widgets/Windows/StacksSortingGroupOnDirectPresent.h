#pragma once

#include "Engine/Graphics/SortingGroup.h"
#include "Engine/UI/Layout/AspectRatioFitter.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Traits/InvokesOnUIViewEvents.h"

namespace Quill::FW2 {

/// Sorts a view's renderers just above the canvas of whoever presented it, so world art shows over that screen.
class StacksSortingGroupOnDirectPresent final : public InvokesOnDirectUIViewEvents {
public:
    static void Describe(TypeBuilder<StacksSortingGroupOnDirectPresent>& type);

    UIViewEventTypes Events() const override { return UIViewEventTypes::OnPresent; }
    void OnPresent(const UIViewTransitionEvent& event) override;

private:
    Handle<SortingGroup> _sortingGroup;
    int _stackCount = 1;
    bool _useStackCountWhenNoAncestorCanvas = false;
};

/// Switches on an aspect-ratio fitter the first time its view is shown, and leaves it on.
class EnableAspectRatioFitterOnShow final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<EnableAspectRatioFitterOnShow>& type);

    void OnShow(const UIViewTransitionEvent& event);

private:
    Handle<AspectRatioFitter> _aspectRatioFitter;
};

} // namespace Quill::FW2
