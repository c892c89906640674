/*
 * Rows of the sample item table are built in two passes. Deserialize fills the columns from JSON
 * and leaves UpgradeToItemId_Ref null; ResolveRef then looks the id up in TbItem, so it has to run
 * after that table holds its rows. The exchange columns are nested objects that share one reader
 * and one printer.
 */
#include "Gen/Item.h"

#include "Gen/Tables.h"

namespace cfg {

item::ItemExchange item::ItemExchange::Deserialize(const RowReader& in) {
    in.RequireObject();
    ItemExchange e;
    e.Id = in.Int("id");
    e.Num = in.Int("num");
    return e;
}

std::string item::ItemExchange::ToString() const {
    return "{ id:" + std::to_string(Id) + ",num:" + std::to_string(Num) + ",}";
}

Item Item::Deserialize(const RowReader& in) {
    in.RequireObject();
    Item row;
    row.Id = in.Int("id");
    row.Name = in.String("name");
    row.Desc = in.String("desc");
    row.Price = in.Int("price");
    row.UpgradeToItemId = in.Int("upgrade_to_item_id");
    // The only column read as optional; a row without a value prints nothing after "expireTime:".
    row.ExpireTime = in.OptionalInt64("expire_time");
    row.BatchUseable = in.Bool("batch_useable");
    row.ExchangeStream = item::ItemExchange::Deserialize(in.Object("exchange_stream"));
    auto list = in.Objects("exchange_list");
    row.ExchangeList.reserve(list.size());
    for (const auto& element : list) row.ExchangeList.push_back(item::ItemExchange::Deserialize(element));
    row.ExchangeColumn = item::ItemExchange::Deserialize(in.Object("exchange_column"));
    return row;
}

// The row does not own the target: the pointer comes from TbItem, and copying an Item copies it
// unchanged.
void Item::ResolveRef(const Tables& tables) { UpgradeToItemId_Ref = tables.TbItem().GetOrDefault(UpgradeToItemId); }

std::string Item::ToString() const {
    std::string list = "[";
    for (size_t i = 0; i < ExchangeList.size(); ++i) {
        // The comma goes before each element except the first, so an empty list prints "[]".
        if (i) list += ',';
        list += ExchangeList[i].ToString();
    }
    list += "]";
    return "{ id:" + std::to_string(Id) + ",name:" + Name + ",desc:" + Desc + ",price:" + std::to_string(Price) +
           ",upgradeToItemId:" + std::to_string(UpgradeToItemId) +
           ",expireTime:" + (ExpireTime ? std::to_string(*ExpireTime) : std::string()) +
           ",batchUseable:" + (BatchUseable ? "true" : "false") + ",exchangeStream:" + ExchangeStream.ToString() +
           ",exchangeList:" + list + ",exchangeColumn:" + ExchangeColumn.ToString() + ",}";
}

}  // namespace cfg
