/*
 * Derives a patron's animation name from its mood: `Angry` gives "angry", so renaming a mood also
 * changes the animation asked for.
 */
#include "FW2/Core/Data/Constants.h"

#include "Engine/Core/Strings/Strings.h"

namespace Quill::FW2::Constants {

std::string ToAnimationName(PatronMood mood) {
    return ToLower(EnumName(mood));
}

} // namespace Quill::FW2::Constants
