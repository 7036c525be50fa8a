#pragma once

#include "Engine/Core/Function.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Fwd.h"

#include <string>

namespace Quill::FW2 {

using AdErrorCode = Constants::AdErrorCode;

/// Why an advertisement failed, in the game's own codes.
class IAdError : public virtual Object {
public:
    virtual AdErrorCode Code() const = 0;
};

/// Whatever the network grants for a rewarded advertisement.
class IAdReward : public virtual Object {};

/// How a load or a show of one ad unit ended. No error is success.
class IAdResult : public virtual Object {
public:
    virtual std::string AdUnit() const = 0;
    virtual Ref<IAdError> Error() const = 0;
};

class ILoadAdResult : public virtual IAdResult {};
class ILoadInterstitialAdResult : public virtual ILoadAdResult {};
class ILoadRewardedAdResult : public virtual ILoadAdResult {};

class IShowAdResult : public virtual IAdResult {
public:
    virtual std::string AdPlacement() const = 0;
    virtual bool IsClicked() const = 0;
};

class IShowInterstitialAdResult : public virtual IShowAdResult {};

class IShowRewardedAdResult : public virtual IShowAdResult {
public:
    /// Null when the player did not earn it.
    virtual Ref<IAdReward> Reward() const = 0;
    bool IsRewarded() const { return static_cast<bool>(Reward()); }
};

enum class ShowInterstitialAdStep { WaitingForAdToBeReady, AttemptingToShow, AdDisplayed, AdClicked, AdHidden };
QUILL_ENUM(ShowInterstitialAdStep, WaitingForAdToBeReady, AttemptingToShow, AdDisplayed, AdClicked, AdHidden);

enum class ShowRewardedAdStep { WaitingForAdToBeReady, AttemptingToShow, AdDisplayed, AdClicked, AdRewarded, AdHidden };
QUILL_ENUM(ShowRewardedAdStep, WaitingForAdToBeReady, AttemptingToShow, AdDisplayed, AdClicked, AdRewarded, AdHidden);

/// How far a show has come.
class IShowAdProgress : public virtual Object {
public:
    virtual std::string AdUnit() const = 0;
    virtual std::string AdPlacement() const = 0;
};

class IShowInterstitialAdProgress : public virtual IShowAdProgress {
public:
    virtual ShowInterstitialAdStep Step() const = 0;
};

class IShowRewardedAdProgress : public virtual IShowAdProgress {
public:
    virtual ShowRewardedAdStep Step() const = 0;
};

/// Hears each step of a show, on the main thread and in order; it may be empty.
template <class TProgress>
using IProgress = Action<Ref<TProgress>>;
using InterstitialAdProgressSink = IProgress<IShowInterstitialAdProgress>;
using RewardedAdProgressSink = IProgress<IShowRewardedAdProgress>;

} // namespace Quill::FW2
