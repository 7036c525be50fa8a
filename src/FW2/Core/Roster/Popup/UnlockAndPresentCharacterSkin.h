#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::FW2 {

/// Gives the player one skin of a patron or a worker, named in the scene, and celebrates it in the character sequence.
///
/// The skin is granted in memory only; whoever owns the flow saves.
class UnlockAndPresentCharacterSkin final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<UnlockAndPresentCharacterSkin>& type);

    /// Nothing happens for a skin the character does not have, or a character the player does not own.
    void UnlockSkin();

private:
    std::string _characterKey;
    std::string _skinKey;
};

} // namespace Quill::FW2
