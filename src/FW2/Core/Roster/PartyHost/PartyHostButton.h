#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

namespace Quill::FW2 {

class PriceIndicator;

/// One party of the party screen, with its price in currency; a tap opens the party's details.
class PartyHostButton final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<PartyHostButton>& type);

    const Ref<IPartyConfig>& Config() const { return _config; }
    Ref<IGameConfig> GameConfig() const;

    /// Shows the first price that is neither vouchers nor an advertisement ticket.
    void Initialize(const Ref<PartyConfig>& config);
    void OnClick(const Ref<UIButtonClickEvent>& e);

private:
    Handle<SceneObject> _detailPrefab;
    Handle<PriceIndicator> _priceIndicator;
    Ref<IPartyConfig> _config;
};

} // namespace Quill::FW2
