/*
 * Gives level code read access to a patron's mood, phase and patience without tying it to the
 * class that implements them.
 */
#pragma once

#include "Engine/Core/Handle.h"
#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Level/IPatience.h"

namespace Quill::FW2 {

/// A patron in a level.
class IPatron : public virtual Object {
public:
    virtual Constants::PatronMood Mood() const = 0;
    virtual Constants::PatronPhase Phase() const = 0;
    virtual Handle<IPatience> Patience() const = 0;
};

} // namespace Quill::FW2
