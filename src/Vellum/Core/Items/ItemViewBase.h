/*
 * Declares the base for item visuals, whose subclasses must implement Initialize to take the item
 * and loosely typed extra arguments.
 */
#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Fwd.h"

#include <vector>

namespace Quill::Vellum {

/// What an item looks like.
class ItemViewBase : public BaseBehaviour {
public:
    Handle<Engine::Transform> Transform() const { return GetTransform(); }
    virtual void Initialize(const Handle<IItem>& item, const std::vector<AnyValue>& arguments) = 0;
};

using IItemView = ItemViewBase;

} // namespace Quill::Vellum
