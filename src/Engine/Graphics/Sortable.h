#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Quill::Engine {

/// One of the project's sorting layers; later ones are drawn in front. In content: its name.
struct SortingLayer {
    int index = 0;

    /// The first layer when none has that name.
    static SortingLayer Named(std::string_view name);
    /// The sorting layer that has the name of an object layer.
    static SortingLayer NamedLikeObjectLayer(int objectLayer);
    std::string Name() const;

    static SortingLayer FromJson(const Json& json);
    Json ToJson() const { return Name(); }

    auto operator<=>(const SortingLayer&) const = default;
};

/// A component with a place in the drawing order: by sorting layer, then by order, then from far to near, and last
/// by which was made first.
class Sortable : public Component {
public:
    static void Describe(TypeBuilder<Sortable>& type);

    Engine::SortingLayer SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(Engine::SortingLayer layer);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    /// Greater for one that was made later.
    std::uint64_t Serial() const { return _serial; }

    /// How many times a layer or an order was set anywhere: a look-up that sorted what it found keeps its answer
    /// while this holds, whatever the sortables lie under.
    static std::uint64_t ChangeCount();

protected:
    Sortable();

private:
    void NoteChange();

    Engine::SortingLayer _sortingLayer;
    int _sortingOrder = 0;
    std::uint64_t _serial;
};

} // namespace Quill::Engine
