/*
 * Opens up the root of the configuration: each getter unwraps one branch, and the two lifecycle
 * methods pass their call on to the branches. Progression, balance, content and triggers are
 * called directly and so must be present, while the shop and the ad module go through list helpers
 * because they may be missing. The root keeps no ready flag; the answer is worked out from the
 * branches each time.
 */
#include "FW2/Core/Config/GameConfig.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/GameAdModuleConfig.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Shop/GameShopConfig.h"
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(GameConfig, DataConfigBase);
QUILL_REGISTER(GameConfigAsset, DataConfigAsset);

void GameConfig::Describe(TypeBuilder<GameConfig>& type) {
    type.Field<&GameConfig::_adModule>("adModule")
        .Field<&GameConfig::_version>("version")
        .Field<&GameConfig::_progression>("progression")
        .Field<&GameConfig::_balance>("balance")
        .Field<&GameConfig::_content>("content")
        .Field<&GameConfig::_triggers>("triggers")
        .Field<&GameConfig::_shop>("shop")
        .Field<&GameConfig::_lastRatingResetVersion>("lastRatingResetVersion");
}

Ref<GameAdModuleConfig> GameConfig::AdModule() const {
    return _adModule.Config();
}

Ref<GameProgressionConfig> GameConfig::Progression() const {
    return _progression.Config();
}

Ref<GameContentConfig> GameConfig::Content() const {
    return _content.Config();
}

Ref<GameBalanceConfig> GameConfig::Balance() const {
    return _balance.Config();
}

Ref<GameTriggersConfig> GameConfig::Triggers() const {
    return _triggers.Config();
}

Ref<GameShopConfig> GameConfig::Shop() const {
    return _shop.Config();
}

bool GameConfig::IsInitialized() const {
    // Stops at the first branch that is not ready, so the later ones may not be asked.
    return Content()->IsInitialized() && Balance()->IsInitialized() && Progression()->IsInitialized() &&
           Triggers()->IsInitialized() && AreInitialized({Shop()});
}

void GameConfig::Initialize() {
    Progression()->Initialize();
    // May throw for duplicate balance data; then content, triggers, shop and ad module are not
    // reached.
    Balance()->Initialize();
    Content()->Initialize();
    Triggers()->Initialize();
    InitializePresent({Shop(), AdModule()});
}

} // namespace Quill::FW2
