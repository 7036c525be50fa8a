/*
 * Plays level l04 of c01 from one script, in English at 540x960 and in French at 1280x720.
 */
#include "FW2/Support/PersonsPaceWindow.h"

namespace Quill::Testing {

// Runs once for each WindowPlay of every suite linked in, so a change here reaches the second
// venue's levels too.
TEST_P(PersonsPaceWindowTest, TheLevelIsWonOnTheFirstTry) {
    PlayTheLevel();
}

INSTANTIATE_TEST_SUITE_P(FirstVenueFourthLevel, PersonsPaceWindowTest,
                         testing::Values(WindowPlay{"c01", "l04", "first-venue-fourth-level.play", "en", "540x960"},
                                         WindowPlay{"c01", "l04", "first-venue-fourth-level.play", "fr", "1280x720"}),
                         NameOfWindowPlay);

} // namespace Quill::Testing
