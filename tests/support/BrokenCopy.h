/*
 * Builds table sets that differ from the shipped data in one file, so that a test can compare the
 * faults reported with the ones it expects. A BrokenCopy case names the file and holds the edit,
 * LoadWith applies that edit while the tables load, and AllFaults joins the results into one
 * searchable text. RowWhere and EraseWhere help to write the edits.
 */
#pragma once
// The shipped tables with one file changed, and the fault texts the data check gives for them.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Gen/DataCheck.h"
#include "Gen/Tables.h"
#include "holdout_paths.h"

namespace brokencopy {

using nlohmann::json;
using Edit = std::function<void(json&)>;

// Parses each file once per process. The returned reference stays valid as the cache grows, since
// std::map does not move its elements.
inline const json& Shipped(const std::string& file) {
    static std::map<std::string, json> cache;
    auto it = cache.find(file);
    if (it == cache.end()) {
        std::ifstream in(std::filesystem::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources" / "GenerateDatas" / "json" /
                         (file + ".json"));
        it = cache.emplace(file, json::parse(in)).first;
    }
    return it->second;
}

// The shipped tables, with one file changed by `edit`.
inline cfg::Tables LoadWith(const std::string& file, const Edit& edit) {
    return cfg::Tables([&](const std::string& name) {
        // Must be a copy: editing the cached document would leak the change into later loads.
        json doc = Shipped(name);
        if (name == file) edit(doc);
        return doc;
    });
}

inline std::string AllFaults(const cfg::Tables& tables) {
    std::string text;
    for (const auto& f : cfg::DataCheck::Run(tables)) text += f.Text() + "\n";
    return text;
}

inline json& RowWhere(json& doc, const char* key, const json& value) {
    for (auto& row : doc) {
        if (row[key] == value) return row;
    }
    // Throwing makes an edit whose row has gone fail loudly instead of changing nothing.
    throw std::runtime_error("no such row in the shipped data");
}

inline void EraseWhere(json& doc, const std::function<bool(const json&)>& pred) {
    // The index stays put after an erase, because the next row moves into that place: erasing row
    // 1 of 3 makes row 2 the new row 1.
    for (std::size_t i = 0; i < doc.size();) {
        if (pred(doc[i]))
            doc.erase(i);
        else
            ++i;
    }
}

struct BrokenCopy {
    const char* Name;
    const char* File;
    Edit Break;
    const char* Expected;  // part of the fault text
};

// GoogleTest finds this by argument-dependent lookup and prints the case by name.
inline void PrintTo(const BrokenCopy& c, std::ostream* os) { *os << c.Name; }

}  // namespace brokencopy
