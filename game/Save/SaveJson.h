#pragma once
// JSON of the saved records. Writing is plain; reading is checked: a number is taken only when it fits its
// field (no wrapping, no fraction in a count), and a value that does not fit is left out with a note naming
// it, so one bad entry costs that entry only. Shared records are saved as objects (null when absent).
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/Json.h"

namespace save_json {

// A value that does not fit its field.
class Misfit : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The repair notes of one load, bounded however many entries were repaired: the first PerKind notes of
// each kind in order, then one line per kind with the count of the rest. A note's kind is its text with
// numbers, quoted texts and bracketed keys set aside ("JingShiInsts[#]: empty entry; entry dropped").
class NoteLog {
public:
    static constexpr size_t PerKind = 5;
    static constexpr size_t MaxKinds = 64;  // notes of further kinds are only counted

    void Add(std::string note);
    // The kept notes, then the count lines.
    std::vector<std::string> Lines() const;
    bool Empty() const { return _total == 0; }
    // Every note added, kept or counted.
    size_t Count() const { return _total; }
    static std::string KindOf(const std::string& note);

private:
    struct Kind {
        std::string Text;
        size_t Count = 0;
    };
    std::vector<std::string> _kept;
    std::vector<Kind> _kinds;  // in the order first met
    std::map<std::string, size_t> _kindIndex;
    size_t _otherKinds = 0;  // notes of kinds beyond MaxKinds
    size_t _total = 0;
};

// Collects the repair notes of one read (the record loader logs them); without one they are logged at once.
class NoteSink {
public:
    NoteSink();
    ~NoteSink();
    NoteSink(const NoteSink&) = delete;
    NoteSink& operator=(const NoteSink&) = delete;
    NoteLog Notes;
};

// Adds "<current path>: <text>" to the active sink.
void Note(const std::string& text);
// The path of the value being read, e.g. "EquipInsts[2].Level".
std::string CurrentPath();

// Names the part of the path being read while it lives.
class PathPart {
public:
    explicit PathPart(std::string part);
    ~PathPart();
    PathPart(const PathPart&) = delete;
    PathPart& operator=(const PathPart&) = delete;
};

std::string KindOf(const nlohmann::json& j);

template <typename T>
void Read(const nlohmann::json& j, T& value);

namespace detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V>
struct IsMap<std::map<K, V>> : std::true_type {};
template <typename T>
struct IsShared : std::false_type {};
template <typename T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsArray : std::false_type {};
template <typename T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <typename I>
I ReadInteger(const nlohmann::json& j) {
    using Lim = std::numeric_limits<I>;
    if (j.is_number_integer() && !j.is_number_unsigned()) {
        const int64_t v = j.get<int64_t>();
        if (v < static_cast<int64_t>(Lim::min()) ||
            (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(Lim::max())))
            throw Misfit(std::to_string(v) + " is out of range");
        return static_cast<I>(v);
    }
    if (j.is_number_unsigned()) {
        const uint64_t v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(Lim::max())) throw Misfit(std::to_string(v) + " is out of range");
        return static_cast<I>(v);
    }
    if (j.is_number_float()) {
        const double v = j.get<double>();
        if (!std::isfinite(v) || std::trunc(v) != v) throw Misfit(j.dump() + " is not a whole number");
        // Both bounds are exact in double: [min, max + 1).
        if (v < static_cast<double>(Lim::min()) || v >= static_cast<double>(Lim::max()) + 1.0)
            throw Misfit(j.dump() + " is out of range");
        return static_cast<I>(v);
    }
    throw Misfit(KindOf(j) + " where a whole number belongs");
}

template <typename K>
K ReadKey(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else {
        nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_number()) throw Misfit("key \"" + text + "\" is not a number");
        K key{};
        Read(parsed, key);
        return key;
    }
}

// A list entry that reads as nothing (a null record) does not fit a list.
template <typename T>
bool IsEmptyEntry(const T& value) {
    if constexpr (IsShared<T>::value)
        return value == nullptr;
    else
        return false;
}

}  // namespace detail

