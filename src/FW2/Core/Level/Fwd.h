/*
 * Declares the level's types by name alone, so that headers can refer to them without including
 * their definitions. Where an interface name is an alias, it is the very same type as its class,
 * so the two need no cast between them and cannot tell overloads apart.
 */
#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "Vellum/Core/Fwd.h"

namespace Quill::FW2 {

// An interface with one implementer is that class under another name.

// The running level
class ILevelSessionContext;
class LevelDirector;
class LevelEarnings;
class LevelMap;
class LevelProgress;
class LevelResult;
// Two aliases below name this class, so `ILevelSession` and `IModdableLevelSession` are one type.
class LevelSession;
class VenueGameplayController;
using ILevelEarnings = LevelEarnings;
using ILevelMap = LevelMap;
using ILevelProgress = LevelProgress;
using ILevelResult = LevelResult;
using ILevelSession = LevelSession;
using IModdableLevelSession = LevelSession;

// Patrons
class IBonusTipper;
// A type of its own, unlike `IModdablePaymentTipper`, which is `PaymentTipperBehaviour`.
class IPaymentTipper;
class IPatience;
class IPatron;
class PatronBehaviour;
class PatronPerkBehaviour;
class PaymentTipperBehaviour;
class StatusEffectSettings;
using IPatronPerk = PatronPerkBehaviour;
using IModdablePaymentTipper = PaymentTipperBehaviour;

// Pests
class IPest;
class IPestInitializationContext;
class IVisitorInitializationContext;
class PestBehaviour;
class PestEffectBehaviour;
using IPestEffect = PestEffectBehaviour;

// Resource givers
class IResourceGiver;
class IAppetizerGiver;
class IFameGiver;
class IGemGiver;
class IManaGiver;
class IPatronTokenGiver;
class IPlayerXPGiver;
class IWorkerPPGiver;

} // namespace Quill::FW2
