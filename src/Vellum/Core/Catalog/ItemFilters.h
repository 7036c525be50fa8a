#pragma once

#include "Vellum/Core/Fwd.h"
#include "Vellum/Framework/DataAsset.h"

namespace Quill::Vellum {

/// Decides what one kind of item can still become. A subclass narrows or widens what the recipes say.
class ItemProspectFilterBase : public virtual Object {
public:
    virtual bool IsDefinedProspect(const Ref<IItemDefinition>& candidateItem,
                                   const Ref<IItemDefinition>& prospectItem) const;
};

/// Decides what can still become one kind of item. A subclass narrows or widens what the recipes say.
class ItemCandidateFilterBase : public virtual Object {
public:
    virtual bool IsDefinedCandidate(const Ref<IItemDefinition>& prospectItem,
                                    const Ref<IItemDefinition>& candidateItem) const;
};

using ItemProspectFilterAsset = DataAsset<IItemProspectFilter>;
using ItemCandidateFilterAsset = DataAsset<IItemCandidateFilter>;

} // namespace Quill::Vellum
