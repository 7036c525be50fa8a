/*
 * Adds two runs of c02 l01 to PersonsPaceWindowTest; the test body they run is the TEST_P in
 * PersonsPaceWindowTests.cpp, which must be linked in.
 */
#include "FW2/Support/PersonsPaceWindow.h"

namespace Quill::Testing {

INSTANTIATE_TEST_SUITE_P(SecondVenueFirstLevel, PersonsPaceWindowTest,
                         testing::Values(WindowPlay{"c02", "l01", "second-venue-first-level.play", "en", "540x960"},
                                         WindowPlay{"c02", "l01", "second-venue-first-level.play", "fr", "1280x720"}),
                         NameOfWindowPlay);

} // namespace Quill::Testing
