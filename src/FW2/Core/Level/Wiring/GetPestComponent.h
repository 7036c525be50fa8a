#pragma once

#include "FW2/Core/Data/GetComponent.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"
#include "FW2/Core/Mechanics/IPest.h"

namespace Quill::FW2 {

/// Finds the pest on the object of a pest that content hands it, and passes it on, as the game's pest too, remembers
/// it, or both.
class GetPestComponent final : public GetComponent<IPest, PestBehaviour> {
public:
    static void Describe(TypeBuilder<GetPestComponent>& type);

    using ComponentGetter<IPest, PestBehaviour>::Get;
    using ComponentGetter<IPest, PestBehaviour>::GetAndCache;
    using ComponentGetter<IPest, PestBehaviour>::Cache;

    // Each does nothing for a pest that is not a component.
    void Get(const Handle<IPest>& pest) { Get(pest.As<Component>()); }
    void GetAndCache(const Handle<IPest>& pest) { GetAndCache(pest.As<Component>()); }
    void Cache(const Handle<IPest>& pest) { Cache(pest.As<Component>()); }
};

} // namespace Quill::FW2
