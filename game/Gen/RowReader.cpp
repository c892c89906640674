/*
 * Turns the members of one JSON row into C++ values, or throws a LoadError that says where the bad
 * value sits. The getters for required members go through Member, which tests presence and JSON
 * kind, and then apply their own range, length or text rule. Object and Objects hand out child
 * readers that point at a nested node but keep the parent's row, so a failure deep inside still
 * names the outer row and the key path. Text rules are split in two: TextFits decides, CheckText
 * words the refusal.
 */
#include "Gen/RowReader.h"

#include <cfloat>
#include <cmath>

#include "Gen/LoadError.h"
#include "Gen/NumberText.h"
#include "engine/io/Json.h"

namespace cfg {
namespace {

using json = nlohmann::json;

const char* KindName(const json& node) {
    switch (node.type()) {
        case json::value_t::null: return "null";
        case json::value_t::object: return "an object";
        case json::value_t::array: return "an array";
        case json::value_t::string: return "a string";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return "a number";
        default: return "nothing";
    }
}

// int32 by truncation toward zero; nothing when out of range.
std::optional<int32_t> ToInt32(const json& node) {
    // is_number_integer is also true for unsigned values, so the unsigned test has to come first;
    // otherwise 18446744073709551615 would be read as int64 -1 and pass.
    if (node.is_number_unsigned()) {
        auto v = node.get<uint64_t>();
        if (v > static_cast<uint64_t>(INT32_MAX)) return std::nullopt;
        return static_cast<int32_t>(v);
    }
    if (node.is_number_integer()) {
        auto v = node.get<int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return static_cast<int32_t>(v);
    }
    double d = std::trunc(node.get<double>());
    // Truncation runs first, so 2147483647.9 becomes 2147483647 and passes, while 2147483648.0
    // gives nothing. The range is written as a negated "inside" test so that a NaN, which fails
    // both comparisons, is refused before the cast.
    if (!(d >= static_cast<double>(INT32_MIN) && d <= static_cast<double>(INT32_MAX))) return std::nullopt;
    return static_cast<int32_t>(d);
}

std::string Quoted(std::string_view text) { return eng::Json::Quote(text, 80); }

bool AllParse(std::string_view text, std::string_view separator, bool percent, bool integer) {
    for (auto piece : NumberText::Split(text, separator)) {
        bool ok = integer   ? NumberText::ParseInt(piece).has_value()
                  : percent ? NumberText::ParsePercentOrNumber(piece).has_value()
                            : NumberText::ParseNumber(piece).has_value();
        if (!ok) return false;
    }
    return true;
}

bool IsQualityStar(std::string_view text) {
    auto parts = NumberText::Split(text, "_");
    return parts.size() == 2 && NumberText::ParseInt(parts[0]) && NumberText::ParseInt(parts[1]);
}

}  // namespace

// For a whole row `_top` and `_row` are the same node and the prefix is empty; they part only in
// the readers made by Object and Objects.
RowReader::RowReader(std::string_view file, std::size_t index, const json& row, std::string_view idKey)
    : _file(file), _index(index), _top(&row), _idKey(idKey), _row(&row) {}

std::size_t RowReader::RowCount(const json& root, std::string_view file) {
    if (!root.is_array()) throw LoadError(std::string(file) + ": the root is not an array");
    return root.size();
}

RowReader RowReader::At(std::string_view file, const json& root, std::size_t index, std::string_view idKey) {
    // The const index operator does not report a bad index, so `index` has to be below the
    // RowCount of the same `root`. The element's kind is not tested here; that is left to
    // RequireObject.
    return RowReader(file, index, root[index], idKey);
}

RowReader RowReader::Detached(std::string_view file, std::size_t index) {
    // The reader keeps the address of this node, so it has to be static. Being null rather than an
    // object, it also makes Where leave out the id part.
    static const json none;
    return RowReader(file, index, none, "");
}

RowReader::RowReader(const RowReader& parent, const json& node, std::string prefix)
    : _file(parent._file),
      _index(parent._index),
      _top(parent._top),
      _idKey(parent._idKey),
      _prefix(std::move(prefix)),
      _row(&node) {}

// Built only when a message needs it.
std::string RowReader::Where() const {
    std::string where = std::string(_file) + ": row " + std::to_string(_index);
    if (_top->is_object()) {
        // The id is looked up in `_top`, so a nested reader reports its outer row. A string id is
        // quoted, a number or boolean is dumped as it stands, and a missing, null or structured
        // one shows as "?", so that a bad id does not hide the error being reported.
        auto it = _top->find(_idKey);
        std::string id = "?";
        if (it != _top->end() && it->is_string())
            id = Quoted(it->get_ref<const std::string&>());
        else if (it != _top->end() && it->is_primitive() && !it->is_null())
            id = it->dump();
        where += " (" + std::string(_idKey) + " " + id + ")";
    }
    return where;
}

void RowReader::Fail(std::string_view key, std::string_view what) const {
    throw LoadError(Where() + ": key " + Quoted(_prefix + std::string(key)) + ": " + std::string(what));
}

void RowReader::RequireObject() const {
    if (!_row->is_object()) {
        if (_prefix.empty()) throw LoadError(Where() + ": not a JSON object (found " + KindName(*_row) + ")");
        // A nested prefix ends in ".", which is cut here: "items[2]." is reported as "items[2]".
        throw LoadError(Where() + ": key " + Quoted(_prefix.substr(0, _prefix.size() - 1)) +
                        ": expected an object, found " + KindName(*_row));
    }
}

const json& RowReader::Member(const char* key, bool (json::*test)() const noexcept, const char* expected) const {
    // On a node that is not an object, find returns end, so a getter would report "missing";
    // calling RequireObject first gives the clearer message.
    auto it = _row->find(key);
    if (it == _row->end()) Fail(key, "missing");
    if (!((*it).*test)()) Fail(key, std::string("expected ") + expected + ", found " + KindName(*it));
    return *it;
}

int32_t RowReader::Int(const char* key, Check check) const {
    const json& node = Member(key, &json::is_number, "a number");
    auto value = ToInt32(node);
    if (!value) Fail(key, "number " + node.dump() + " is out of the int32 range");
    if (check == Check::Slot && (*value < 1 || *value > 6)) {
        Fail(key, "expected an equipment slot 1 to 6, found " + std::to_string(*value));
    }
    return *value;
}

float RowReader::Float(const char* key) const {
    const json& node = Member(key, &json::is_number, "a number");
    double d = node.get<double>();
    // The test is made on the double, before narrowing, because casting a value beyond the float
    // range is undefined: 1e39 is refused here. Values too small for a float, such as 1e-60, pass
    // and become 0.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) Fail(key, "number " + node.dump() + " is out of the float range");
    return static_cast<float>(d);
}

std::string RowReader::String(const char* key, Check check) const {
    std::string text = Member(key, &json::is_string, "a string").get<std::string>();
    if (check != Check::None) CheckText(key, text, check);
    return text;
}

std::vector<int32_t> RowReader::Ints(const char* key, Check check) const {
    const json& node = Member(key, &json::is_array, "an array");
    std::vector<int32_t> values;
    values.reserve(node.size());
    for (std::size_t i = 0; i < node.size(); ++i) {
        const json& element = node[i];
        std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        if (!element.is_number()) Fail(where, std::string("expected a number, found ") + KindName(element));
        auto value = ToInt32(element);
        if (!value) Fail(where, "number " + element.dump() + " is out of the int32 range");
        values.push_back(*value);
    }
    std::size_t n = values.size();
    // The length rules run after the element loop, so a list that is too long and also holds a bad
    // element is reported for the element. An empty list passes with every check but Pair.
    if (check == Check::Pair && n != 2) Fail(key, "expected 2 elements, found " + std::to_string(n));
    if (check == Check::PairOrEmpty && n != 0 && n != 2) {
        Fail(key, "expected 0 or 2 elements, found " + std::to_string(n));
    }
    if (check == Check::AtMostOne && n > 1) Fail(key, "expected 0 or 1 element, found " + std::to_string(n));
    return values;
}

bool RowReader::Bool(const char* key) const { return Member(key, &json::is_boolean, "a boolean").get<bool>(); }

std::optional<int64_t> RowReader::OptionalInt64(const char* key) const {
    auto it = _row->find(key);
    // Only absence and null mean "no value"; a string or another wrong kind is an error, not an
    // empty result.
    if (it == _row->end() || it->is_null()) return std::nullopt;
    if (!it->is_number()) Fail(key, std::string("expected a number or null, found ") + KindName(*it));
    if (it->is_number_unsigned()) {
        if (it->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) Fail(key, "number is out of the int64 range");
        return static_cast<int64_t>(it->get<uint64_t>());
    }
    if (it->is_number_integer()) return it->get<int64_t>();
    double d = std::trunc(it->get<double>());
    // The bounds are -2^63 and 2^63. The upper one is excluded because 2^63 does not fit an int64;
    // INT64_MAX has no exact double and would round up to 2^63, so a "<=" against it would let
    // that value through.
    if (!(d >= -9.2233720368547758e18 && d < 9.2233720368547758e18)) Fail(key, "number is out of the int64 range");
    return static_cast<int64_t>(d);
}

RowReader RowReader::Object(const char* key) const {
    const json& node = Member(key, &json::is_object, "an object");
    // The trailing dot joins the next key: Object("a") followed by Object("b") gives the prefix
    // "a.b.".
    return RowReader(*this, node, _prefix + key + ".");
}

std::vector<RowReader> RowReader::Objects(const char* key) const {
    const json& node = Member(key, &json::is_array, "an array");
    std::vector<RowReader> readers;
    readers.reserve(node.size());
    for (std::size_t i = 0; i < node.size(); ++i) {
        RowReader element(*this, node[i], _prefix + key + "[" + std::to_string(i) + "].");
        // Tested before any reader is handed out, so one element of the wrong kind fails the whole
        // call.
        element.RequireObject();
        readers.push_back(std::move(element));
    }
    return readers;
}

bool TextFits(std::string_view text, Check check) {
    const std::string_view wide = NumberText::WideComma;
    switch (check) {
        case Check::IntText: return text.empty() || NumberText::ParseInt(text);
        case Check::NumberText: return text.empty() || NumberText::ParseNumber(text);
        case Check::IntsComma: return AllParse(text, ",", false, true);
        case Check::IntsWide: return AllParse(text, wide, false, true);
        case Check::WaveNumbers: return !text.empty() && AllParse(text, wide, false, false);
        case Check::WavePercents: return !text.empty() && AllParse(text, wide, true, false);
        case Check::Params: return AllParse(text, NumberText::ParamSeparator(text), true, false);
        case Check::QualityStar: return IsQualityStar(text);
        case Check::QualityStarOpt: return text.empty() || IsQualityStar(text);
        case Check::IntPairText:
            // The count is tested as well as the pieces: "3,4" passes, "3" and "3,4,5" do not.
            return text.empty() || (NumberText::Split(text, ",").size() == 2 && AllParse(text, ",", false, true));
        case Check::ZombieType: return text == "1" || text == "2" || text == "3";
        default: return true;
    }
}

void RowReader::CheckText(const char* key, const std::string& text, Check check) const {
    if (TextFits(text, check)) return;
    const char* expected = "";
    // Each check that TextFits can refuse needs its wording here; a new one without a case would
    // leave the message with nothing after "expected".
    switch (check) {
        case Check::IntText: expected = "empty or an integer"; break;
        case Check::NumberText: expected = "empty or a number"; break;
        case Check::IntsComma: expected = "integers separated by \",\""; break;
        case Check::IntsWide: expected = "integers separated by \"，\""; break;
        case Check::WaveNumbers: expected = "numbers separated by \"，\""; break;
        case Check::WavePercents: expected = "numbers or percentages separated by \"，\""; break;
        case Check::Params: expected = "empty, or numbers or percentages separated by \",\" or \"，\""; break;
        case Check::QualityStar: expected = "two integers joined by \"_\""; break;
        case Check::QualityStarOpt: expected = "empty or two integers joined by \"_\""; break;
        case Check::IntPairText: expected = "empty or two integers separated by \",\""; break;
        case Check::ZombieType: expected = "\"1\", \"2\" or \"3\""; break;
        default: break;
    }
    Fail(key, std::string("expected ") + expected + ", found " + Quoted(text));
}

}  // namespace cfg
