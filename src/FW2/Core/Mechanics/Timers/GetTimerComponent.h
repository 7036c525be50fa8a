#pragma once

#include "FW2/Core/Data/GetComponent.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"

namespace Quill::FW2 {

/// Finds the timer on the object of a component that content hands it, and passes that on, remembers it, or both.
class GetTimerComponent final : public GetComponent<IModdableTimer> {
public:
    static void Describe(TypeBuilder<GetTimerComponent>& type);
};

} // namespace Quill::FW2
