#pragma once

#include "Engine/Animation/Feedback/FeedbackEffect.h"
#include "Engine/Core/Curve.h"

#include <string>

namespace Quill::Engine {

class Text;

/// Counts a label from one whole number to another. In its "format", {0} is the count and {1} the composite value.
class CountToEffect final : public TimedEffect {
public:
    static void Describe(TypeBuilder<CountToEffect>& type);

    CountToEffect() { SetDuration(0.6f); }

    void SetRange(double from, double to);
    /// A second number that stands still beside the count, such as the 10 of "3/10".
    void SetCompositeValue(double value) { _compositeValue = value; }
    void SetFormat(const std::string& format) { _format = format; }

private:
    void Apply(float progress) override;

    /// The player's own label unless content names another.
    Handle<Text> _target;
    std::string _format = "{0}";
    // Not floats, which cannot hold every large sum of coins.
    double _from = 0.0;
    double _to = 0.0;
    double _compositeValue = 0.0;
    Curve _curve = Easing::EaseOut;
};

} // namespace Quill::Engine
