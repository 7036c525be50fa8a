#pragma once

#include <gtest/gtest.h>

#include <string_view>

namespace Quill::Testing {

/// Whether the object whose path ends with `pathEnd` is hidden by its own switch while everything above it shows.
/// "Not shown" holds as well when a whole panel above the object is hidden, or when the object is gone, and so proves
/// nothing of the code that was to hide it; this fails then, and names the object that really hides it.
testing::AssertionResult IsHiddenItself(std::string_view pathEnd);

} // namespace Quill::Testing
