#pragma once

#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::FW2 {

/// What a bundle holds, one row for each of gems, coins, mana and chests; rows of kinds it lacks are hidden.
class MarketListingRewardContainerView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<MarketListingRewardContainerView>& type);

    void SetQuantities(const Ref<IStoreListingDefinition>& definition);
    void SetEmpty();
    void SetGemsQuantity(const std::string& quantity) { SetRow(_gemsParent, quantity); }
    void SetCoinsQuantity(const std::string& quantity) { SetRow(_coinsParent, quantity); }
    void SetManaQuantity(const std::string& quantity) { SetRow(_manaParent, quantity); }
    void SetChestsQuantity(const std::string& quantity) { SetRow(_chestsParent, quantity); }
    void SetGemsQuantity(int quantity);
    void SetCoinsQuantity(int quantity);
    void SetManaQuantity(int quantity);
    void SetChestsQuantity(int quantity);

private:
    /// Writes the row's label and shows the row; a row without a label keeps its text.
    static void SetRow(const Handle<SceneObject>& parent, const std::string& quantity);
    static void SetRowText(const Handle<SceneObject>& parent, const std::string& quantity);

    Handle<SceneObject> _gemsParent;
    Handle<SceneObject> _coinsParent;
    Handle<SceneObject> _manaParent;
    Handle<SceneObject> _chestsParent;
};

} // namespace Quill::FW2
