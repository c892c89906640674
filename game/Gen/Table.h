#pragma once
// The two table shapes: keyed (a list in file order plus a map by the record's first field) and list only.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Gen/LoadError.h"
#include "Gen/RowReader.h"
#include "Gen/TableScanner.h"

namespace cfg {

class Tables;

// One table file as read, not parsed.
struct TableText {
    std::string Text;
};

namespace detail {

// The JSON key that names a row in load errors: the record's first column.
template <class R>
const char* IdKeyOf() {
    if constexpr (requires { R::IdKey; }) {
        return R::IdKey;
    } else {
        return R::Fields()[0].Key;
    }
}

// Reads every row of a table's document into `rows` (capacity fixed first, so row addresses never move).
template <class R>
void ReadRows(const nlohmann::json& root, std::string_view file, std::vector<R>& rows) {
    const std::size_t count = RowReader::RowCount(root, file);
    rows.reserve(count);
    const char* idKey = IdKeyOf<R>();
    for (std::size_t i = 0; i < count; ++i) {
        rows.push_back(R::Deserialize(RowReader::At(file, root, i, idKey)));
    }
}

// Reads every row of a table's text straight into `rows`; false, with `rows` left part filled, when the text is
// anything the scanner does not take (see TableScanner) or the record type has no scan.
template <class R>
bool ScanRows(std::string_view text, std::string_view file, std::vector<R>& rows) {
    if constexpr (requires(TableScanner & in, R & row) { R::Scan(in, std::string_view{}, std::size_t{}, row); }) {
        if (!TableScanner::Takes(text)) return false;
        TableScanner in(text);
        if (!in.Open('[')) return false;
        bool first = true, more = true;
        while (true) {
            if (!in.Next(']', first, more)) return false;
            if (!more) break;
            rows.emplace_back();
            if (!R::Scan(in, file, rows.size() - 1, rows.back())) return false;
        }
        return in.AtEnd();
    } else {
        return false;
    }
}

// The document of a table's text; throws LoadError "<file>: malformed JSON: <what>" when it is not one.
nlohmann::json ParseTable(std::string_view file, std::string_view text);
// Calls `read` with the document of a table's text (ParseTable).
void WithDocument(std::string_view file, std::string_view text, const std::function<void(const nlohmann::json&)>& read);

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return "\"" + key + "\"";
    } else {
        return std::to_string(key);
    }
}

}  // namespace detail

// A table whose rows are found by the field `Key` of record type R.
template <class R, auto Key>
class KeyedTable {
public:
    using Record = R;
    using KeyType = std::remove_cvref_t<decltype(std::declval<R>().*Key)>;

    KeyedTable(const nlohmann::json& root, std::string_view file) : _file(file) { FromDocument(root); }
    // The rows scanned from the text; any text the scanner does not take, or a key given twice, is read through
    // its document instead, so the refusal is the document's.
    KeyedTable(const TableText& text, std::string_view file) : _file(file) {
        if (detail::ScanRows(text.Text, file, _dataList) && IndexRows()) return;
        _dataList.clear();
        _dataMap.clear();
        detail::WithDocument(file, text.Text, [this](const nlohmann::json& root) { FromDocument(root); });
    }
    KeyedTable(const KeyedTable&) = delete;
    KeyedTable& operator=(const KeyedTable&) = delete;

    // Rows in file order.
    const std::vector<R>& DataList() const { return _dataList; }
    // Rows by key.
    const std::unordered_map<KeyType, const R*>& DataMap() const { return _dataMap; }

    // The row with that key, or null.
    const R* GetOrDefault(const KeyType& key) const {
        auto it = _dataMap.find(key);
        return it == _dataMap.end() ? nullptr : it->second;
    }
    // The row with that key; throws KeyNotFound when there is none.
    const R& Get(const KeyType& key) const {
        const R* row = GetOrDefault(key);
        if (!row) throw KeyNotFound(_file + ": no row with key " + detail::KeyText(key));
        return *row;
    }
    const R& operator[](const KeyType& key) const { return Get(key); }
    bool ContainsKey(const KeyType& key) const { return _dataMap.contains(key); }

    void ResolveRef(const Tables& tables) {
        for (auto& row : _dataList) row.ResolveRef(tables);
    }

private:
    // False at the first key given twice.
    bool IndexRows() {
        _dataMap.reserve(_dataList.size());
        for (const R& row : _dataList)
            if (!_dataMap.emplace(row.*Key, &row).second) return false;
        return true;
    }
    void FromDocument(const nlohmann::json& root) {
        detail::ReadRows(root, _file, _dataList);
        _dataMap.reserve(_dataList.size());
        for (std::size_t i = 0; i < _dataList.size(); ++i) {
            const R& row = _dataList[i];
            auto [it, added] = _dataMap.emplace(row.*Key, &row);
            if (!added) {
                std::size_t first = static_cast<std::size_t>(it->second - _dataList.data());
                RowReader where = RowReader::At(_file, root, i, detail::IdKeyOf<R>());
                throw LoadError(where.Where() + ": duplicate key " + detail::KeyText(row.*Key) + " (first at row " +
                                std::to_string(first) + ")");
            }
        }
    }

    std::string _file;
    std::vector<R> _dataList;
    std::unordered_map<KeyType, const R*> _dataMap;
};

// A table read only by scanning its rows; rows with equal ids all stay, in file order.
template <class R>
class ListTable {
public:
    using Record = R;

    ListTable(const nlohmann::json& root, std::string_view file) { detail::ReadRows(root, file, _dataList); }
    // As KeyedTable's.
    ListTable(const TableText& text, std::string_view file) {
        if (detail::ScanRows(text.Text, file, _dataList)) return;
        _dataList.clear();
        detail::WithDocument(file, text.Text,
                             [&](const nlohmann::json& root) { detail::ReadRows(root, file, _dataList); });
    }
    ListTable(const ListTable&) = delete;
    ListTable& operator=(const ListTable&) = delete;

    const std::vector<R>& DataList() const { return _dataList; }

    void ResolveRef(const Tables& tables) {
        for (auto& row : _dataList) row.ResolveRef(tables);
    }

private:
    std::vector<R> _dataList;
};

}  // namespace cfg

// Declares table class `Name` over record R in the current namespace, read from `file`.
#define CFG_KEYED_TABLE(Name, R, KeyField, file)                                    \
    class Name : public ::cfg::KeyedTable<R, &R::KeyField> {                        \
    public:                                                                         \
        static constexpr const char* FileName = file;                               \
        explicit Name(const nlohmann::json& root) : KeyedTable(root, FileName) {}   \
        explicit Name(const ::cfg::TableText& text) : KeyedTable(text, FileName) {} \
    };
#define CFG_LIST_TABLE(Name, R, file)                                              \
    class Name : public ::cfg::ListTable<R> {                                      \
    public:                                                                        \
        static constexpr const char* FileName = file;                              \
        explicit Name(const nlohmann::json& root) : ListTable(root, FileName) {}   \
        explicit Name(const ::cfg::TableText& text) : ListTable(text, FileName) {} \
    };
