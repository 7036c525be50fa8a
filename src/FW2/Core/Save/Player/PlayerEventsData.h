#pragma once

#include "FW2/Core/Save/Bases/KeyedVersionedMessagePackMap.h"

#include <optional>
#include <utility>

namespace Quill::FW2 {

/// The branch of a save that is set aside for limited-time events. It holds nothing so far.
class PlayerEventsData final : public BaseVersionedMessagePackMap {};

/// The free-form data of one event. Changing it does not make the save dirty.
class EventSaveData final : public KeyedVersionedMessagePackMap {
public:
    static void Describe(TypeBuilder<EventSaveData>& type);

    std::optional<PlainValueMap>& CustomData() { return _customData; }
    void SetCustomData(std::optional<PlainValueMap> data) { _customData = std::move(data); }

private:
    std::optional<PlainValueMap> _customData;
};

} // namespace Quill::FW2
