#pragma once

#include "FW2/Support/GameTest.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace Quill::Testing {

/// A window size and the language that the game speaks.
struct Sitting {
    const char* size;
    const char* locale;
};

void PrintTo(const Sitting& sitting, std::ostream* out);

/// The game itself, run by a play file in a window of each sitting's size and language, for a player past the first
/// session. A test sets the save up in the fixture's game, which `Play` writes to disk before the program reads it.
class ProgramSittingTest : public GameTest, public testing::WithParamInterface<Sitting> {
protected:
    void SetUp() override;

    bool InFrench() const { return std::string_view(GetParam().locale) == "fr"; }

    struct Outcome {
        int exitCode = 0;
        std::string output;
    };

    /// Saves the game and the sitting's language, and plays tests/plays/program/`name`.play to its end.
    Outcome Play(const std::string& name, const std::string& now = "2030-03-04T09:00:00Z");
};

} // namespace Quill::Testing
