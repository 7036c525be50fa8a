#pragma once

#include "FW2/Core/Economy/Containers/ContentContainerDefinition.h"

#include <vector>

namespace Quill::FW2 {

/// Something that the player must have reached or own. Each kind is evaluated in its own way.
class IRequirementConfig : public ContentContainerConfig {
public:
    Ref<IRequirable> Content() const { return UntypedContent().As<IRequirable>(); }
};

template <class TContent>
using RequirementConfig = ContentContainerConfigOf<TContent, IRequirementConfig>;

/// One entry of a list of requirements.
class RequirementDefinition final : public ContentContainerDefinition<IRequirementConfig> {};

using RequirementDefinitionBase = RequirementDefinition;
using RequirementList = std::vector<Ref<IRequirementDefinition>>;

/// Gives a class its "availabilityRequirements": it is available when all are met.
class AvailabilityMixIn : public virtual Object {
public:
    using AvailabilityRequirementDefinition = RequirementDefinition;

    static void Describe(TypeBuilder<AvailabilityMixIn>& type);

    const RequirementList& AvailabilityRequirements() const { return _availabilityRequirements; }

private:
    RequirementList _availabilityRequirements;
};

using IHasAvailabilityRequirements = AvailabilityMixIn;

} // namespace Quill::FW2