template <typename T>
void Read(const nlohmann::json& j, T& value) {
    using namespace detail;
    if (eng::Json::IsOutOfRange(j)) throw Misfit("a number beyond the range of a double");
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) throw Misfit(KindOf(j) + " where true or false belongs");
        value = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(j));
    } else if constexpr (std::is_integral_v<T>) {
        value = ReadInteger<T>(j);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) throw Misfit(KindOf(j) + " where a number belongs");
        const double v = j.get<double>();
        if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
            throw Misfit(j.dump() + " is out of range");
        value = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) throw Misfit(KindOf(j) + " where a text belongs");
        value = j.get<std::string>();
    } else if constexpr (IsArray<T>::value) {
        if (!j.is_array() || j.size() != std::tuple_size_v<T>)
            throw Misfit(KindOf(j) + " where " + std::to_string(std::tuple_size_v<T>) + " numbers belong");
        T out{};
        for (size_t i = 0; i < out.size(); ++i) Read(j[i], out[i]);
        value = out;
    } else if constexpr (IsShared<T>::value) {
        if (j.is_null()) {
            value = nullptr;
            return;
        }
        auto p = std::make_shared<typename T::element_type>();
        Read(j, *p);
        value = std::move(p);
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) throw Misfit(KindOf(j) + " where a list belongs");
        T out;
        for (size_t i = 0; i < j.size(); ++i) {
            std::string index(1, '[');
            index += std::to_string(i);
            index += ']';
            PathPart part(std::move(index));
            typename T::value_type item{};
            try {
                Read(j[i], item);
            } catch (const Misfit& m) {
                Note(std::string(m.what()) + "; entry dropped");
                continue;
            }
            if (IsEmptyEntry(item)) {
                Note("empty entry; entry dropped");
                continue;
            }
            out.push_back(std::move(item));
        }
        value = std::move(out);
    } else if constexpr (IsMap<T>::value) {
        using K = typename T::key_type;
        T out;
        auto put = [&](K key, const nlohmann::json& v, const std::string& name) {
            PathPart part("[" + name + "]");
            typename T::mapped_type item{};
            try {
                Read(v, item);
            } catch (const Misfit& m) {
                Note(std::string(m.what()) + "; entry dropped");
                return;
            }
            if (IsEmptyEntry(item)) {
                Note("empty entry; entry dropped");
                return;
            }
            if (!out.emplace(std::move(key), std::move(item)).second) Note("second entry of one key; dropped");
        };
        if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                try {
                    put(ReadKey<K>(it.key()), it.value(), it.key());
                } catch (const Misfit& m) {
                    PathPart part("[" + it.key() + "]");
                    Note(std::string(m.what()) + "; entry dropped");
                }
            }
        } else if (j.is_array()) {
            // Maps whose keys are not texts are written as [key, value] pairs.
            for (size_t i = 0; i < j.size(); ++i) {
                K key{};
                try {
                    if (!j[i].is_array() || j[i].size() != 2)
                        throw Misfit(KindOf(j[i]) + " where a key and value belong");
                    Read(j[i][0], key);
                } catch (const Misfit& m) {
                    std::string index(1, '[');
                    index += std::to_string(i);
                    index += ']';
                    PathPart part(std::move(index));
                    Note(std::string(m.what()) + "; entry dropped");
                    continue;
                }
                put(std::move(key), j[i][1], j[i][0].dump());
            }
        } else {
            throw Misfit(KindOf(j) + " where a map belongs");
        }
        value = std::move(out);
    } else {
        if (!j.is_object()) throw Misfit(KindOf(j) + " where a record belongs");
        SaveRead(j, value);  // the record's own fields, found by argument-dependent lookup
    }
}

// One field of a record: missing keeps the value; a value that does not fit keeps it too, with a note.
template <typename T>
void Field(const nlohmann::json& j, const char* name, T& value) {
    auto it = j.find(name);
    if (it == j.end()) return;
    PathPart part(name);
    try {
        T read = value;
        Read(*it, read);
        value = std::move(read);
    } catch (const Misfit& m) {
        Note(std::string(m.what()) + "; left at its default");
    }
}

// ---- writing ----

// The JSON text of a saved record, written straight from its fields (no document built): the text the
// document of the same record would dump, byte for byte (keys in sorted order, numbers and escapes as the JSON
// library writes them), so the loader reads it as it always has.
class Writer {
public:
    void Null() { _out += "null"; }
    void Bool(bool value) { _out += value ? "true" : "false"; }
    void Signed(int64_t value);
    void Unsigned(uint64_t value);
    // Not finite: null, as the document writes it.
    void Double(double value);
    void String(std::string_view text);
    // A key and its colon.
    void Key(std::string_view key) {
        String(key);
        _out += ':';
    }
    void Put(char c) { _out += c; }
    std::string Take() { return std::move(_out); }

private:
    std::string _out;
};

