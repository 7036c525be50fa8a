/*
 * Declares the ability, modification, item, order and patron-opinion classes by name, so that
 * headers can mention them in handles and signatures without including their definitions. Code
 * that calls into one of them needs its full header.
 */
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

} // namespace Quill::FW2
