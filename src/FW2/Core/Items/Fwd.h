#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "Vellum/Core/Fwd.h"

namespace Quill::FW2 {

// Abilities
class IAbility;
class IAbilityUser;

// Modifications
class ILevelModification;
class IModification;
class IPatronModification;
class IPestModification;
class ITimerModification;
class IToolModification;

// What patrons think of the shop
class AffinityBehaviour;
class IAffinity;
class PatienceBehaviour;

} // namespace Quill::FW2
