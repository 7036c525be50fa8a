/*
 * Keeps the trigger catalog together with a version text, and passes initialisation on to the
 * catalog.
 */
#pragma once

#include "FW2/Core/Data/Initialization.h"
#include "FW2/Core/Economy/Triggers/TriggerConfig.h"

#include <string>

namespace Quill::FW2 {

/// The branch of the configuration that holds the triggers.
class GameTriggersConfig : public DataConfigBase, public virtual IInitializable {
public:
    static void Describe(TypeBuilder<GameTriggersConfig>& type);

    const std::string& Version() const { return _version; }
    /// May be absent.
    Ref<TriggerCatalog> Triggers() const { return _triggers.Catalog(); }

    // There is no flag here: the answer is asked of the catalog each time. This list and the one
    // in Initialize must therefore name the same parts.
    bool IsInitialized() const override { return AreInitialized({Triggers()}); }
    void Initialize() override { InitializePresent({Triggers()}); }

private:
    std::string _version;
    DefinitionCatalogWrapper<TriggerCatalog> _triggers;
};

using GameTriggersConfigAsset = DataConfigAssetBase<GameTriggersConfig>;

} // namespace Quill::FW2
