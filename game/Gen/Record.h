#pragma once
// The shape shared by the configuration records: a list of columns (JSON key, field name, type, check)
// from which a record is read, printed and reached by field name.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Gen/NumberText.h"
#include "Gen/RowReader.h"

namespace cfg {

class Tables;

// The base of every record.
class Bean {
public:
    virtual ~Bean() = default;
    // Fixed identifier of the record class (31·h + c over its schema name).
    virtual int32_t GetTypeId() const = 0;
    // Debug text of the whole row: "{ Id:1,name:5,}".
    virtual std::string ToString() const = 0;
};

// The 31·h + c hash of a schema name, wrapping at 32 bits.
constexpr int32_t TypeIdOf(std::string_view name) {
    uint32_t h = 0;
    for (char c : name) h = 31u * h + static_cast<unsigned char>(c);
    return static_cast<int32_t>(h);
}

// Column types of the game tables.
namespace column {
using Int = int32_t;
using Float = float;
using String = std::string;
using Ints = std::vector<int32_t>;
}  // namespace column

// A read-only view of one field, found by name.
using FieldRef = std::variant<const int32_t*, const float*, const std::string*, const std::vector<int32_t>*>;

template <class R>
struct FieldInfo {
    const char* Key;   // JSON key
    const char* Name;  // field name
    std::variant<int32_t R::*, float R::*, std::string R::*, std::vector<int32_t> R::*> Member;
    Check Checked = Check::None;
};

// Text form of a value: numbers in their shortest form, lists as "[1,2]".
std::string FieldText(const FieldRef& field);
// JSON key in lower camel case ("main_id" gives "mainId", "Id" stays "Id").
std::string LowerCamel(std::string_view key);

// A record whose columns are listed by R::Fields(); R names itself in R::TypeName.
template <class R>
class Record : public Bean {
public:
    int32_t GetTypeId() const override { return TypeIdOf(R::TypeName); }

    std::string ToString() const override {
        std::string text = "{ ";
        for (const auto& f : R::Fields()) {
            text += LowerCamel(f.Key) + ":" + FieldText(Ref(f)) + ",";
        }
        return text + "}";
    }

    // The field called `name` ("Level3MonsterId", "Quality5"); nothing when the record has no such field.
    std::optional<FieldRef> Field(std::string_view name) const {
        for (const auto& f : R::Fields()) {
            if (name == f.Name) return Ref(f);
        }
        return std::nullopt;
    }
    // The field called `name` when it has type T, else null.
    template <class T>
    const T* FieldAs(std::string_view name) const {
        auto field = Field(name);
        if (!field) return nullptr;
        auto* value = std::get_if<const T*>(&*field);
        return value ? *value : nullptr;
    }
    const int32_t* IntField(std::string_view name) const { return FieldAs<int32_t>(name); }
    const float* FloatField(std::string_view name) const { return FieldAs<float>(name); }
    const std::string* StringField(std::string_view name) const { return FieldAs<std::string>(name); }
    // The field called `name` as text, whatever its type; nothing when there is no such field.
    std::optional<std::string> TextField(std::string_view name) const {
        auto field = Field(name);
        if (!field) return std::nullopt;
        return FieldText(*field);
    }

    // References to other tables; the game records have none.
    void ResolveRef(const Tables&) {}

    // Reads every column of R from the row, in declaration order; the first failing key throws.
    static R Deserialize(const RowReader& in) {
        in.RequireObject();
        R record;
        for (const auto& f : R::Fields()) {
            std::visit([&](auto member) { Read(in, f, record.*member); }, f.Member);
        }
        if constexpr (requires { R::CheckRow(record, in); }) R::CheckRow(record, in);
        return record;
    }

private:
    FieldRef Ref(const FieldInfo<R>& f) const {
        const R& self = static_cast<const R&>(*this);
        return std::visit([&](auto member) -> FieldRef { return &(self.*member); }, f.Member);
    }
    static void Read(const RowReader& in, const FieldInfo<R>& f, int32_t& out) { out = in.Int(f.Key, f.Checked); }
    static void Read(const RowReader& in, const FieldInfo<R>& f, float& out) { out = in.Float(f.Key); }
    static void Read(const RowReader& in, const FieldInfo<R>& f, std::string& out) {
        out = in.String(f.Key, f.Checked);
    }
    static void Read(const RowReader& in, const FieldInfo<R>& f, std::vector<int32_t>& out) {
        out = in.Ints(f.Key, f.Checked);
    }
};

}  // namespace cfg

// Helpers for the column lists: F(type, Field, "json_key", check).
#define CFG_DECLARE_FIELD(type, name, key, check) ::cfg::column::type name{};
#define CFG_DESCRIBE_FIELD(type, name, key, check) {key, #name, &Self::name, ::cfg::Check::check},

// Declares the fields of a record and its Fields() list from a column-list macro.
#define CFG_RECORD_BODY(ClassName, COLUMNS)                                                \
public:                                                                                    \
    using Self = ClassName;                                                                \
    static constexpr std::string_view TypeName = #ClassName;                               \
    COLUMNS(CFG_DECLARE_FIELD)                                                             \
    static std::span<const ::cfg::FieldInfo<ClassName>> Fields() {                         \
        static const ::cfg::FieldInfo<ClassName> fields[] = {COLUMNS(CFG_DESCRIBE_FIELD)}; \
        return fields;                                                                     \
    }
