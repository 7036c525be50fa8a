#pragma once

#include "FW2/Core/Hub/LevelList/Grid/VenueLevelCell.h"
#include "FW2/Core/Hub/LevelList/VenueLevelContainerBase.h"

#include <string>

namespace Quill::FW2 {

/// The container of the endless-mode cell, with the rays that mark it selected.
class VenueLevelEndlessCellContainer final : public VenueLevelContainerBase {
public:
    static void Describe(TypeBuilder<VenueLevelEndlessCellContainer>& type);

    Handle<IUICell> Cell() const override { return _cell; }
    /// Takes only an endless cell; anything else, null included, is ignored.
    void SetCell(const Handle<IUICell>& cell) override;
    void SetVenueLevelEndlessCell(const Handle<VenueLevelEndlessCell>& cell);
    std::string ReuseIdentifier() const override { return VenueLevelEndlessCell::ReuseIdentifier; }
    void SetReuseIdentifier(const std::string& reuseIdentifier) override;
    void PrepareForReuse() override {}
    void OnClick(const Ref<UIButtonClickEvent>& /*clickEvent*/) {}
    void SetRaysActive(bool active);

private:
    Handle<SceneObject> _selectedRays;
    Handle<VenueLevelEndlessCell> _cell;
};

} // namespace Quill::FW2
