#pragma once

#include <map>
#include <memory>

#include "engine/base/record.h"
#include "plugins/util/text.h"

namespace wick::plugins::pricing {

/// One entry of the price list. Its flags are texts, of which "y" means yes.
struct Item {
    static constexpr int kSlots = 11;

    bool IsOnSale() const { return IsYes(OnSale); }
    bool IsNewItem() const { return IsYes(newItem); }
    bool IsHotSelling() const { return IsYes(HotSelling); }
    bool IsOnDiscount() const { return IsYes(IsDiscounted); }
    void SetIsOnDiscount(bool value) { IsDiscounted = value ? "y" : "n"; }
    std::string Discount() const { return DiscountValue.value_or(""); }

    /// The slots are 1 to 11. One that is absent reads as 0 or ""; without its map it cannot be set.
    int PriceAt(int slot) const;
    void SetPriceAt(int slot, int value);
    std::string CurrencyAt(int slot) const;
    void SetCurrencyAt(int slot, const std::string& value);

    /// As the device's file holds it: the fields, then their readable forms.
    JsonValue ToStoredJson() const;

    std::int64_t ItemId = 0;
    MaybeText Category, Extra_1, Extra_2, Extra_3, Extra_4, Extra_5, Extra_6, Extra_7, Extra_8, Extra_9, Extra_10;
    MaybeText newItem, HotSelling, ItemName, OnSale, IsDiscounted, DiscountValue;
    std::optional<std::map<std::string, std::string>> Currency;
    std::optional<std::map<std::string, int>> Price;
    int Order = 0, Quantity = 0;

    RECORD_FIELDS(ItemId, Category, Extra_1, Extra_2, Extra_3, Extra_4, Extra_5, Extra_6, Extra_7, Extra_8, Extra_9,
                  Extra_10, newItem, HotSelling, ItemName, OnSale, IsDiscounted, DiscountValue, Currency, Price, Order,
                  Quantity)

private:
    static bool IsYes(const MaybeText& flag) { return flag && EqualsIgnoreCase(*flag, "y"); }
};

/// The items by name, in the server's order.
struct ItemCollection {
    /// Looks in the list that the pricing tool holds now.
    static std::optional<Item> GetItem(const std::string& itemName);

    OrderedMap<Item> items;
};

/// Never changed once made, so threads may share it. Null when there is no list.
using PriceList = std::shared_ptr<const ItemCollection>;

}  // namespace wick::plugins::pricing
