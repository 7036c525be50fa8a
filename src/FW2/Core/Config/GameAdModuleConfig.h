/*
 * Holds two separate limits on forced ads, one in seconds and one in levels, and leaves it to the
 * caller to combine them.
 */
#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "Vellum/Framework/DataConfig.h"

namespace Quill::FW2 {

/// How long the game waits between forced ads.
class GameAdModuleConfig : public DataConfigBase, public virtual IInitializable {
public:
    static void Describe(TypeBuilder<GameAdModuleConfig>& type);

    double ForcedAdDelaySeconds() const { return _forcedAdDelaySeconds; }
    int ForcedAdDelayLevels() const { return _forcedAdDelayLevels; }

    bool IsInitialized() const override { return _isInitialized; }
    // There is nothing to prepare, so this only raises the flag, and a second call changes
    // nothing.
    void Initialize() override { _isInitialized = true; }

private:
    // 900 seconds are 15 minutes.
    double _forcedAdDelaySeconds = 900.0;
    int _forcedAdDelayLevels = 5;
    bool _isInitialized = false;
};

using GameAdModuleConfigAsset = DataConfigAssetBase<GameAdModuleConfig>;

} // namespace Quill::FW2
