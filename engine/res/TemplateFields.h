#pragma once
// The fields a template gives one component, read by the component's LoadFields.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Vector.h"
#include "engine/res/Color.h"

namespace eng {

class GameObject;
class Template;
class Transform;

// A template that cannot be loaded or instantiated; the message names the file and the node.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TemplateFields {
public:
    TemplateFields(const nlohmann::json& fields, GameObject& object);

    // The object the component is on (its whole template tree exists already; nothing has woken yet).
    GameObject& Object() const { return _object; }

    // Each Get leaves out untouched and returns false when the field is absent; throws TemplateError
    // naming the field when it has the wrong type. Vectors are [x, y] or [x, y, z]; colours "#RRGGBB[AA]".
    bool Get(std::string_view key, bool& out);
    bool Get(std::string_view key, int& out);
    bool Get(std::string_view key, float& out);
    bool Get(std::string_view key, std::string& out);
    bool Get(std::string_view key, Vector2& out);
    bool Get(std::string_view key, Vector3& out);
    bool Get(std::string_view key, Color& out);
    bool Get(std::string_view key, std::vector<std::string>& out);
    bool Get(std::string_view key, std::vector<float>& out);
    // The template at the resource path the field names; throws when it cannot be loaded.
    bool GetTemplate(std::string_view key, std::shared_ptr<const Template>& out);
    // The descendant at the slash path the field names ("" is the object itself); throws when missing.
    bool GetChild(std::string_view key, Transform*& out);
    // The raw value (marks it read), or null when absent.
    const nlohmann::json* Raw(std::string_view key);

    // Fields never read (reported as unknown fields after LoadFields).
    std::vector<std::string> Unread() const;

private:
    const nlohmann::json* Find(std::string_view key);
    [[noreturn]] void Wrong(std::string_view key, const char* expected) const;

    const nlohmann::json& _fields;
    GameObject& _object;
    std::vector<const nlohmann::json*> _read;  // values read so far, at most one entry each
};

}  // namespace eng
