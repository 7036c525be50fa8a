#pragma once

#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Shop/Market/MarketCells.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellContainer.h"

namespace Quill::FW2 {

/// Shows one listing cell of the market and turns its buy click into a purchase request. The click stays held, and
/// the cell locked, until the purchase handler resolves it; meanwhile further clicks on the cell are ignored.
///
/// The list pools containers by what their listings sell, so one container shows many listings in its life: it
/// always hands on the listing of the cell it holds now.
class MarketListingCellContainer final : public UICellContainer, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<MarketListingCellContainer>& type);

    Handle<IUICell> Cell() const override { return _cell; }
    /// Only a market listing cell, or none.
    void SetCell(const Handle<IUICell>& cell) override;
    void SetCell(const Handle<MarketListingCell>& cell);
    Ref<MarketListingCellData> Data() const { return _cell ? _cell->Data() : nullptr; }
    bool HoldsPurchaseClick() const { return static_cast<bool>(_unresolvedPurchaseEvent); }

    void OnShow() override;
    void OnHide() override;
    void PrepareForCache() override { SetCell(Handle<MarketListingCell>()); }
    void RefreshView();

    void OnTryPurchaseListing(const Ref<UIButtonClickEvent>& clickEvent);
    /// One frame later, resolves the held click and runs the callback. Without a held click nothing happens.
    void ResolveStoreListingPurchase(const Action<>& callbackOnResolve);

private:
    Handle<MarketListingCell> _cell;
    Event<Ref<IStoreListingDefinition>> _setContainerView;
    Event<Handle<StoreListingPurchaseController>> _setPurchaseController;
    Ref<UIButtonClickEvent> _unresolvedPurchaseEvent;
};

/// Shows one shelf of the market. It is always pooled under "market_section_cell".
class MarketSectionCellContainer final : public UICellContainer, public virtual IUIResolver {
public:
    static constexpr const char* ReuseIdentifierText = "market_section_cell";

    static void Describe(TypeBuilder<MarketSectionCellContainer>& type);

    bool IsReusable() const override { return true; }
    void SetIsReusable(bool /*isReusable*/) override {}
    std::string ReuseIdentifier() const override { return ReuseIdentifierText; }
    void SetReuseIdentifier(const std::string& reuseIdentifier) override;

    Handle<IUICell> Cell() const override { return _cell; }
    void SetCell(const Handle<IUICell>& cell) override;
    void SetCell(const Handle<MarketSectionCell>& cell) { _cell = cell; }

    void OnShow() override;
    void OnHide() override;
    // A shelf has nothing to refresh and no click of its own.
    void RefreshState() {}
    void OnClick(const Ref<UIButtonClickEvent>& /*click*/) {}
    void ResolveAfterOneFrame(const Ref<UIButtonClickEvent>& click);

private:
    Handle<MarketSectionCell> _cell;
};

} // namespace Quill::FW2
