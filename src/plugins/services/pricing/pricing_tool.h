#pragma once

#include <functional>

#include "plugins/services/pricing/item.h"

namespace wick::plugins::pricing {

/// Shop items whose prices the server can change: its list when that is new, or else the device's copy of the last
/// one, or else the packed one. Parsing and saving happen on worker threads.
class PricingTool {
public:
    using OnPriceList = std::function<void(const PriceList&)>;

    /// Refreshes the list, and calls back once on the main thread.
    static void Initialize(OnPriceList callback);
    /// The same, but the call is made on a worker thread.
    static void RefreshPricingData(OnPriceList finalCallback);
    /// The result of the last refresh. Any thread.
    static PriceList GetItems();
    /// Has the next refresh download the items again.
    static void ResetPricingData();

    /// From an enciphered item reply. Of items with one name the first is kept.
    static PriceList ParseServerResponse(const MaybeText& reply, const std::string& debugName);
};

}  // namespace wick::plugins::pricing
