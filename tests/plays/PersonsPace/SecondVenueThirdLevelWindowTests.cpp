/*
 * Plays c02 l03 from one script in both windows, so the script has to hold in English and French,
 * tall and wide.
 */
#include "FW2/Support/PersonsPaceWindow.h"

namespace Quill::Testing {

INSTANTIATE_TEST_SUITE_P(SecondVenueThirdLevel, PersonsPaceWindowTest,
                         testing::Values(WindowPlay{"c02", "l03", "second-venue-third-level.play", "en", "540x960"},
                                         WindowPlay{"c02", "l03", "second-venue-third-level.play", "fr", "1280x720"}),
                         NameOfWindowPlay);

} // namespace Quill::Testing
