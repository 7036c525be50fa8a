/*
 * Gives each sortable its serial and counts changes to the drawing order, both from one global
 * SortableSerials. The two setters end in NoteChange, which raises the count that look-ups compare
 * with ChangeCount and tells the object's scene structure. Sorting layers are held as indices and
 * turned to and from names through the global Layers.
 */
#include "Engine/Graphics/Sortable.h"

#include "Engine/Core/Global.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Quill::Engine {

namespace {

struct SortableSerials {
    std::uint64_t next = 0;
    std::uint64_t changes = 0;
};

} // namespace

SortingLayer SortingLayer::Named(std::string_view name) {
    // A name that is not found comes back negative, and the clamp makes it index 0.
    return {std::max(Global<Layers>().sorting.IndexOf(name), 0)};
}

SortingLayer SortingLayer::NamedLikeObjectLayer(int objectLayer) {
    return Named(Global<Layers>().objects.NameOf(objectLayer));
}

std::string SortingLayer::Name() const {
    return Global<Layers>().sorting.NameOf(index);
}

SortingLayer SortingLayer::FromJson(const Json& json) {
    // Content must name its layer exactly: there is no fallback to the first one as in Named.
    return {Global<Layers>().sorting.Require(json.AsString())};
}

QUILL_REGISTER(Sortable, Component);

void Sortable::Describe(TypeBuilder<Sortable>& type) {
    type.Field<&Sortable::_sortingLayer>("sortingLayer")
        .Field<&Sortable::_sortingOrder>("order")
        .Method<&Sortable::SetSortingLayer>("SetSortingLayer")
        .Method<&Sortable::SetSortingOrder>("SetSortingOrder");
}

Sortable::Sortable() : _serial(Global<SortableSerials>().next++) {}

void Sortable::SetSortingLayer(Engine::SortingLayer layer) {
    _sortingLayer = layer;
    NoteChange();
}

void Sortable::SetSortingOrder(int order) {
    _sortingOrder = order;
    NoteChange();
}

std::uint64_t Sortable::ChangeCount() {
    return Global<SortableSerials>().changes;
}

// Counts each call, even if the value set was the same or there is no object yet.
void Sortable::NoteChange() {
    ++Global<SortableSerials>().changes;
    // What lies in front decides what a pointer hits.
    if (GetObject()) {
        GetObject()->NoteStructureChange();
    }
}

} // namespace Quill::Engine
