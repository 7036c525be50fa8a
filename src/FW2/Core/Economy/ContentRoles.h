#pragma once

#include "Engine/Core/Object.h"
#include "FW2/Core/Economy/Fwd.h"

namespace Quill::FW2 {

// A kind of content opts into a role by deriving from its marker.

/// May be an entry of a bundle.
class IBundleable : public virtual Object {};
/// May be what an offer presents.
class IOfferable : public virtual Object {};
/// May be an entry of a variety pack.
class IPackable : public virtual Object {};
/// May be what a price is paid in.
class IPayable : public virtual Object {};
/// May be what a requirement asks for.
class IRequirable : public virtual Object {};
/// May be given as a reward.
class IRewardable : public virtual Object {};
/// Is given as a reward in amounts, as a resource is.
class IRewardableInAmounts : public virtual Object {};
/// May be sold by a store listing.
class IStoreListable : public virtual Object {};
/// Waits in the inventory until the player opens it.
class IUnpackable : public virtual Object {};

} // namespace Quill::FW2
