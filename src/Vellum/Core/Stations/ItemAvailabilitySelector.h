#pragma once

#include "Vellum/Core/Touch/TouchableForwarder.h"

#include <vector>

namespace Quill::Vellum {

/// Sends a forwarder's touch to the first of its targets that is a slot with an item in it.
class ItemAvailabilitySelector final : public TouchableForwarder::TouchableSelectorBase {
public:
    Handle<ITouchable> Select(const std::vector<Handle<ITouchable>>& selection) override;
};

} // namespace Quill::Vellum
