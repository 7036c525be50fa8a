/*
 * Writes a number between two ends into a label as the effect progresses. The ends are read at
 * each call, so a new range shows from the next one on.
 */
#include "Engine/Animation/Feedback/CountToEffect.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/Text/Text.h"

#include <cmath>

namespace Quill::Engine {

QUILL_REGISTER(CountToEffect, TimedEffect);

void CountToEffect::Describe(TypeBuilder<CountToEffect>& type) {
    type.Field<&CountToEffect::_target>("target")
        .Field<&CountToEffect::_format>("format")
        .Field<&CountToEffect::_from>("from")
        .Field<&CountToEffect::_to>("to")
        .Field<&CountToEffect::_compositeValue>("compositeValue")
        .Field<&CountToEffect::_curve>("curve");
}

void CountToEffect::SetRange(double from, double to) {
    _from = from;
    _to = to;
}

void CountToEffect::Apply(float progress) {
    if (const Handle<Text> label = OrOwnComponent(_target)) {
        // The clamp keeps a curve that overshoots from counting past either end. From 0 to 10, a
        // curve value of 0.26 gives 2.6, shown as 3.
        const double count = std::lerp(_from, _to, static_cast<double>(Clamp01(_curve.Evaluate(progress))));
        label->SetText(Format(_format, RoundToInt(count), RoundToInt(_compositeValue)));
    }
}

} // namespace Quill::Engine
