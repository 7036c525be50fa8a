#pragma once

#include "Engine/Core/Handle.h"
#include "Trellis/Fwd.h"

#include <type_traits>

namespace Quill::Trellis {

/// Marks a record that travels on the signal bus.
struct ISignal {};

/// Marks a channel, which is only a name: `struct IAudioEventChannel : ISignalChannel {};`
struct ISignalChannel {};

/// Base of the records that travel on one channel. Fill a plain one by name: `{.level = 3}`.
template <class TChannel>
struct IScopedSignal : ISignal {
    static_assert(std::is_base_of_v<ISignalChannel, TChannel>);
};

/// A record of that channel, or a link to one.
template <class TSignal, class TChannel>
concept SignalOfChannel = std::is_base_of_v<IScopedSignal<TChannel>, TSignal> ||
                          (ObjectLink<TSignal> && std::is_base_of_v<IScopedSignal<TChannel>, typename TSignal::Target>);

} // namespace Quill::Trellis
