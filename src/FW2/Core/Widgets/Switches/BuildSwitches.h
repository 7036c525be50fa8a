#pragma once

#include "Engine/Core/BuildInfo.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Removes its object, as soon as it comes to life, from the builds that lack something: a store's own button, an
/// ads panel, a debug overlay. Each switch below is one test of the build.
class BuildSwitch : public BaseBehaviour {
protected:
    /// Whether the object belongs in this build.
    virtual bool IsKept(const BuildInfo& build) const = 0;

private:
    void OnAwake() override;
};

/// Only in the builds that are not for Apple Arcade.
class DestroyIfAppleArcade final : public BuildSwitch {
    bool IsKept(const BuildInfo& build) const override { return build.store != BuildStore::AppleArcade; }
};

/// Only on Android.
class DestroyIfNotAndroid final : public BuildSwitch {
    bool IsKept(const BuildInfo& build) const override { return build.platform == BuildPlatform::Android; }
};

/// Only on Apple's platforms.
class DestroyIfNotApple final : public BuildSwitch {
    bool IsKept(const BuildInfo& build) const override { return build.platform == BuildPlatform::Apple; }
};

/// Only in the Apple Arcade build.
class DestroyIfNotAppleArcade final : public BuildSwitch {
    bool IsKept(const BuildInfo& build) const override { return build.store == BuildStore::AppleArcade; }
};

/// Only in the Google Play build.
class DestroyIfNotGooglePlay final : public BuildSwitch {
    bool IsKept(const BuildInfo& build) const override { return build.store == BuildStore::GooglePlay; }
};

/// Only where the game shows ads.
class DestroyIfNotUsingAds final : public BuildSwitch {
    bool IsKept(const BuildInfo& build) const override { return build.usesAds; }
};

/// Only where the game sells things for money.
class DestroyIfNotUsingPurchasing final : public BuildSwitch {
    bool IsKept(const BuildInfo& build) const override { return build.usesPurchasing; }
};

/// Only where the previous game's players may bring their progress.
class DontDestroyOnAllowedMigration final : public BuildSwitch {
    bool IsKept(const BuildInfo& build) const override { return build.allowsMigration; }
};

/// Only in development builds.
class DontDestroyOnDevelopment final : public BuildSwitch {
    bool IsKept(const BuildInfo& build) const override { return build.isDevelopment; }
};

/// Hides its object, once, when it comes to life without a verified connection: a button that needs the internet.
class DisableIfOffline final : public BaseBehaviour {
private:
    void OnAwake() override;
};

/// Hides its object, once, when it comes to life with a verified connection: an offline notice.
class DisableIfOnline final : public BaseBehaviour {
private:
    void OnAwake() override;
};

} // namespace Quill::FW2
