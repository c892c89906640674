#pragma once
// The sample item module: loaded and resolved like the game tables, read by nothing else.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Gen/Record.h"
#include "Gen/Table.h"

namespace cfg::item {

enum class EQuality { WHITE = 1, BLUE = 2, PURPLE = 3, RED = 4 };

class ItemExchange final : public Bean {
public:
    int32_t Id = 0;
    int32_t Num = 0;

    static constexpr std::string_view TypeName = "item.ItemExchange";
    static ItemExchange Deserialize(const RowReader& in);
    int32_t GetTypeId() const override { return TypeIdOf(TypeName); }
    std::string ToString() const override;
};

}  // namespace cfg::item

namespace cfg::test {
enum class AccessFlag { WRITE = 1, READ = 2, TRUNCATE = 4, NEW = 8, READ_WRITE = 3 };
}  // namespace cfg::test

namespace cfg {

class Item final : public Bean {
public:
    int32_t Id = 0;
    std::string Name;
    std::string Desc;
    int32_t Price = 0;
    int32_t UpgradeToItemId = 0;
    // The row UpgradeToItemId names, or null when there is none (set by ResolveRef).
    const Item* UpgradeToItemId_Ref = nullptr;
    std::optional<int64_t> ExpireTime;
    bool BatchUseable = false;
    item::ItemExchange ExchangeStream;
    std::vector<item::ItemExchange> ExchangeList;
    item::ItemExchange ExchangeColumn;

    static constexpr std::string_view TypeName = "Item";
    // The key of the first column, used to name rows in load errors.
    static constexpr const char* IdKey = "id";
    static Item Deserialize(const RowReader& in);
    void ResolveRef(const Tables& tables);
    int32_t GetTypeId() const override { return TypeIdOf(TypeName); }
    std::string ToString() const override;
};

}  // namespace cfg

namespace cfg::item {
CFG_KEYED_TABLE(TbItem, ::cfg::Item, Id, "item_tbitem")
}  // namespace cfg::item
