#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Graphics/Drawable.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Quill::Engine {

class SortingGroup;

/// The enabled drawables and their sorting groups as they stand at one moment, ready to be sorted for each pass.
class DrawOrder final {
public:
    DrawOrder();

    /// What a camera draws, back to front; given none, what the overlay pass draws.
    std::vector<Handle<Drawable>> For(const Camera* camera);
    /// What every camera and then the overlay draws, back to front: the order in which a player sees things stacked.
    std::vector<Handle<Drawable>> ForEveryPass();

private:
    /// A drawable, or a whole group, among the other members of its group.
    struct Entry {
        /// None at the root.
        const SortingGroup* enclosingGroup = nullptr;
        Sortable* sortable = nullptr;
        /// None for a group.
        Drawable* drawable = nullptr;
        bool isOverlay = false;
        int layer = 0;
        int order = 0;
        Vec3 position;
        float distance = 0.0f;
        std::uint64_t serial = 0;
    };

    /// What an object does for everything on and below it.
    struct Scope {
        const SortingGroup* group = nullptr;
        bool isOverlay = false;
    };

    void Add(Sortable& sortable, Drawable* drawable, Scope scope);
    Scope ScopeOf(const SceneObject* object) const;
    static bool IsTakenIn(const Drawable& drawable);
    void Collect(const SortingGroup* group, const Camera* camera, std::vector<Handle<Drawable>>& drawables) const;

    std::unordered_map<const SceneObject*, Scope> _scopes;
    std::vector<Entry> _entries;
};

} // namespace Quill::Engine
