/*
 * Registers c02 l02 for two windows; the prefix SecondVenueSecondLevel begins each test's full
 * name, so it must differ from the fixture's other suites.
 */
#include "FW2/Support/PersonsPaceWindow.h"

namespace Quill::Testing {

INSTANTIATE_TEST_SUITE_P(SecondVenueSecondLevel, PersonsPaceWindowTest,
                         testing::Values(WindowPlay{"c02", "l02", "second-venue-second-level.play", "en", "540x960"},
                                         WindowPlay{"c02", "l02", "second-venue-second-level.play", "fr", "1280x720"}),
                         NameOfWindowPlay);

} // namespace Quill::Testing
