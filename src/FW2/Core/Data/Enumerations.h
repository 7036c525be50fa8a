/*
 * Holds the states, modes and error codes of play, patrons, pests, visitors, rewards, ads and
 * billing. Members without an explicit number count up from 0, so a new one belongs at the end,
 * where it shifts no other. The member numbered 0 is also what a value-initialized variable holds,
 * and it is not a neutral state in every enumeration. Each `QUILL_ENUM` line repeats its members
 * by name and has to change along with them.
 */
#pragma once

#include "Engine/Core/Enum.h"
#include "FW2/Fwd.h"

namespace Quill::FW2::Constants {

// Saves store these as numbers: never reorder or renumber them.

enum class ControlScheme { Casual, Classic };
QUILL_ENUM(ControlScheme, Casual, Classic);

/// The mishaps that fail a level.
enum class FailFlags { None = 0, AngryPatron = 1, DiscardedItem = 2, RuinedItem = 4, StolenCoins = 8, All = 15 };
// Each mishap has a bit of its own, so a set of them fits in one number: `AngryPatron` with
// `RuinedItem` is 1 + 4 = 5. `All` is the sum 1 + 2 + 4 + 8; a further mishap would take 16 and
// raise `All` to 31.
QUILL_ENUM(FailFlags, None, AngryPatron, DiscardedItem, RuinedItem, StolenCoins, All);
QUILL_FLAGS(FailFlags);

/// What a level's goal counts.
enum class GoalType { Earnings, Items, Hearts, GoldenHearts };
QUILL_ENUM(GoalType, Earnings, Items, Hearts, GoldenHearts);

/// What a level's limit counts.
enum class LimitType { Patrons, Time };
QUILL_ENUM(LimitType, Patrons, Time);

enum class ItemCreationMode { Spread, OneAtATime };
QUILL_ENUM(ItemCreationMode, Spread, OneAtATime);

enum class ItemHandlingMode { DragAndDrop, SelectAndPlace };
QUILL_ENUM(ItemHandlingMode, DragAndDrop, SelectAndPlace);

// `Invalid` is 0, so a value that was never set does not pass for a real availability.
enum class LevelAvailability { Invalid, Hidden, Unavailable, Available, Completed };
QUILL_ENUM(LevelAvailability, Invalid, Hidden, Unavailable, Available, Completed);

enum class OrderPhase { Undecided, Decided, Placed, Fulfilled };
QUILL_ENUM(OrderPhase, Undecided, Decided, Placed, Fulfilled);

// `ToAnimationName` lower-cases these names to find animations, so a member's name matters here as
// well as its number.
enum class PatronMood { Happy, Bored, Angry };
QUILL_ENUM(PatronMood, Happy, Bored, Angry);

enum class PatronPhase { Queued, Entering, Waiting, Fulfilled, Unfulfilled, Exiting, Exited };
QUILL_ENUM(PatronPhase, Queued, Entering, Waiting, Fulfilled, Unfulfilled, Exiting, Exited);

enum class PatronRarity { Common, Rare, Epic, Legendary };
QUILL_ENUM(PatronRarity, Common, Rare, Epic, Legendary);

/// The way a patron's skeleton faces as it was drawn.
enum class PatronSpineDirection { Undefined = 0, FacingLeft = -1, FacingRight = 1 };
// The two directions are negatives of each other, and 0 is left for a skeleton whose direction is
// not given.
QUILL_ENUM(PatronSpineDirection, Undefined, FacingLeft, FacingRight);

/// Buckets orders by complexity.
enum class PaymentGroup { Small = 2, Medium = 3, Large = 4, XLarge = 5 };
// Numbering starts at 2, so a value-initialized `PaymentGroup` holds 0, which names no member; it
// has to be set explicitly.
QUILL_ENUM(PaymentGroup, Small, Medium, Large, XLarge);

enum class PestPhase { Queued, Assigned, Invulnerable, Vulnerable, Eliminated, Escaped };
QUILL_ENUM(PestPhase, Queued, Assigned, Invulnerable, Vulnerable, Eliminated, Escaped);

/// The way a pest's skeleton faces as it was drawn.
enum class PestSpineDirection { Undefined = 0, FacingLeft = -1, FacingRight = 1 };
// The numbers match `PatronSpineDirection`, but the types are distinct, and going from one to the
// other takes a cast.
QUILL_ENUM(PestSpineDirection, Undefined, FacingLeft, FacingRight);

enum class StalkPhase { Idle, Observe, Target, Stalk };
QUILL_ENUM(StalkPhase, Idle, Observe, Target, Stalk);

enum class TheftPhase { Idle, Lurk, Sneak, Snatch, Success, Foiled, Fumbled };
QUILL_ENUM(TheftPhase, Idle, Lurk, Sneak, Snatch, Success, Foiled, Fumbled);

/// How a visitor reaches its slot.
enum class VisitorDispatchType { Assigned, Autonomous };
QUILL_ENUM(VisitorDispatchType, Assigned, Autonomous);

enum class VisitorMovementType { Walk, Materialize };
QUILL_ENUM(VisitorMovementType, Walk, Materialize);

enum class VisitorQueueType { Standard, PaymentTargeted, PatronTargeted };
QUILL_ENUM(VisitorQueueType, Standard, PaymentTargeted, PatronTargeted);

// `Unbound` is 2, not 0: a value-initialized slot type reads as `Main`.
enum class VisitorSlotType { Main, Auxiliary, Unbound };
QUILL_ENUM(VisitorSlotType, Main, Auxiliary, Unbound);

enum class RewardClaimability { Unclaimable, Claimable, Claimed };
QUILL_ENUM(RewardClaimability, Unclaimable, Claimable, Claimed);

// `Claimable` is 0 and `Invalid` comes last, the reverse of `LevelAvailability`, so a
// value-initialized state reads as claimable. The numbers do not follow a quest's progress either:
// `Locked` is 2 and `Available` is 1.
enum class QuestState { Claimable, Available, Locked, Completed, Invalid };
QUILL_ENUM(QuestState, Claimable, Available, Locked, Completed, Invalid);

enum class AdErrorCode {
    Unknown,
    UserCancelled,
    NoFill,
    AdLoadFailed,
    AdShowFailed,
    NetworkError,
    FullscreenAdAlreadyShowing,
    FullscreenAdNotReady,
    FullscreenAdAlreadyLoading,
    FullscreenAdLoadWhileShowing,
    InvalidAdUnitId
};
QUILL_ENUM(AdErrorCode, Unknown, UserCancelled, NoFill, AdLoadFailed, AdShowFailed, NetworkError,
           FullscreenAdAlreadyShowing, FullscreenAdNotReady, FullscreenAdAlreadyLoading, FullscreenAdLoadWhileShowing,
           InvalidAdUnitId);

// Shares some names with `AdErrorCode` but not their numbers: `UserCancelled` is 6 here and 1
// there, and `NetworkError` is 1 here and 5 there. A bare number therefore means nothing without
// knowing which enumeration it came from.
enum class BillingErrorCode {
    Unknown,
    NetworkError,
    SystemError,
    BillingNotAvailable,
    StoreNotInitialized,
    StoreIsBusy,
    UserCancelled,
    OfferNotApplicable,
    OfferNotValid,
    QuantityNotValid,
    ProductNotAvailable,
    ProductOwned,
    FeatureNotAvailable
};
QUILL_ENUM(BillingErrorCode, Unknown, NetworkError, SystemError, BillingNotAvailable, StoreNotInitialized, StoreIsBusy,
           UserCancelled, OfferNotApplicable, OfferNotValid, QuantityNotValid, ProductNotAvailable, ProductOwned,
           FeatureNotAvailable);

} // namespace Quill::FW2::Constants
