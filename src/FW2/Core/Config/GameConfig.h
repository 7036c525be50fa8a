#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Initialization.h"
#include "FW2/Core/Economy/Fwd.h"
#include "Vellum/Framework/DataConfig.h"

#include <string>

namespace Quill::FW2 {

/// The root of everything that designers author. The ad module and the shop are optional.
class GameConfig final : public DataConfigBase, public virtual IInitializable {
public:
    static void Describe(TypeBuilder<GameConfig>& type);

    /// Whole numbers joined by dots.
    const std::string& Version() const { return _version; }
    /// A rating that the player gave before this version of the app no longer counts.
    const std::string& LastRatingResetVersion() const { return _lastRatingResetVersion; }

    Ref<GameAdModuleConfig> AdModule() const;
    Ref<GameProgressionConfig> Progression() const;
    Ref<GameContentConfig> Content() const;
    Ref<GameBalanceConfig> Balance() const;
    Ref<GameTriggersConfig> Triggers() const;
    Ref<GameShopConfig> Shop() const;

    /// The ad module is not asked.
    bool IsInitialized() const override;
    /// Every call initialises all branches again.
    void Initialize() override;

private:
    DataConfigWrapper<GameAdModuleConfig> _adModule;
    std::string _version;
    DataConfigWrapper<GameProgressionConfig> _progression;
    DataConfigWrapper<GameBalanceConfig> _balance;
    DataConfigWrapper<GameContentConfig> _content;
    DataConfigWrapper<GameTriggersConfig> _triggers;
    DataConfigWrapper<GameShopConfig> _shop;
    std::string _lastRatingResetVersion;
};

using GameConfigAsset = DataConfigAssetBase<GameConfig>;

} // namespace Quill::FW2
