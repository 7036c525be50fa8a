#pragma once

#include "Engine/Core/Handle.h"
#include "FW2/Core/Level/OrderComplexity.h"
#include "FW2/Core/Mechanics/Fwd.h"

#include <string_view>

namespace Quill::FW2 {

/// What the parts of a level's scene read of the controller that takes the scene through the level: its director and
/// how an order's complexity sizes its payment. They find it in the scene as this, since it stands above them.
class IVenueGameplayController : public virtual Object {
public:
    /// What it is registered as in its scene, unless content says otherwise.
    static constexpr std::string_view DefaultIdentifier = "gameplay";

    virtual Handle<FW2::LevelDirector> LevelDirector() const = 0;
    /// The complexities that an order can have, shared out among the sizes of payment.
    virtual const OrderComplexityGroups& OrderComplexityMap() const = 0;
};

} // namespace Quill::FW2
