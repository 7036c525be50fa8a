#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::FW2 {

/// What a bundle holds, one row for each of gems, coins, mana, chests and its patron, each with what a purchase grants
/// of it; rows of kinds it lacks are hidden. The patron's row names her beside her portrait.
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
    void SetPatron(const Ref<PatronConfig>& patron);

private:
    /// Writes the row's label and shows the row; a row without a label keeps its text.
    static void SetRow(const Handle<SceneObject>& parent, const std::string& quantity);
    static void SetRowText(const Handle<SceneObject>& parent, const std::string& quantity);
    Task<> ShowPortrait(AssetReference portrait, int request);

    Handle<SceneObject> _gemsParent;
    Handle<SceneObject> _coinsParent;
    Handle<SceneObject> _manaParent;
    Handle<SceneObject> _chestsParent;
    Handle<SceneObject> _patronParent;
    /// Where the patron's portrait goes, in her row.
    Handle<SceneObject> _patronPortraitRoot;
    Handle<SceneObject> _patronPortrait;
    /// Counts the portraits asked for, so that one that loads after a newer one was asked for is dropped.
    int _portraitRequest = 0;
};

} // namespace Quill::FW2
