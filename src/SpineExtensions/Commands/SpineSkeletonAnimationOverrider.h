#pragma once

#include "Engine/Animation/Animator/Animator.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "SpineExtensions/Commands/SpineSkeletonAnimationDelegate.h"

#include <string>
#include <vector>

namespace Quill::SpineExtensions {

/// Base of the records that say something about one command.
class SpineAnimationCommandOverride {
public:
    static void Describe(TypeBuilder<SpineAnimationCommandOverride>& type);

    const SpineAnimationCommandIdentifier& CommandIdentifier() const { return _commandIdentifier; }

private:
    SpineAnimationCommandIdentifier _commandIdentifier;
};

using ISpineAnimationCommandIdentifierProvider = SpineAnimationCommandOverride;

/// Replaces a value of a command by a fixed one.
template <class T>
struct SpineAnimationCommandValueOverride : SpineAnimationCommandOverride {
    static void Describe(TypeBuilder<SpineAnimationCommandValueOverride>& type) {
        type.template Base<SpineAnimationCommandOverride>().template Field<&SpineAnimationCommandValueOverride::value>(
            "value");
    }

    T value{};
};

using SpineCommandOverrideStringOverride = SpineAnimationCommandValueOverride<std::string>;
using SpineCommandOverrideIntOverride = SpineAnimationCommandValueOverride<int>;
using SpineCommandOverrideFloatOverride = SpineAnimationCommandValueOverride<float>;
using SpineCommandOverrideBoolOverride = SpineAnimationCommandValueOverride<bool>;

/// Replaces a value of a command by what a parameter of the animator is when the command is performed.
struct SpineAnimationCommandParameterOverride : SpineAnimationCommandOverride {
    static void Describe(TypeBuilder<SpineAnimationCommandParameterOverride>& type);

    int AnimationParameterId() const { return AnimatorHash(animationParameterName); }

    std::string animationParameterName;
};

/// Lets one figure differ in the animation, track or speed of the commands that its animator's states perform.
/// A fixed value wins over a parameter, and a later record over an earlier one.
class SpineSkeletonAnimationOverrider final : public SpineSkeletonAnimationDelegate {
public:
    static void Describe(TypeBuilder<SpineSkeletonAnimationOverrider>& type);

    std::string OverrideAnimationName(const Identifier& identifier, std::string animationName) override;
    int OverrideTrackIndex(const Identifier& identifier, int trackIndex) override;
    float OverrideTimeScale(const Identifier& identifier, float timeScale) override;

private:
    Handle<Animator> _animator;
    std::vector<SpineCommandOverrideStringOverride> _animationNameValueOverrides;
    std::vector<SpineCommandOverrideIntOverride> _trackIndexValueOverrides;
    std::vector<SpineCommandOverrideFloatOverride> _timeScaleValueOverrides;
    std::vector<SpineAnimationCommandParameterOverride> _trackIndexParameterOverrides;
    std::vector<SpineAnimationCommandParameterOverride> _timeScaleParameterOverrides;
};

} // namespace Quill::SpineExtensions
