/*
 * Connects interface controls to the sound engine's global parameters and states. Nothing is
 * cached: each read asks the engine, and each write goes straight to it. On enabling, a component
 * raises its current value, so a control bound to that event starts out showing what the engine
 * holds.
 */
#include "FW2/Audio/WwiseControlComponents.h"

#include "Engine/Audio/SoundEngine.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Numeric.h"

namespace Quill::FW2 {

QUILL_REGISTER(SetWwiseFloatRTPC, BaseBehaviour);
QUILL_REGISTER(SetWwiseIntRTPC, BaseBehaviour);
QUILL_REGISTER(ToggleWwiseState, BaseBehaviour);

void SetWwiseFloatRTPC::Describe(TypeBuilder<SetWwiseFloatRTPC>& type) {
    using Self = SetWwiseFloatRTPC;
    type.Field<&Self::_rtpc>("rtpc")
        .Field<&Self::_onValueFetched>("onValueFetched")
        .Method<&Self::FetchValue>("FetchValue")
        .Method<&Self::SetValue>("SetValue");
}

float SetWwiseFloatRTPC::GetValue() const {
    return Global<SoundEngine>().GetParameter(_rtpc);
}

void SetWwiseFloatRTPC::SetValue(float value) {
    Global<SoundEngine>().SetParameter(_rtpc, value);
}

void SetWwiseIntRTPC::Describe(TypeBuilder<SetWwiseIntRTPC>& type) {
    using Self = SetWwiseIntRTPC;
    type.Field<&Self::_rtpc>("rtpc")
        .Field<&Self::_onValueFetched>("onValueFetched")
        .Method<&Self::FetchValue>("FetchValue")
        .Method<&Self::SetValue>("SetValue");
}

int SetWwiseIntRTPC::GetValue() const {
    // The engine keeps a float, so a fraction set elsewhere is dropped on reading: 2.9 is reported
    // as 2.
    return TruncateToInt(Global<SoundEngine>().GetParameter(_rtpc));
}

void SetWwiseIntRTPC::SetValue(int value) {
    Global<SoundEngine>().SetParameter(_rtpc, static_cast<float>(value));
}

void ToggleWwiseState::Describe(TypeBuilder<ToggleWwiseState>& type) {
    using Self = ToggleWwiseState;
    type.Field<&Self::_trueState>("trueState")
        .Field<&Self::_falseState>("falseState")
        .Field<&Self::_onValueFetched>("onValueFetched")
        .Method<&Self::FetchValue>("FetchValue")
        .Method<&Self::ToggleState>("ToggleState");
}

bool ToggleWwiseState::GetValue() const {
    // Any value of the group other than the true one counts as false, not just the configured
    // false state.
    return Global<SoundEngine>().GetState(_trueState.group) == _trueState.value;
}

void ToggleWwiseState::ToggleState(bool value) {
    // Both states need to belong to one group, because `GetValue` asks only about the true state's
    // group.
    Global<SoundEngine>().SetState(value ? _trueState : _falseState);
}

} // namespace Quill::FW2
