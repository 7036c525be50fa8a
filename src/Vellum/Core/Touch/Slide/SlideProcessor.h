#pragma once

#include "Vellum/Core/Touch/TouchBase.h"
#include "Vellum/Core/Touch/TouchProcessor.h"

#include <vector>

namespace Quill::Vellum {

/// Begins a touch on everything that a finger sweeps over. A slide has no end.
class SlideProcessor final : public RaycastingProcessor {
public:
    class SlideTouch final : public TouchBase, public ISlider {
    public:
        using TouchBase::TouchBase;
    };

    static void Describe(TypeBuilder<SlideProcessor>& type);

    void Dispose() override;

    bool ProcessTouchBegan(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable) override;
    bool ProcessTouchMoved(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable) override;

private:
    /// Whether one slide touches each touchable at most once.
    bool _once = false;
    /// What all fingers have touched since one last landed on something.
    std::vector<Handle<ITouchable>> _touchables;
};

} // namespace Quill::Vellum
