#pragma once

#include "Engine/Core/Function.h"
#include "FW2/Support/GameTest.h"

#include <string>
#include <vector>

namespace Quill::Testing {

/// One road of a player's through the user folder, from a start of the game to what it stores.
struct FolderRoad {
    std::string name;
    /// Starts the game on the folder as it stands, with what the road needs.
    Action<> start;
    /// What the player does once it has started.
    Action<> walk;
    /// What a start shows of everything that the road may change or must keep, as one line.
    Function<std::string()> figures;
    /// Only the openings of these names in the user folder count, where a road's sweep would take too long over all.
    std::vector<std::string> names = {};
    /// Whether the road is swept a second time with the name of each failing opening failing from then on, as a file
    /// that the system still would not read when the game read it again, for a road that reads again what it read.
    bool alsoLasting = false;
};

/// The figures of the game in play that every road keeps: the save's name, resources, stars, keys, fame, claims and
/// lessons, and the device's language in its two stores.
std::string GameFigures();

/// Which of a road's sweeps a test makes: both, or one of them for a road whose two take too long in one test.
enum class Sweeps { Both, OnceOnly, LastingOnly };

/// For the road on the user folder as it stands: the road's openings failing one at a time, from the first, with the
/// system's `error`, until one that the road no longer reaches, and with `alsoLasting` each name from its failing
/// opening on. After each, a start on a sound disk shows what the road
/// kept: either all that it changes, as when nothing failed, or none of it, as before the road, and nothing is set
/// aside as damaged. The folder is left as it was.
void ExpectEachFailingOpeningToKeepAllOrNothing(GameTest& test, const FolderRoad& road, int error,
                                                Sweeps sweeps = Sweeps::Both);

} // namespace Quill::Testing
