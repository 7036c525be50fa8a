#pragma once

#include "Trellis/Signals/Signal.h"
#include "Vellum/Core/IGameSessionEventChannel.h"
#include "Vellum/Framework/Interaction.h"

namespace Quill::Vellum {

// What a carried item reports.
struct OnEnterDroppableEventData : DroppableEventData, IScopedSignal<IGameSessionEventChannel> {};
struct OnExitDroppableEventData : DroppableEventData, IScopedSignal<IGameSessionEventChannel> {};
struct OnDropDroppableEventData : DroppableEventData, IScopedSignal<IGameSessionEventChannel> {};

// What a zone reports.
struct OnEnterDropZoneEventData : DropZoneEventData, IScopedSignal<IGameSessionEventChannel> {};
struct OnExitDropZoneEventData : DropZoneEventData, IScopedSignal<IGameSessionEventChannel> {};
struct OnReceiveDropZoneEventData : DropZoneEventData, IScopedSignal<IGameSessionEventChannel> {};

// What a selected item and its target report when it is put down.
struct OnPlacePlaceableEventData : PlaceableEventData, IScopedSignal<IGameSessionEventChannel> {};
struct OnReceivePlaceTargetEventData : PlaceTargetEventData, IScopedSignal<IGameSessionEventChannel> {};

} // namespace Quill::Vellum
