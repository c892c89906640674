#pragma once
// JSON helpers shared by the saved records: shared records are saved as plain objects (null when absent).
#include <memory>

#include <nlohmann/json.hpp>

namespace nlohmann {

template <typename T>
struct adl_serializer<std::shared_ptr<T>> {
    static void to_json(json& j, const std::shared_ptr<T>& p) {
        if (p) j = *p;
        else j = nullptr;
    }
    static void from_json(const json& j, std::shared_ptr<T>& p) {
        if (j.is_null()) p = nullptr;
        else p = std::make_shared<T>(j.get<T>());
    }
};

}  // namespace nlohmann
