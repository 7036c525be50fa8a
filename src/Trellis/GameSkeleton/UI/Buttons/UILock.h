#pragma once

#include "Engine/Events/Event.h"
#include "Trellis/Fwd.h"

#include <cstdint>

namespace Quill::Trellis {

/// The channel mask that shares a bit with every other.
inline constexpr uint32_t AllLockChannels = 0xFFFFFFFF;

/// Hears lock messages sent to its object. It acts on those of its channel whose mask shares a bit with its own.
class IUILockMessageHandler : public virtual Object {
public:
    virtual void Retain(int channel, uint32_t channelMask) = 0;
    virtual void Release(int channel, uint32_t channelMask) = 0;
};

/// A lock that is held until it has been released as often as it was retained.
class UILock final : public Object {
public:
    bool IsLocked() const { return _referenceCount > 0; }
    void Retain();
    /// Does nothing while it is not locked.
    void Release();

    Observable<Handle<UILock>> OnLock() const { return _onLock; }
    Observable<Handle<UILock>> OnUnlock() const { return _onUnlock; }

private:
    Event<Handle<UILock>> _onUnlock;
    Event<Handle<UILock>> _onLock;
    int _referenceCount = 0;
};

} // namespace Quill::Trellis
