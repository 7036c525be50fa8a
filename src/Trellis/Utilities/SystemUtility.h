#pragma once

#include "Engine/Core/SystemInfo.h"
#include "Trellis/Fwd.h"

#include <string>

/// Tells the running copies of the game apart.
namespace Quill::Trellis::SystemUtility {

inline std::string GetProcessName() {
    return Processes::CurrentName();
}

inline int GetApplicationProcessInstanceCount() {
    return Processes::CountWithCurrentName();
}

inline bool HasOtherApplicationProcessInstance() {
    return GetApplicationProcessInstanceCount() > 1;
}

inline int GetApplicationExecutableInstanceCount() {
    return Processes::CountWithCurrentExecutable();
}

inline bool HasOtherApplicationExecutableInstance() {
    return GetApplicationExecutableInstanceCount() > 1;
}

/// The lowest number that was free in the stored settings once the first scene had loaded. It is freed on quitting,
/// so a copy that crashes keeps its number for good.
int InstanceNumber();

} // namespace Quill::Trellis::SystemUtility
