/*
 * Keeps the texts, classes and objects of a graph in three tables and looks objects up in them.
 * Texts and classes are found by the index that adding them returned, objects by their stream id.
 * The objects arrive in any order, so `Index` must run after the last `AddObject` and before the
 * first `Find`, which is a binary search.
 */
#include "Trellis/Serialization/Nrbf/NrbfGraph.h"

#include <algorithm>

namespace Quill::Trellis {

const NrbfObject* NrbfGraph::Find(std::int32_t id) const {
    const auto found =
        std::lower_bound(_objects.begin(), _objects.end(), id,
                         [](const NrbfObject& object, std::int32_t wanted) { return object.id < wanted; });
    return found != _objects.end() && found->id == id ? &*found : nullptr;
}

const NrbfValue* NrbfGraph::Member(const NrbfObject& object, std::string_view name) const {
    if (object.kind != NrbfObject::Kind::Class) {
        return nullptr;
    }
    const std::vector<std::string>& names = ClassOf(object).memberNames;
    // Stops at the shorter of the two lists; of equal names, the first wins.
    for (size_t index = 0; index < names.size() && index < object.values.size(); ++index) {
        if (names[index] == name) {
            return &object.values[index];
        }
    }
    return nullptr;
}

std::uint32_t NrbfGraph::AddText(std::string text) {
    _texts.push_back(std::move(text));
    return static_cast<std::uint32_t>(_texts.size() - 1);
}

std::uint32_t NrbfGraph::AddClass(NrbfClass type) {
    _classes.push_back(std::move(type));
    return static_cast<std::uint32_t>(_classes.size() - 1);
}

// The reference holds only until the next object is added, which may move the table.
NrbfObject& NrbfGraph::AddObject(NrbfObject object) {
    _objects.push_back(std::move(object));
    return _objects.back();
}

bool NrbfGraph::Index() {
    std::stable_sort(_objects.begin(), _objects.end(),
                     [](const NrbfObject& left, const NrbfObject& right) { return left.id < right.id; });
    // Sorting has made equal ids neighbours: 3, 1, 3 becomes 1, 3, 3, and the pair is found.
    return std::adjacent_find(_objects.begin(), _objects.end(), [](const NrbfObject& left, const NrbfObject& right) {
               return left.id == right.id;
           }) == _objects.end();
}

} // namespace Quill::Trellis
