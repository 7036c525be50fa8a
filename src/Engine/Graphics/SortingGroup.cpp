/*
 * Keeps the roster of sorting groups in step with what is enabled: a group joins in OnEnable and
 * must leave in OnDisable.
 */
#include "Engine/Graphics/SortingGroup.h"

#include "Engine/Graphics/Roster.h"

namespace Quill::Engine {

QUILL_REGISTER(SortingGroup, Sortable);

void SortingGroup::Describe(TypeBuilder<SortingGroup>& type) {
    type.Field<&SortingGroup::_sortAtRoot>("sortAtRoot").Method<&SortingGroup::SetSortAtRoot>("SetSortAtRoot");
}

void SortingGroup::OnEnable() {
    Roster<SortingGroup>::Join(*this);
}

void SortingGroup::OnDisable() {
    Roster<SortingGroup>::Leave(*this);
}

} // namespace Quill::Engine
