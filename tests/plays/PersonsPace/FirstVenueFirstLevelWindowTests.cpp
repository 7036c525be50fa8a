/*
 * Runs PersonsPaceWindowTest on c01 l01 twice: "en" at 540x960 and "fr" at 1280x720.
 */
#include "FW2/Support/PersonsPaceWindow.h"

namespace Quill::Testing {

// GoogleTest needs unique case names, and these two plays differ only in their last two values.
INSTANTIATE_TEST_SUITE_P(FirstVenueFirstLevel, PersonsPaceWindowTest,
                         testing::Values(WindowPlay{"c01", "l01", "first-venue-first-level.play", "en", "540x960"},
                                         WindowPlay{"c01", "l01", "first-venue-first-level.play", "fr", "1280x720"}),
                         NameOfWindowPlay);

} // namespace Quill::Testing
