#pragma once
// The shape shared by the configuration records: a list of columns (JSON key, field name, type, check)
// from which a record is read, printed and reached by field name.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Gen/LoadError.h"
#include "Gen/NumberText.h"
#include "Gen/RowReader.h"
#include "Gen/TableScanner.h"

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

    // Reads the row at the scanner into `record`, as Deserialize would read the same row of the document;
    // false (the record half filled) when the row is anything Deserialize might refuse: a key missing, a value of
    // another kind or out of range, a check failed, or more than the scanner follows. `index` names the row.
    static bool Scan(TableScanner& in, std::string_view file, std::size_t index, R& record) {
        constexpr std::size_t kMaxColumns = 128;
        const auto fields = R::Fields();
        if (fields.size() > kMaxColumns || !in.Open('{')) return false;
        bool seen[kMaxColumns] = {};
        std::size_t next = 0;  // the files list their columns in order, so the next key is most likely this one
        bool first = true, more = true;
        while (true) {
            if (!in.Next('}', first, more)) return false;
            if (!more) break;
            std::string_view key;
            if (!in.Key(key)) return false;
            std::size_t at = next < fields.size() && KeyIs(key, fields[next].Key) ? next : fields.size();
            for (std::size_t i = 0; at == fields.size() && i < fields.size(); ++i)
                if (KeyIs(key, fields[i].Key)) at = i;
            if (at == fields.size()) {
                if (!in.SkipValue()) return false;  // a column the record does not have
                continue;
            }
            const auto& f = fields[at];
            if (!std::visit([&](auto member) { return ScanValue(in, f, record.*member); }, f.Member)) return false;
            seen[at] = true;
            next = at + 1;
        }
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (!seen[i]) return false;
        if constexpr (requires(const RowReader& reader) { R::CheckRow(record, reader); }) {
            try {
                R::CheckRow(record, RowReader::Detached(file, index));
            } catch (const LoadError&) {
                return false;
            }
        }
        return true;
    }

private:
    static bool KeyIs(std::string_view key, const char* name) {
        for (char c : key)
            if (*name++ != c) return false;
        return *name == '\0';
    }
    static bool ScanValue(TableScanner& in, const FieldInfo<R>& f, int32_t& out) {
        TableScanner::Number n;
        if (!in.ReadNumber(n)) return false;
        auto value = TableScanner::Int32Of(n);
        if (!value || (f.Checked == Check::Slot && (*value < 1 || *value > 6))) return false;
        out = *value;
        return true;
    }
    static bool ScanValue(TableScanner& in, const FieldInfo<R>&, float& out) {
        TableScanner::Number n;
        if (!in.ReadNumber(n)) return false;
        auto value = TableScanner::FloatOf(n);
        if (!value) return false;
        out = *value;
        return true;
    }
    static bool ScanValue(TableScanner& in, const FieldInfo<R>& f, std::string& out) {
        return in.ReadString(out) && TextFits(out, f.Checked);
    }
    static bool ScanValue(TableScanner& in, const FieldInfo<R>& f, std::vector<int32_t>& out) {
        if (!in.Open('[')) return false;
        out.clear();
        bool first = true, more = true;
        while (true) {
            if (!in.Next(']', first, more)) return false;
            if (!more) break;
            TableScanner::Number n;
            if (!in.ReadNumber(n)) return false;
            auto value = TableScanner::Int32Of(n);
            if (!value) return false;
            out.push_back(*value);
        }
        const std::size_t count = out.size();
        if (f.Checked == Check::Pair) return count == 2;
        if (f.Checked == Check::PairOrEmpty) return count == 0 || count == 2;
        if (f.Checked == Check::AtMostOne) return count <= 1;
        return true;
    }

    FieldRef Ref(const FieldInfo<R>& f) const {
        const R& self = static_cast<const R&>(*this);
        return std::visit([&](auto member) -> FieldRef { return &(self.*member); }, f.Member);
    }
    static void Read(const RowReader& in, const FieldInfo<R>& f, int32_t& out) { out = in.Int(f.Key, f.Checked); }
    static void Read(const RowReader& in, const FieldInfo<R>& f, float& out) { out = in.Float(f.Key); }
    // Not inlined: only texts the scanner does not take come here, and inlined into rows without text columns
    // GCC 12 gives a false -Warray-bounds.
    [[gnu::noinline]] static void Read(const RowReader& in, const FieldInfo<R>& f, std::string& out) {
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
