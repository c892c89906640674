#pragma once
// Templates ("prefabs"): JSON node trees at data/Resources/<resource path>.json, instantiated by path.
//
// A node is an object:
//   "Name":     text (the root defaults to the last part of the path)
//   "Active":   bool (default true)
//   "Position": [x, y] or [x, y, z], local, world units (default 0)
//   "Rotation": degrees about the view axis (default 0)
//   "Scale":    [x, y] or [x, y, z] (default 1; a missing z is 1)
//   "Layer":    layer name ("Zombie") or number (default 0); "Tag": text (default "Untagged")
//   "Rect":     { "AnchorMin", "AnchorMax", "Pivot", "AnchoredPosition", "SizeDelta": [x, y] } a
//               user-interface rectangle (a "RectTransform" component, first of the node's components;
//               on a nested template's node the keys given replace the copy's)
//   "Components": [ { "Type": "<registered kind>", "<field>": value, ... }, ... ]
//   "Children": [ node, ... ]
//   "Template": "<resource path>"  the node is a copy of that template's root; the keys above given
//               here replace the copy's values, and Components and Children are added after its own.
//   "Repeat":   count, or { "Count": n, "From": first index (0), "Offset": [dx, dy, dz] }  (children only)
//               the node is made n times; "{i}" in its Name and Template becomes the index, and copy k
//               (from 0) sits at Position + k * Offset.
// Loading checks the whole tree (nested templates included): a malformed node, an unknown component
// kind, a missing nested template or a nesting cycle is an error naming the file and the node.
// Instantiating builds the whole tree inactive, applies every component's fields, then activates it,
// so components wake with their fields and children in place. A field error there names the file, the
// node, the component and the field, and the half-built copy is destroyed.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Vector.h"

namespace eng {

class GameObject;
class Transform;

struct TemplateComponent {
    std::string Type;
    nlohmann::json Fields;  // every key but "Type"
};

// One node of a fully expanded template (nested templates and repeats already unfolded).
struct TemplateNode {
    std::string Source;    // resource path of the file the node was written in
    std::string NodePath;  // slash path of names from the file's root, for messages
    std::string Name;
    bool Active = true;
    Vector3 Position{};
    float Rotation = 0;
    Vector3 Scale{1, 1, 1};
    int Layer = 0;
    std::string Tag = "Untagged";
    std::vector<TemplateComponent> Components;
    std::vector<TemplateNode> Children;
};

class Template {
public:
    Template(std::string path, TemplateNode root);

    const std::string& Path() const { return _path; }
    const TemplateNode& Root() const { return _root; }

    // A copy under parent (null: scene root) with the template's values as local placement, or as
    // world placement when worldPositionStays. Null (logged) when a field cannot be applied.
    GameObject* Instantiate(Transform* parent = nullptr, bool worldPositionStays = false) const;
    // A copy at a world position and world rotation (degrees) under parent.
    GameObject* Instantiate(const Vector3& position, float rotation, Transform* parent = nullptr) const;

private:
    GameObject* Build(Transform* parent) const;

    std::string _path;
    TemplateNode _root;
    size_t _nodeCount = 0;  // nodes of the expanded tree
};

class Templates {
public:
    // The template at path (cached once loaded). Nothing when missing (warning) or broken (error naming
    // the file and the node).
    static std::shared_ptr<const Template> Load(const std::string& path);
    // Parses a document as the template at path; throws TemplateError. Nested templates load by path.
    static std::shared_ptr<const Template> Parse(const nlohmann::json& doc, const std::string& path);
    // True when a template file exists at path (no log).
    static bool Exists(const std::string& path);

    // Load, then Template::Instantiate; null when the template cannot be loaded.
    static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    static GameObject* Instantiate(const std::string& path, const Vector3& position, float rotation = 0,
                                   Transform* parent = nullptr);

    // Forgets loaded templates (after Resources::SetRoot or registering kinds in tests).
    static void ClearCache();
};

}  // namespace eng
