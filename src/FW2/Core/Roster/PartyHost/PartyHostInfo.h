#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string_view>

namespace Quill::Engine {
class LocalizedText;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// The odds page of a party's details: its draws, and the chance of tokens and of each rarity for a player who knows
/// none of its patrons and has no luck yet.
class PartyHostInfo final : public BaseBehaviour {
public:
    static constexpr std::string_view PATRON_NUMBER_ARGUMENT = "PATRON_NUMBER";
    static constexpr std::string_view KNOWN_PATRON_TOKEN_ARGUMENT = "KNOWN_PATRON_TOKEN_PERCENT";

    static void Describe(TypeBuilder<PartyHostInfo>& type);

    /// A variable that the text holds with another kind of value is an error of the content, and stops the page.
    void Initialize(const Ref<IPartyProbabilityConfig>& config);

private:
    Handle<LocalizedText> _patronCountParagraph;
    Handle<LocalizedText> _probabilityParagraph;
};

} // namespace Quill::FW2
