/*
 * Offers content the three calls that take a pest, each of which casts it to a component and goes
 * on to the inherited overload of the same name.
 */
#include "FW2/Core/Level/Wiring/GetPestComponent.h"

namespace Quill::FW2 {

QUILL_REGISTER(GetPestComponent, GetComponent<IPest, PestBehaviour>);

void GetPestComponent::Describe(TypeBuilder<GetPestComponent>& type) {
    // Lambdas pick the IPest overloads, since a bare pointer to an overloaded member would be
    // ambiguous.
    type.Base<ComponentGetter<IPest, PestBehaviour>>()
        .Method<[](GetPestComponent& self, const Handle<IPest>& pest) { self.Get(pest); }>("Get")
        .Method<[](GetPestComponent& self, const Handle<IPest>& pest) { self.GetAndCache(pest); }>("GetAndCache")
        .Method<[](GetPestComponent& self, const Handle<IPest>& pest) { self.Cache(pest); }>("Cache");
}

} // namespace Quill::FW2
