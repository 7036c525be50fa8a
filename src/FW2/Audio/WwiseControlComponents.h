#pragma once

#include "Engine/Audio/SoundNames.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// A number that sounds follow, such as the music's volume, for a slider to show and set.
class SetWwiseFloatRTPC final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SetWwiseFloatRTPC>& type);

    void FetchValue() { _onValueFetched.Raise(GetValue()); }
    /// 0 while nothing has set it.
    float GetValue() const;
    void SetValue(float value);

private:
    void OnEnable() override { FetchValue(); }

    SoundParameter _rtpc;
    Event<float> _onValueFetched;
};

/// The same for a control that works in whole numbers.
class SetWwiseIntRTPC final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SetWwiseIntRTPC>& type);

    void FetchValue() { _onValueFetched.Raise(GetValue()); }
    /// Truncated.
    int GetValue() const;
    void SetValue(int value);

private:
    void OnEnable() override { FetchValue(); }

    SoundParameter _rtpc;
    Event<int32_t> _onValueFetched;
};

/// Switches a state for all sounds, such as the music on or off, for a toggle to show and set.
class ToggleWwiseState final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ToggleWwiseState>& type);

    void FetchValue() { _onValueFetched.Raise(GetValue()); }
    /// Whether the group is in the true state.
    bool GetValue() const;
    void ToggleState(bool value);

private:
    void OnEnable() override { FetchValue(); }

    SoundState _trueState;
    SoundState _falseState;
    Event<bool> _onValueFetched;
};

} // namespace Quill::FW2
