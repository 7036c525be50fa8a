#pragma once

#include "FW2/Core/Widgets/Settings/DropdownUtility.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quill::FW2 {

/// A patron of the previous version and the skins a player could own for it: the names that the migration map is
/// written in.
class LegacyPatronConfig final {
public:
    LegacyPatronConfig(std::string patronKey, std::vector<std::string> skinKeys)
        : _patronKey(std::move(patronKey)), _skinKeys(std::move(skinKeys)) {}

    const std::string& PatronKey() const { return _patronKey; }
    const std::vector<std::string>& SkinKeys() const { return _skinKeys; }

private:
    std::string _patronKey;
    std::vector<std::string> _skinKeys;
};

/// Every patron of the previous version. Only authoring reads it: a running migration goes by the save and the map.
class LegacyPatronConfigs final {
public:
    static const LegacyPatronConfig Aeon;
    static const LegacyPatronConfig Alfr;
    static const LegacyPatronConfig Ambe;
    static const LegacyPatronConfig Bart;
    static const LegacyPatronConfig Boar;
    static const LegacyPatronConfig Cade;
    static const LegacyPatronConfig Clau;
    static const LegacyPatronConfig Cubb;
    static const LegacyPatronConfig Curt;
    static const LegacyPatronConfig Dais;
    static const LegacyPatronConfig Dawn;
    static const LegacyPatronConfig Dory;
    static const LegacyPatronConfig Dusk;
    static const LegacyPatronConfig Fior;
    static const LegacyPatronConfig Frit;
    static const LegacyPatronConfig Gard;
    static const LegacyPatronConfig Gill;
    static const LegacyPatronConfig Glar;
    static const LegacyPatronConfig Good;
    static const LegacyPatronConfig Grof;
    static const LegacyPatronConfig Haku;
    static const LegacyPatronConfig Hobb;
    static const LegacyPatronConfig Kave;
    static const LegacyPatronConfig Koji;
    static const LegacyPatronConfig Krem;
    static const LegacyPatronConfig Kust;
    static const LegacyPatronConfig Lina;
    static const LegacyPatronConfig Lisb;
    static const LegacyPatronConfig Luci;
    static const LegacyPatronConfig Lynn;
    static const LegacyPatronConfig Masa;
    static const LegacyPatronConfig Milo;
    static const LegacyPatronConfig Mina;
    static const LegacyPatronConfig Moss;
    static const LegacyPatronConfig Nobu;
    static const LegacyPatronConfig Octa;
    static const LegacyPatronConfig Olga;
    static const LegacyPatronConfig Othe;
    static const LegacyPatronConfig Poe;
    static const LegacyPatronConfig Poll;
    static const LegacyPatronConfig Raij;
    static const LegacyPatronConfig Regg;
    static const LegacyPatronConfig Roog;
    static const LegacyPatronConfig Sylv;
    static const LegacyPatronConfig Tamm;
    static const LegacyPatronConfig Tess;
    static const LegacyPatronConfig Viol;
    static const LegacyPatronConfig Zuri;

    /// Sorted by key.
    static const std::vector<const LegacyPatronConfig*>& GetAll();
    static DropdownList<std::string> GetPatronKeysDropdownList();
    /// Empty for a key that names no patron; keys are matched exactly.
    static DropdownList<std::string> GetPatronSkinKeysDropdownList(const std::string& patronKey);
};

} // namespace Quill::FW2
