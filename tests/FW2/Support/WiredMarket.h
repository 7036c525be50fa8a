#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Fwd.h"

#include <string>

namespace Quill::FW2 {
class StoreListingPurchaseController;
class StoreListingPurchaseDistributor;
} // namespace Quill::FW2

namespace Quill::Testing {

using namespace FW2;

/// The market as content wires it: a purchase controller whose purchases, and the pending purchases it processes, go to
/// a distributor beside it on an object of their own. What the player would be told of a purchase is noted as letters:
/// "P" purchased, "D" waiting for approval, "X" failed.
class WiredMarket {
public:
    WiredMarket();
    ~WiredMarket();
    WiredMarket(const WiredMarket&) = delete;
    WiredMarket& operator=(const WiredMarket&) = delete;

    StoreListingPurchaseController& Controller() const { return *_controller; }

    /// The letters of what the market has told since it was made or since the last `ClearTold`.
    const std::string& Told() const { return _told; }
    void ClearTold() { _told.clear(); }
    bool WasDeferred() const { return _told.find('D') != std::string::npos; }

private:
    Handle<StoreListingPurchaseController> _controller;
    Handle<StoreListingPurchaseDistributor> _distributor;
    Subscriptions _subscriptions;
    std::string _told;
};

} // namespace Quill::Testing
