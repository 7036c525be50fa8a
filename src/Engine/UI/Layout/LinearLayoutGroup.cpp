/*
 * Lays children out in a row or a column. DemandsOf asks each member what it needs, Combine joins
 * the answers into one demand, and Apply either shares the room out along the group's direction or
 * fits each member on its own across it. Demand uses the same sums, so a surrounding group is told
 * the room that this one will try to fill.
 */
#include "Engine/UI/Layout/LinearLayoutGroup.h"

#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Quill::Engine {

QUILL_REGISTER(LinearLayoutGroup, LayoutGroup);
QUILL_REGISTER(HorizontalLayoutGroup, LinearLayoutGroup);
QUILL_REGISTER(VerticalLayoutGroup, LinearLayoutGroup);

void LinearLayoutGroup::Describe(TypeBuilder<LinearLayoutGroup>& type) {
    type.Field<&LinearLayoutGroup::_spacing>("spacing")
        .Field<&LinearLayoutGroup::_controlWidth>("controlWidth")
        .Field<&LinearLayoutGroup::_controlHeight>("controlHeight")
        .Field<&LinearLayoutGroup::_expandWidth>("expandWidth")
        .Field<&LinearLayoutGroup::_expandHeight>("expandHeight")
        .Method<&LinearLayoutGroup::SetSpacing>("SetSpacing");
}

void LinearLayoutGroup::SetControlsChildren(Axis axis, bool controls) {
    Change(axis == Axis::Horizontal ? _controlWidth : _controlHeight, controls);
}

void LinearLayoutGroup::SetExpandsChildren(Axis axis, bool expands) {
    Change(axis == Axis::Horizontal ? _expandWidth : _expandHeight, expands);
}

LayoutDemand LinearLayoutGroup::Demand(Axis axis) const {
    const LayoutDemand content = Combine(DemandsOf(Members(), axis), axis);
    const float padding = Along(axis, Padding().Total());
    // Padding is a length and is added to both lengths; flexible is a weight and stays as it is.
    return {content.minimum + padding, content.preferred + padding, content.flexible};
}

void LinearLayoutGroup::Apply(Axis axis) {
    if (axis == _direction) {
        PlaceAlong(axis);
    } else {
        PlaceAcross(axis);
    }
}

void LinearLayoutGroup::PlaceAlong(Axis axis) {
    const std::vector<Handle<RectTransform>> members = Members();
    const std::vector<LayoutDemand> demands = DemandsOf(members, axis);
    const LayoutDemand total = Combine(demands, axis);
    const float room = InnerSize(axis);

    const float wanted = total.preferred - total.minimum;
    // Two members with minimum 20, preferred 50, weight 1 and spacing 10 total 50 and 110. A room
    // of 80 grants (80 - 50) / 60 = 0.5, so each slot is 35. A room of 150 grants 1 and leaves 40
    // spare, so each slot is 70. Below the minimum nothing is granted and the content overflows.
    // The test on wanted avoids a division by zero.
    const float granted = wanted > 0.0f ? std::clamp((room - total.minimum) / wanted, 0.0f, 1.0f) : 1.0f;
    const float used = total.minimum + wanted * granted;
    const float sparePerWeight = total.flexible > 0.0f ? std::max(room - used, 0.0f) / total.flexible : 0.0f;

    float start = AlignedStart(axis, used + sparePerWeight * total.flexible);
    for (size_t index = 0; index < members.size(); ++index) {
        const LayoutDemand& demand = demands[index];
        const float slot = std::lerp(demand.minimum, demand.preferred, granted) + demand.flexible * sparePerWeight;
        // A member that is not controlled keeps its own size; if its slot is larger, it is aligned
        // inside the slot.
        const float size = ControlsChildren(axis) ? slot : demand.preferred;
        Place(members[index], axis, start + (slot - size) * Along(axis, LeadingShare(Alignment())), size);
        start += slot + _spacing;
    }
}

void LinearLayoutGroup::PlaceAcross(Axis axis) {
    const std::vector<Handle<RectTransform>> members = Members();
    const std::vector<LayoutDemand> demands = DemandsOf(members, axis);
    const float room = InnerSize(axis);
    for (size_t index = 0; index < members.size(); ++index) {
        const LayoutDemand& demand = demands[index];
        const bool stretches = ControlsChildren(axis) && demand.flexible > 0.0f;
        // The minimum wins over the room: a minimum of 60 in a room of 50 gives 60, while a
        // preferred 80 with a small minimum is cut to 50. A member that is not controlled has its
        // own size as minimum, and so keeps it.
        const float size = std::max(demand.minimum, stretches ? room : std::min(room, demand.preferred));
        Place(members[index], axis, AlignedStart(axis, size), size);
    }
}

LayoutDemand LinearLayoutGroup::DemandOfMember(const RectTransform& member, Axis axis) const {
    const float size = Along(axis, member.Size());
    LayoutDemand demand{size, size, 0.0f};
    if (ControlsChildren(axis)) {
        demand = Layout::DemandOf(*member.GetObject(), axis);
    }
    if (ExpandsChildren(axis)) {
        // Raises the weight to at least 1 and leaves larger ones alone, so a member with weight 3
        // still takes three times the share of one raised here.
        demand.flexible = std::max(demand.flexible, 1.0f);
    }
    return demand;
}

std::vector<LayoutDemand> LinearLayoutGroup::DemandsOf(const std::vector<Handle<RectTransform>>& members,
                                                       Axis axis) const {
    std::vector<LayoutDemand> demands;
    for (const Handle<RectTransform>& member : members) {
        demands.push_back(DemandOfMember(*member, axis));
    }
    return demands;
}

LayoutDemand LinearLayoutGroup::Combine(const std::vector<LayoutDemand>& demands, Axis axis) const {
    const bool addsUp = axis == _direction;
    const auto join = [addsUp](float total, float part) { return addsUp ? total + part : std::max(total, part); };
    // Three members with spacing 10 have two gaps, 20 in all. The test for an empty list is needed
    // because size() - 1 is unsigned and would wrap. Gaps count in both the minimum and the
    // preferred length, so they are never squeezed.
    const float gaps = addsUp && !demands.empty() ? _spacing * static_cast<float>(demands.size() - 1) : 0.0f;

    LayoutDemand total{gaps, gaps, 0.0f};
    for (const LayoutDemand& demand : demands) {
        total = {join(total.minimum, demand.minimum), join(total.preferred, demand.preferred),
                 join(total.flexible, demand.flexible)};
    }
    return total;
}

} // namespace Quill::Engine
