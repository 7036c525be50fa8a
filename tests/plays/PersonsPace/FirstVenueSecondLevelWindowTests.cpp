/*
 * Runs PersonsPaceWindowTest on c01 l02, once as "en" at 540x960 and once as "fr" at 1280x720.
 */
#include "FW2/Support/PersonsPaceWindow.h"

namespace Quill::Testing {

// The prefix keeps these cases' full names apart from the fixture's other instantiations.
INSTANTIATE_TEST_SUITE_P(FirstVenueSecondLevel, PersonsPaceWindowTest,
                         testing::Values(WindowPlay{"c01", "l02", "first-venue-second-level.play", "en", "540x960"},
                                         WindowPlay{"c01", "l02", "first-venue-second-level.play", "fr", "1280x720"}),
                         NameOfWindowPlay);

} // namespace Quill::Testing
