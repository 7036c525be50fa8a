#pragma once

#include "Engine/Scene/Component.h"
#include "FW2/Core/Data/Constants.h"
#include "FW2/Fwd.h"

#include <vector>

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

struct PartyDrawInfo;

/// A panel for tuning parties: the luck and the odds of one draw.
class PartyHostDrawDebug final : public Component {
public:
    /// The text that shows the chance of one rarity.
    struct RarityTextReference {
        static void Describe(TypeBuilder<RarityTextReference>& type);

        Constants::PatronRarity Rarity = Constants::PatronRarity::Common;
        Handle<Engine::Text> Text;
    };

    static void Describe(TypeBuilder<PartyHostDrawDebug>& type);

    void ToggleDebugWindow();
    void SetDrawInfo(const PartyDrawInfo& drawInfo);

private:
    Handle<Engine::Text> _luckFactorText;
    Handle<Engine::Text> _tokenText;
    std::vector<RarityTextReference> _rarityTexts;
};

} // namespace Quill::FW2
