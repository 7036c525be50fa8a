#pragma once

#include "Engine/Core/Enum.h"
#include "FW2/Core/Events/Channels.h"

namespace Quill::FW2 {

/// The places in the hub that can be given another look.
enum class DecorationType {
    Carpet,
    Chair,
    Counter,
    Curtain,
    Doors,
    Fireplace,
    FloorCabinet,
    FloorDecoration,
    FloorLight,
    FloorPlant,
    HangingLight,
    SingleSofa,
    Table,
    TableAndChairSet,
    WallDecoration,
    WallShelf,
    Window,
};
QUILL_ENUM(DecorationType, Carpet, Chair, Counter, Curtain, Doors, Fireplace, FloorCabinet, FloorDecoration, FloorLight,
           FloorPlant, HangingLight, SingleSofa, Table, TableAndChairSet, WallDecoration, WallShelf, Window);

/// A look is being tried out.
struct OnDecorationSelectButtonClickedEventData : IScopedSignal<IVenueHubDecorationEventChannel> {
    DecorationType decorType = DecorationType::Carpet;
    int skinIndex = 0;
};

/// It was kept, or turned down.
struct OnDecorationConfirmButtonClickedEventData : IScopedSignal<IVenueHubDecorationEventChannel> {
    bool decorationConfirmed = false;
};

} // namespace Quill::FW2
