#pragma once

#include "FW2/Ads/AdConfig.h"
#include "FW2/Ads/AdResults.h"
#include "FW2/Core/Events/Channels.h"

namespace Quill::FW2 {

/// What happened to one placement, as a presenter tells it. The placement is null when the config lacks it.
class IAdEventData : public virtual Object, public IScopedSignal<IAdEventChannel> {
public:
    virtual Ref<IAdPlacement> AdPlacement() const = 0;
};

class IOnAdWaitingEventData : public virtual IAdEventData {};
class IOnAdReadyEventData : public virtual IAdEventData {};
class IOnAdShownEventData : public virtual IAdEventData {};
class IOnAdClickedEventData : public virtual IAdEventData {};
class IOnAdRewardedEventData : public virtual IAdEventData {};

class IOnAdFailedEventData : public virtual IAdEventData {
public:
    virtual Ref<IAdError> Error() const = 0;
};

class IOnAdClosedEventData : public virtual IAdEventData {
public:
    virtual bool IsClicked() const = 0;
};

class IOnRewardedAdClosedEventData : public virtual IOnAdClosedEventData {
public:
    virtual bool IsRewarded() const = 0;
};

} // namespace Quill::FW2