// One saved field: its key and how to write it from the record (`self` points at the record it was made for).
struct FieldWriter {
    const char* Name;
    void (*Write)(Writer& w, const void* self);
};
using FieldTable = std::vector<FieldWriter>;

// The fields in the order the document keeps its keys.
FieldTable SortedFields(FieldTable fields);
void WriteFields(Writer& w, const void* self, const FieldTable& fields);

template <typename T>
void Write(Writer& w, const T& value) {
    using namespace detail;
    if constexpr (std::is_same_v<T, bool>) {
        w.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        Write(w, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>)
            w.Signed(value);
        else
            w.Unsigned(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        w.Double(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.String(value);
    } else if constexpr (IsShared<T>::value) {
        if (value)
            Write(w, *value);
        else
            w.Null();
    } else if constexpr (IsArray<T>::value || IsVector<T>::value) {
        w.Put('[');
        bool first = true;
        for (const auto& item : value) {
            if (!first) w.Put(',');
            first = false;
            Write(w, static_cast<const typename T::value_type&>(item));
        }
        w.Put(']');
    } else if constexpr (IsMap<T>::value) {
        // Text keys make an object; other keys [key, value] pairs, as the document has them.
        constexpr bool textKeys = std::is_same_v<typename T::key_type, std::string>;
        w.Put(textKeys ? '{' : '[');
        bool first = true;
        for (const auto& [key, item] : value) {
            if (!first) w.Put(',');
            first = false;
            if constexpr (textKeys) {
                w.Key(key);
                Write(w, item);
            } else {
                w.Put('[');
                Write(w, key);
                w.Put(',');
                Write(w, item);
                w.Put(']');
            }
        }
        w.Put(textKeys ? '}' : ']');
    } else {
        SaveWrite(w, value);  // the record's own fields, found by argument-dependent lookup
    }
}

// The text of a saved record.
template <typename T>
std::string ToText(const T& value) {
    Writer w;
    Write(w, value);
    return w.Take();
}

}  // namespace save_json

#define SAVE_JSON_FIELD_WRITER(v1) \
    {#v1, [](::save_json::Writer& w, const void* self) { ::save_json::Write(w, static_cast<const Obj*>(self)->v1); }},
#define SAVE_JSON_TO_FIELD(v1) nlohmann_json_j[#v1] = nlohmann_json_t.v1;
#define SAVE_JSON_READ_FIELD(v1) ::save_json::Field(nlohmann_json_j, #v1, nlohmann_json_t.v1);

// Writes the named fields of a saved record and reads them back checked (see save_json::Read).
// SaveFields(type, object) lists the fields of `Type` for an object of `Obj` (Type or a class derived from it).
#define SAVE_RECORD_JSON(Type, ...)                                                              \
    inline void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) {          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SAVE_JSON_TO_FIELD, __VA_ARGS__))               \
    }                                                                                            \
    template <class Obj>                                                                         \
    ::save_json::FieldTable SaveFields(const Type*, const Obj*) {                                \
        return {NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SAVE_JSON_FIELD_WRITER, __VA_ARGS__))}; \
    }                                                                                            \
    inline void SaveWrite(::save_json::Writer& w, const Type& t) {                               \
        static const ::save_json::FieldTable fields = ::save_json::SortedFields(                 \
            SaveFields(static_cast<const Type*>(nullptr), static_cast<const Type*>(nullptr)));   \
        ::save_json::WriteFields(w, &t, fields);                                                 \
    }                                                                                            \
    inline void SaveRead(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) {         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SAVE_JSON_READ_FIELD, __VA_ARGS__))             \
    }                                                                                            \
    inline void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) {        \
        ::save_json::Read(nlohmann_json_j, nlohmann_json_t);                                     \
    }

namespace nlohmann {

template <typename T>
struct adl_serializer<std::shared_ptr<T>> {
    static void to_json(json& j, const std::shared_ptr<T>& p) {
        if (p)
            j = *p;
        else
            j = nullptr;
    }
    static void from_json(const json& j, std::shared_ptr<T>& p) { ::save_json::Read(j, p); }
};

}  // namespace nlohmann
