#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "Vellum/Framework/DataConfig.h"

#include <string>
#include <string_view>

namespace Quill::FW2 {

/// Names the config of one patron, and finds its definition in the game's content and the player's record of it.
class PatronIdentifier : public DataConfigWrapper<PatronConfig> {
public:
    static void Describe(TypeBuilder<PatronIdentifier>& type);

    /// Empty without a config.
    std::string PatronKey() const { return ConfigKey(); }

    /// Kept once found; a patron the player lacks is looked for again on the next read.
    Ref<IPatronSaveData> Data() const;
    /// False also while there is no save to look in.
    bool IsOwned() const;

    /// The player's record of it, or nothing. Throws `InvalidOperationError` while no save is loaded.
    virtual Ref<IPatronSaveData> FetchSaveData() const;
    /// From the game's patron catalog, or nothing.
    virtual Ref<IPatronDefinitionBridge> FetchDefinition() const;

private:
    mutable Ref<IPatronSaveData> _data;
};

/// The definition under `patronKey` in the patron catalog of the game's content, or nothing.
Ref<IPatronDefinitionBridge> FindPatronDefinition(std::string_view patronKey);

} // namespace Quill::FW2
