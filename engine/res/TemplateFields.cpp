/*
 * Gives a component typed access to its JSON fields while Build loads it. The Get overloads go
 * through Find, which notes each key as read, so Unread can list the keys nobody asked for. A
 * value of the wrong kind is thrown as a TemplateError naming the field; Build catches it and adds
 * the file, node and component.
 */
#include "engine/res/TemplateFields.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/io/Json.h"
#include "engine/res/Template.h"

namespace eng {
using nlohmann::json;

namespace {

// Accepts two or three numbers and reports how many in count. With two, out[2] is left as it was,
// and on failure out may be partly written, so callers pass a zeroed scratch array.
bool ReadVector(const json& v, float (&out)[3], size_t& count) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        auto f = Json::ToFloat(v[i]);
        if (!f) return false;
        out[i] = *f;
    }
    count = v.size();
    return true;
}

}  // namespace

TemplateFields::TemplateFields(const json& fields, GameObject& object) : _fields(fields), _object(object) {
    if (_fields.is_object()) _read.reserve(_fields.size());
}

const json* TemplateFields::Find(std::string_view key) {
    if (!_fields.is_object()) return nullptr;
    auto it = _fields.find(key);
    if (it == _fields.end()) return nullptr;
    const json* value = &*it;
    // Values are told apart by address, and a key asked for twice is noted once. The size of _read
    // is thus the number of distinct keys read.
    if (std::find(_read.begin(), _read.end(), value) == _read.end()) _read.push_back(value);
    return value;
}

// Counts as read like the others, but checking the value is left to the caller.
const json* TemplateFields::Raw(std::string_view key) { return Find(key); }

// Always throws; the Get overloads rely on that and use the value right after their checks.
void TemplateFields::Wrong(std::string_view key, const char* expected) const {
    throw TemplateError("field \"" + std::string(key) + "\": expected " + expected);
}

// As in the other overloads, an absent key returns false and leaves out alone, so the caller's
// default stands, and a bad value throws before out is written.
bool TemplateFields::Get(std::string_view key, bool& out) {
    const json* v = Find(key);
    if (!v) return false;
    if (!v->is_boolean()) Wrong(key, "true or false");
    out = v->get<bool>();
    return true;
}

bool TemplateFields::Get(std::string_view key, int& out) {
    const json* v = Find(key);
    if (!v) return false;
    // 3.0 is refused too, since JSON holds it as a floating-point number. An integer too large for
    // int gets the second message.
    if (!v->is_number_integer()) Wrong(key, "an integer");
    auto i = Json::ToInt(*v);
    if (!i) Wrong(key, "an integer within the int range");
    out = *i;
    return true;
}

bool TemplateFields::Get(std::string_view key, float& out) {
    const json* v = Find(key);
    if (!v) return false;
    // Integers pass as well, so 2 and 2.0 are both accepted.
    if (!v->is_number()) Wrong(key, "a number");
    auto f = Json::ToFloat(*v);
    if (!f) Wrong(key, "a number within the float range");
    out = *f;
    return true;
}

bool TemplateFields::Get(std::string_view key, std::string& out) {
    const json* v = Find(key);
    if (!v) return false;
    if (!v->is_string()) Wrong(key, "a text");
    out = v->get<std::string>();
    return true;
}

bool TemplateFields::Get(std::string_view key, Vector2& out) {
    const json* v = Find(key);
    if (!v) return false;
    float c[3] = {0, 0, 0};
    size_t n = 0;
    // Three numbers are an error here, so a z is never dropped silently.
    if (!ReadVector(*v, c, n) || n != 2) Wrong(key, "[x, y]");
    out = {c[0], c[1]};
    return true;
}

bool TemplateFields::Get(std::string_view key, Vector3& out) {
    const json* v = Find(key);
    if (!v) return false;
    // A missing z becomes 0, unlike a node's "Scale", where it becomes 1.
    float c[3] = {0, 0, 0};
    size_t n = 0;
    if (!ReadVector(*v, c, n)) Wrong(key, "[x, y] or [x, y, z]");
    out = {c[0], c[1], c[2]};
    return true;
}

bool TemplateFields::Get(std::string_view key, Color& out) {
    const json* v = Find(key);
    if (!v) return false;
    std::optional<Color> color;
    // A value that is not a text leaves color empty and so gets the same message as a malformed
    // one.
    if (v->is_string()) color = Color::FromHex(v->get<std::string>());
    if (!color) Wrong(key, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    out = *color;
    return true;
}

bool TemplateFields::Get(std::string_view key, std::vector<std::string>& out) {
    const json* v = Find(key);
    if (!v) return false;
    if (!v->is_array()) Wrong(key, "an array of texts");
    // Collected apart and moved at the end, so out is replaced as a whole. An empty array empties
    // out and returns true.
    std::vector<std::string> items;
    for (const auto& item : *v) {
        if (!item.is_string()) Wrong(key, "an array of texts");
        items.push_back(item.get<std::string>());
    }
    out = std::move(items);
    return true;
}

bool TemplateFields::Get(std::string_view key, std::vector<float>& out) {
    const json* v = Find(key);
    if (!v) return false;
    if (!v->is_array()) Wrong(key, "an array of numbers");
    std::vector<float> items;
    for (const auto& item : *v) {
        auto f = Json::ToFloat(item);
        if (!f) Wrong(key, "an array of numbers within the float range");
        items.push_back(*f);
    }
    out = std::move(items);
    return true;
}

bool TemplateFields::GetTemplate(std::string_view key, std::shared_ptr<const Template>& out) {
    std::string path;
    if (!Get(key, path)) return false;
    // Runs while a copy is being built, not while the outer template loads, so such a field may
    // name the very template it stands in without forming a nesting cycle.
    auto loaded = Templates::Load(path);
    if (!loaded)
        throw TemplateError("field \"" + std::string(key) + "\": template " + Json::Quote(path) + " cannot be loaded");
    out = std::move(loaded);
    return true;
}

bool TemplateFields::GetChild(std::string_view key, Transform*& out) {
    std::string path;
    if (!Get(key, path)) return false;
    // An empty path means the object itself. Build creates all objects before loading fields, so
    // children are already there to be found.
    Transform* found = path.empty() ? &_object.GetTransform() : _object.GetTransform().TryFind(path);
    if (!found) throw TemplateError("field \"" + std::string(key) + "\": no child " + Json::Quote(path));
    out = found;
    return true;
}

std::vector<std::string> TemplateFields::Unread() const {
    std::vector<std::string> unread;
    if (!_fields.is_object()) return unread;
    // With fields "Speed" and "Size" and only "Speed" read, the sizes are 1 and 2, and the loop
    // returns "Size".
    if (_read.size() == _fields.size()) return unread;
    for (auto it = _fields.begin(); it != _fields.end(); ++it)
        if (std::find(_read.begin(), _read.end(), &*it) == _read.end()) unread.push_back(it.key());
    return unread;
}

}  // namespace eng
