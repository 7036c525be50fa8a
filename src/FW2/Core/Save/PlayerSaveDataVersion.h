#pragma once

#include "Engine/Core/Ref.h"
#include "FW2/Core/Save/Fwd.h"

#include <cstdint>

namespace Quill::FW2 {

/// A save from the cloud, with the version number that travels with it.
class PlayerSaveDataVersion final : public virtual Object {
public:
    const Ref<IPlayerSaveData>& PlayerSaveData() const { return _playerSaveData; }
    void SetPlayerSaveData(const Ref<IPlayerSaveData>& data) { _playerSaveData = data; }
    std::uint32_t DataVersion() const { return _dataVersion; }
    void SetDataVersion(std::uint32_t version) { _dataVersion = version; }

private:
    Ref<IPlayerSaveData> _playerSaveData;
    std::uint32_t _dataVersion = 0;
};

} // namespace Quill::FW2
