/*
 * Declares the mechanics types by name, so that headers can pass handles and references to them
 * without including their definitions. The aliases give a class its interface name, and each
 * follows the declaration it needs. Such a name must not be declared with `class` elsewhere in
 * this namespace, as the compiler rejects a class and an alias of one name.
 */
#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "Vellum/Core/Fwd.h"

namespace Quill::FW2 {

// An interface with one implementer is that class under another name.

// The running level
class ILevelMap;
class ILevelSessionContext;
class IVenueGameplayController;
class LevelDirector;
class LevelEarnings;
class LevelMap;
class LevelProgress;
class LevelResult;
// ILevelSession and IModdableLevelSession are both this type, so overloads that differ only in
// those two would collide.
class LevelSession;
class VenueGameplayController;
using ILevelEarnings = LevelEarnings;
using ILevelProgress = LevelProgress;
using ILevelResult = LevelResult;
using ILevelSession = LevelSession;
using IModdableLevelSession = LevelSession;

// Patrons
class IBonusTipper;
class IPaymentTipper;
class IPatience;
class IPatron;
class PatronBehaviour;
// IPatron passes this, as IPatronPerk, to its base IAbilityUserOf, which accepts a class that is
// still incomplete.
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

// Abilities
class IAbility;
// IAbility.h declares this for itself as well, since IAbilityUser.h includes that header and not
// the reverse.
class IAbilityUser;

// Modifications
class ILevelModification;
class IModification;
class IPatronModification;
class IPestModification;
class ITimerModification;
class IToolModification;

// Items and orders
class ApplyPatienceRestoration;
class BonusPatienceRestorerBehaviour;
class ItemBehaviourBridge;
class ItemConfig;
class ItemDefinition;
class ItemDiscarder;
class ItemOrderFulfiller;
class ItemOrderPreparer;
class ItemView;
class OrderBehaviourBridge;
class OrderIndicator;
class OrderItemView;
class PaymentHandler;
class PaymentView;
class RecipeListItemView;

// What patrons think of the shop
class AffinityBehaviour;
class IAffinity;
class PatienceBehaviour;

// Timers
class IHeartsTimer;
class IModdableHeartsTimer;
class IModdableProgressTimer;
class IModdableTimer;
class IProgressTimer;
class ITickProvider;
class ITimer;
class InternalTick;
class Timer;
class ProgressTimer;
class HeartsTimer;
class TimerBehaviourBase;
class TimerBehaviour;
class ProgressTimerBehaviour;
class HeartsTimerBehaviour;
using ITick = InternalTick;

// Tools
class ITool;
class IToolState;
class ToolBehaviour;

// Workers
class WorkerAbilityBehaviour;
// Calling a member through IWorker needs this class's full definition; the alias alone names an
// incomplete type.
class WorkerBehaviour;
using IWorker = WorkerBehaviour;
using IWorkerAbility = WorkerAbilityBehaviour;

} // namespace Quill::FW2
