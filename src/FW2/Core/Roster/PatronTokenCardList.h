#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::FW2 {

class PatronCardCellContainer;

/// A card under its object for every acquired patron who can still take tokens, in the catalog's order, made when it
/// is first enabled.
class PatronTokenCardList final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PatronTokenCardList>& type);

    const std::vector<Handle<PatronCardCellContainer>>& Cards() const { return _cards; }

private:
    void OnAwake() override;

    Handle<SceneObject> _cardTemplate;
    std::vector<Handle<PatronCardCellContainer>> _cards;
};

} // namespace Quill::FW2
