#pragma once

#include "Vellum/Core/Touch/ActiveTouches.h"
#include "Vellum/Core/Touch/TouchBase.h"
#include "Vellum/Core/Touch/TouchProcessor.h"

#include <map>

namespace Quill::Vellum {

/// Decides when a touch is a tap. A tap on its end whose finger landed on nothing, and lifts where it landed over
/// something that has come within reach meanwhile, taps that: the press that ends a lesson's last line, which gives the
/// shop back as it lifts, was meant for what lies under it.
class TapProcessor final : public RaycastingProcessor {
public:
    /// When the tap ends: as the finger lands, or as it lifts.
    enum class TapTiming { OnBegan, OnEnd };

    class TapTouch final : public TouchBase, public ITapper {
    public:
        using TouchBase::TouchBase;
    };

    static void Describe(TypeBuilder<TapProcessor>& type);

    void Dispose() override;

    bool ProcessTouchBegan(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable) override;
    bool ProcessTouchMoved(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable) override;
    bool ProcessTouchStationary(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable) override;
    bool ProcessTouchEnded(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable) override;
    bool ProcessTouchCanceled(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable) override;

private:
    /// Brings the finger's tap up to date; empty when it has none in progress.
    Ref<TapTouch> UpdateTap(const Touch& touch, Handle<ITouchable>& touchable);
    void CancelTap(int fingerId, ITouchable& touchable);
    bool TapAfterMissedPress(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable);

    /// How far, in pixels, a finger that landed on nothing may be from where it landed as it lifts, for the lift to
    /// tap.
    static constexpr float MissedPressSlack = 16.0f;

    TapTiming _tapTiming = TapTiming::OnBegan;
    /// How long a finger may rest before its tap is cancelled; 0 for no limit.
    float _tapTime = 0.0f;
    /// Whether sliding off the touchable cancels the tap.
    bool _cancelable = false;
    ActiveTouches<TapTouch> _activeTouches;
    /// Where each finger that landed on nothing landed, until it lifts.
    std::map<int, Vec2> _missedPresses;
};
QUILL_ENUM(TapProcessor::TapTiming, OnBegan, OnEnd);

} // namespace Quill::Vellum
