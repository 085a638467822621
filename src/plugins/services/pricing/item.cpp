#include "plugins/services/pricing/item.h"

#include "plugins/services/pricing/pricing_tool.h"

namespace wick::plugins::pricing {
namespace {

std::string PriceKey(int slot) {
    return "Price" + ToText(slot);
}

std::string CurrencyKey(int slot) {
    return "Currency" + ToText(slot);
}

}  // namespace

int Item::PriceAt(int slot) const {
    return Price && Price->contains(PriceKey(slot)) ? Price->at(PriceKey(slot)) : 0;
}

void Item::SetPriceAt(int slot, int value) {
    if (Price) (*Price)[PriceKey(slot)] = value;
}

std::string Item::CurrencyAt(int slot) const {
    return Currency && Currency->contains(CurrencyKey(slot)) ? Currency->at(CurrencyKey(slot)) : "";
}

void Item::SetCurrencyAt(int slot, const std::string& value) {
    if (Currency) (*Currency)[CurrencyKey(slot)] = value;
}

JsonValue Item::ToStoredJson() const {
    JsonValue json = ToJson(*this, Absent::LeaveOut);
    json.Set("IsOnSale", IsOnSale()).Set("IsNewItem", IsNewItem()).Set("IsHotSelling", IsHotSelling());
    json.Set("IsOnDiscount", IsOnDiscount()).Set("Discount", Discount());
    if (ItemName) json.Set("Name", *ItemName);
    for (int slot = 1; slot <= kSlots; ++slot) {
        json.Set(PriceKey(slot), PriceAt(slot)).Set(CurrencyKey(slot), CurrencyAt(slot));
    }
    return json;
}

std::optional<Item> ItemCollection::GetItem(const std::string& itemName) {
    const PriceList list = PricingTool::GetItems();
    if (!list) return std::nullopt;
    const auto found = std::ranges::find(list->items, itemName, &OrderedMap<Item>::value_type::first);
    return found == list->items.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace wick::plugins::pricing
