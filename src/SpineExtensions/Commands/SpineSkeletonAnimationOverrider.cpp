/*
 * Answers a command's questions from lists of records in content, matched by group key and command
 * key. Name, track and time scale can be replaced; the other values keep the interface's defaults.
 * Track and time scale look for a fixed record first, then for one that reads the animator, and
 * otherwise return the command's own value.
 */
#include "SpineExtensions/Commands/SpineSkeletonAnimationOverrider.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SpineSkeletonAnimationOverrider, SpineSkeletonAnimationDelegate);

namespace {

// Group "start_idle" and command "wave" give "start_idle.wave".
std::string GetKey(const SpineAnimationCommandIdentifier& identifier) {
    return identifier.commandGroupKey + "." + identifier.commandKey;
}

/// The last record for that command. A figure has only a handful.
template <class Record>
const Record* FindOverride(const std::vector<Record>& records, const SpineAnimationCommandIdentifier& identifier) {
    const std::string key = GetKey(identifier);
    // Walks backwards, so the first match is the latest record: of two for one command with the
    // values 1 and 2, the 2 is found.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        if (GetKey(record->CommandIdentifier()) == key) {
            // Points into the caller's list, so it holds only while that list is unchanged.
            return &*record;
        }
    }
    return nullptr;
}

} // namespace

void SpineAnimationCommandOverride::Describe(TypeBuilder<SpineAnimationCommandOverride>& type) {
    type.Field<&SpineAnimationCommandOverride::_commandIdentifier>("commandIdentifier");
}

void SpineAnimationCommandParameterOverride::Describe(TypeBuilder<SpineAnimationCommandParameterOverride>& type) {
    // The base brings in the identifier's field, without which a record would match no named
    // command.
    type.Base<SpineAnimationCommandOverride>().Field<&SpineAnimationCommandParameterOverride::animationParameterName>(
        "animationParameterName");
}

void SpineSkeletonAnimationOverrider::Describe(TypeBuilder<SpineSkeletonAnimationOverrider>& type) {
    using Self = SpineSkeletonAnimationOverrider;
    type.Field<&Self::_animator>("animator")
        .Field<&Self::_animationNameValueOverrides>("animationNameValueOverrides")
        .Field<&Self::_trackIndexValueOverrides>("trackIndexValueOverrides")
        .Field<&Self::_timeScaleValueOverrides>("timeScaleValueOverrides")
        .Field<&Self::_trackIndexParameterOverrides>("trackIndexParameterOverrides")
        .Field<&Self::_timeScaleParameterOverrides>("timeScaleParameterOverrides");
}

std::string SpineSkeletonAnimationOverrider::OverrideAnimationName(const Identifier& identifier,
                                                                   std::string animationName) {
    const auto* fixed = FindOverride(_animationNameValueOverrides, identifier);
    return fixed ? fixed->value : animationName;
}

int SpineSkeletonAnimationOverrider::OverrideTrackIndex(const Identifier& identifier, int trackIndex) {
    // A fixed record ends the search, so the animator is not read.
    if (const auto* fixed = FindOverride(_trackIndexValueOverrides, identifier)) {
        return fixed->value;
    }
    const auto* parameter = FindOverride(_trackIndexParameterOverrides, identifier);
    // The animator is needed only here, once a parameter record matches; a figure with such
    // records must have it set. Its value is read at the moment of asking, so a later perform can
    // get another track.
    return parameter ? _animator->GetInteger(parameter->AnimationParameterId()) : trackIndex;
}

float SpineSkeletonAnimationOverrider::OverrideTimeScale(const Identifier& identifier, float timeScale) {
    if (const auto* fixed = FindOverride(_timeScaleValueOverrides, identifier)) {
        return fixed->value;
    }
    const auto* parameter = FindOverride(_timeScaleParameterOverrides, identifier);
    // If the command says 1 and the matching parameter is at 1.5, the result is 1.5; a fixed
    // record of 2 would have returned 2 above.
    return parameter ? _animator->GetFloat(parameter->AnimationParameterId()) : timeScale;
}

} // namespace Quill::SpineExtensions
