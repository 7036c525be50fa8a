/*
 * Forward-declares the pest classes, so that headers can name them without their definitions, and
 * gives several of them interface-style aliases. An alias is the same type as its class, not a
 * base of it: IHittable and HittableBehaviour are interchangeable, and two overloads that differ
 * only in those names would be one function declared twice.
 */
#pragma once

#include "FW2/Core/Mechanics/Fwd.h"

namespace Quill::FW2 {

// The pest and its hits
class HittableBehaviour;
class PestIdentifier;
class PestInvoker;
using IHittable = HittableBehaviour;
using IModdableHittable = HittableBehaviour;

// Thefts
class EarningsStealerBehaviour;
class ItemStealerBehaviour;
class PatienceStealerBehaviour;
class PaymentStealerBehaviour;
class StealerBehaviour;
using IThief = StealerBehaviour;
using IEarningsStealer = EarningsStealerBehaviour;
using IModdableEarningsStealer = EarningsStealerBehaviour;
using IHasAmountStolen = EarningsStealerBehaviour;
using IItemStealer = ItemStealerBehaviour;
using IModdableItemStealer = ItemStealerBehaviour;
using IPatienceStealer = PatienceStealerBehaviour;
using IModdablePatienceStealer = PatienceStealerBehaviour;
using IPaymentStealer = PaymentStealerBehaviour;
using IModdablePaymentStealer = PaymentStealerBehaviour;
using IHasPaymentStolen = PaymentStealerBehaviour;

// Orders of pests
class OrderFakerBehaviour;
class OrderPlacerBehaviour;
class OrderStealerBehaviour;
class OrderVisualTrickerBehaviour;

// Effects
class PestEffectIdentifier;
class PestEffectInstantiator;
class PestEffectView;

// Looks
class PestView;

} // namespace Quill::FW2
