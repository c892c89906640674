/*
 * Turns JSON node trees into expanded, cached templates and builds object trees from them.
 * Templates::Load takes the lock and calls LoadTemplate, which reads a file and hands it to
 * ParseNode; ParseNode recurses through ParseChildren and goes back to LoadTemplate for a nested
 * template. One ParseContext travels through that recursion with the open files and the counts
 * checked against the limits. Errors rise as TemplateError, gaining the enclosing nodes on the
 * way, until Load logs them; Parse lets them through. Build later creates all objects first and
 * their components second, and leaves activation to Instantiate.
 */
#include "engine/res/Template.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Tags.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"
#include "engine/physics/Layers.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {
using nlohmann::json;

namespace {

// Files open at once, one inside another. A template already cached is not opened again; its
// levels are checked against MaxTreeDepth instead.
constexpr int MaxNesting = 32;
// Nodes of one expanded tree, and also the highest count a single "Repeat" may ask for.
constexpr size_t MaxNodes = 100000;
// Levels of the expanded tree, nested templates included: building and copying a tree recurse per level.
constexpr size_t MaxTreeDepth = 64;
// Size of the expanded tree's names and component fields (values plus text bytes / 8), so repeats and
// nested copies cannot multiply a file into more memory than it could hold.
constexpr size_t MaxWeight = size_t{8} << 20;
constexpr size_t MaxNameInPath = 64;

// Guards gCache. LoadTemplate uses the cache without locking, so its outside callers must hold
// this first, as Load and Parse do.
std::recursive_mutex gMutex;
std::map<std::string, std::shared_ptr<const Template>> gCache;

std::string RootName(const std::string& path) {
    // "units/Zombie" gives "Zombie"; a path without a slash is its own name.
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Where(const std::string& source, const std::string& nodePath) {
    return "template \"" + source + ".json\", node " + Json::Quote(nodePath, 200);
}

// A name as it appears in node paths: long names are cut, so paths stay short however long the names.
std::string PathName(const std::string& name) {
    if (name.size() <= MaxNameInPath) return name;
    // Steps back while the first byte cut off is a UTF-8 continuation byte, so no character is
    // split. If a three-byte character starts at byte 63, byte 64 is a continuation and the cut
    // moves to 63, dropping that character whole.
    size_t cut = MaxNameInPath;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    return name.substr(0, cut) + "...";
}

// Values of a JSON value plus its text bytes / 8, walked with a stack of its own.
size_t Weight(const json& value) {
    // The division is per text and rounds down: {"a": "0123456789abcdef"} weighs 4, made of 1 for
    // the object, 0 for the short key, 1 for the string and 16 / 8 = 2 for its bytes.
    size_t weight = 0;
    std::vector<const json*> stack{&value};
    while (!stack.empty()) {
        const json* node = stack.back();
        stack.pop_back();
        ++weight;
        if (node->is_string()) weight += node->get_ref<const std::string&>().size() / 8;
        if (node->is_object())
            for (const auto& [key, child] : node->items()) {
                weight += key.size() / 8;
                stack.push_back(&child);
            }
        else if (node->is_array())
            for (const auto& child : *node) stack.push_back(&child);
    }
    return weight;
}

struct TreeSize {
    size_t Nodes = 0;
    size_t Depth = 0;
    size_t Weight = 0;
};

// Nodes, levels and weight of an expanded tree, walked with a stack of its own.
TreeSize Measure(const TemplateNode& root) {
    TreeSize size;
    // The root is level 1, so a lone node has depth 1. ParseNode relies on this when it adds a
    // nested tree's depth to its own level.
    std::vector<std::pair<const TemplateNode*, size_t>> stack{{&root, 1}};
    while (!stack.empty()) {
        auto [node, level] = stack.back();
        stack.pop_back();
        ++size.Nodes;
        size.Depth = std::max(size.Depth, level);
        // The same charge ParseNode makes for a node's name, so a tree measured here and one
        // counted while parsing are on one scale.
        size.Weight += 1 + node->Name.size() / 8;
        for (const auto& comp : node->Components) size.Weight += Weight(comp.Fields);
        for (const auto& child : node->Children) stack.emplace_back(&child, level + 1);
    }
    return size;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text cannot loop forever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// State of one Load: the files being loaded (for cycles), the node count, the level of the node being
// read and the weight so far.
struct ParseContext {
    std::vector<std::string> Loading;
    size_t Nodes = 0;
    size_t Depth = 0;
    size_t Weight = 0;
};

// One level deeper for the life of the guard.
struct DepthGuard {
    explicit DepthGuard(ParseContext& ctx) : Ctx(ctx) { ++Ctx.Depth; }
    ~DepthGuard() { --Ctx.Depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    ParseContext& Ctx;
};

// Declared ahead because ParseNode and LoadTemplate call each other for nested templates.
std::shared_ptr<const Template> LoadTemplate(const std::string& path, ParseContext& ctx, bool logMissing);
TemplateNode ParseNode(const json& j, const std::string& source, const std::string& parentPath, bool isRoot,
                       ParseContext& ctx);

// Reads typed values from one JSON object and puts the file and node path in front of each error.
// It keeps only a reference to the JSON, which must outlive it.
class NodeParser {
public:
    NodeParser(const json& j, std::string source, std::string nodePath)
        : _j(j), _source(std::move(source)), _nodePath(std::move(nodePath)) {}

    // Never returns, so the code after a failed check may take the value as valid.
    [[noreturn]] void Fail(const std::string& what) const {
        throw TemplateError(Where(_source, _nodePath) + ": " + what);
    }

    bool Has(const char* key) const { return _j.contains(key); }

    Vector3 ReadVector(const char* key, float defaultZ) const {
        // Indexing a const JSON object with an absent key is undefined, so callers ask Has or
        // contains first. The same holds for ReadText.
        const json& v = _j[key];
        if (!v.is_array() || v.size() < 2 || v.size() > 3)
            Fail(std::string("\"") + key + "\" is not [x, y] or [x, y, z]");
        // A missing z keeps defaultZ: [2, 3] read as "Scale" gives (2, 3, 1), as "Position" (2, 3,
        // 0).
        float c[3] = {0, 0, defaultZ};
        for (size_t i = 0; i < v.size(); ++i) {
            auto f = Json::ToFloat(v[i]);
            if (!f) Fail(std::string("\"") + key + "\" is not [x, y] or [x, y, z] of numbers within the float range");
            c[i] = *f;
        }
        return {c[0], c[1], c[2]};
    }
    std::string ReadText(const char* key) const {
        if (!_j[key].is_string()) Fail(std::string("\"") + key + "\" is not a text");
        return _j[key].get<std::string>();
    }

    const json& J() const { return _j; }
    const std::string& NodePath() const { return _nodePath; }
    const std::string& Source() const { return _source; }

private:
    const json& _j;
    std::string _source;
    std::string _nodePath;
};

const char* const KnownKeys[] = {"Name", "Active",     "Position", "Rotation", "Scale",  "Layer",
                                 "Tag",  "Components", "Children", "Template", "Repeat", "Rect"};

// "Rect" becomes the node's first component, a rectangle; over a nested template's rectangle the
// keys given replace its keys.
void ParseRect(const NodeParser& p, TemplateNode& node) {
    const json& rect = p.J()["Rect"];
    if (!rect.is_object()) p.Fail("\"Rect\" is not an object");
    static const char* const keys[] = {"AnchorMin", "AnchorMax", "Pivot", "AnchoredPosition", "SizeDelta"};
    // The whole object is checked before anything is merged, so the loops below can copy values
    // unseen.
    for (const auto& [key, value] : rect.items()) {
        const std::string& name = key;  // a lambda may not capture a structured binding (clang 14)
        if (std::find_if(std::begin(keys), std::end(keys), [&](const char* k) { return name == k; }) == std::end(keys))
            p.Fail("\"Rect\" has unknown key \"" + key + "\"");
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
            p.Fail("\"Rect\" \"" + key + "\" is not [x, y]");
    }
    // ParseNode calls this before ParseComponents, so a rectangle found here came with the nested
    // template's copy and not from this node's own "Components".
    for (auto& comp : node.Components)
        if (comp.Type == "RectTransform") {
            for (const auto& [key, value] : rect.items()) comp.Fields[key] = value;
            return;
        }
    node.Components.insert(node.Components.begin(), TemplateComponent{"RectTransform", rect});
}

void ParseChildren(const NodeParser& p, TemplateNode& node, ParseContext& ctx) {
    const json& children = p.J()["Children"];
    if (!children.is_array()) p.Fail("\"Children\" is not an array");
    for (size_t i = 0; i < children.size(); ++i) {
        const json& c = children[i];
        if (!c.is_object()) p.Fail("child " + std::to_string(i) + " is not an object");
        // A plain child is parsed as it stands; "{i}" in its texts is left alone.
        if (!c.contains("Repeat")) {
            node.Children.push_back(ParseNode(c, p.Source(), p.NodePath(), false, ctx));
            continue;
        }
        const json& r = c["Repeat"];
        int count = 0;
        int64_t from = 0;
        Vector3 offset{};
        std::string childName = c.contains("Name") && c["Name"].is_string() ? c["Name"].get<std::string>() : "";
        // Used for messages, so that an error in "Repeat" names the child and not the parent being
        // parsed.
        NodeParser rp(c, p.Source(), p.NodePath() + "/" + PathName(childName));
        auto countOf = [&](const json& v) {
            if (!v.is_number_integer()) rp.Fail("\"Repeat\" needs an integer \"Count\"");
            auto n = Json::ToInt(v);
            // A negative count is raised to 0 for the unsigned comparison and passes here; the
            // check after both forms are read rejects it with its own message.
            if (!n || static_cast<size_t>(std::max(*n, 0)) > MaxNodes) rp.Fail("\"Repeat\" count is too large");
            return *n;
        };
        if (r.is_number_integer()) {
            count = countOf(r);
        } else if (r.is_object()) {
            for (const auto& [key, _] : r.items())
                if (key != "Count" && key != "From" && key != "Offset")
                    rp.Fail("\"Repeat\" has unknown key " + Json::Quote(key));
            if (!r.contains("Count")) rp.Fail("\"Repeat\" needs an integer \"Count\"");
            count = countOf(r["Count"]);
            if (r.contains("From")) {
                auto first = Json::ToInt(r["From"]);
                if (!first) rp.Fail("\"Repeat\" \"From\" is not an integer within the int range");
                from = *first;
            }
            // The parser wraps the "Repeat" object to reuse ReadVector, but keeps the child's path
            // for errors.
            if (r.contains("Offset")) offset = NodeParser(r, p.Source(), rp.NodePath()).ReadVector("Offset", 0);
        } else {
            rp.Fail("\"Repeat\" is not a count or an object");
        }
        if (count < 0) rp.Fail("\"Repeat\" count is negative");
        // A count of 0 adds no child, and the child's other keys are then not checked at all.
        for (int k = 0; k < count; ++k) {
            // Each copy is parsed afresh because its index may change the name or even the nested
            // template. "Repeat" is removed since ParseNode would not expand it.
            json copy = c;
            copy.erase("Repeat");
            // Added in 64 bits, so a "From" near the int maximum cannot overflow. With "From" 1
            // and "Count" 3, "Leg{i}" becomes Leg1, Leg2 and Leg3.
            std::string index = std::to_string(from + static_cast<int64_t>(k));
            // Only the child's own two texts are filled in. An "{i}" deeper down stays, which lets
            // an inner "Repeat" use its own index.
            for (const char* key : {"Name", "Template"}) {
                if (copy.contains(key) && copy[key].is_string()) {
                    std::string text = copy[key].get<std::string>();
                    ReplaceAll(text, "{i}", index);
                    copy[key] = text;
                }
            }
            TemplateNode child = ParseNode(copy, p.Source(), p.NodePath(), false, ctx);
            // Scaled by k and not by the index, so the first copy stays at its position whatever
            // "From" is. Position x 1 with offset x 2 gives 1, 3 and 5. Without a "Position" key,
            // the offset adds to the nested template's own.
            child.Position += offset * static_cast<float>(k);
            node.Children.push_back(std::move(child));
        }
    }
}

void ParseComponents(const NodeParser& p, TemplateNode& node) {
    const json& components = p.J()["Components"];
    if (!components.is_array()) p.Fail("\"Components\" is not an array");
    for (size_t i = 0; i < components.size(); ++i) {
        const json& c = components[i];
        if (!c.is_object()) p.Fail("component " + std::to_string(i) + " is not an object");
        if (!c.contains("Type") || !c["Type"].is_string())
            p.Fail("component " + std::to_string(i) + " has no \"Type\" text");
        TemplateComponent comp;
        comp.Type = c["Type"].get<std::string>();
        // Checked at load time, so an unknown kind is reported before anything is instantiated.
        if (!ComponentRegistry::Has(comp.Type)) p.Fail("unknown component kind " + Json::Quote(comp.Type));
        comp.Fields = c;
        comp.Fields.erase("Type");
        // Appended, so components copied from a nested template stay in front.
        node.Components.push_back(std::move(comp));
    }
}

TemplateNode ParseNode(const json& j, const std::string& source, const std::string& parentPath, bool isRoot,
                       ParseContext& ctx) {
    // A lenient first guess, needed for error messages before the node is validated. A "Name" that
    // is not a text is passed over here and rejected further down by ReadText.
    std::string name;
    if (j.is_object() && j.contains("Name") && j["Name"].is_string())
        name = j["Name"].get<std::string>();
    else if (isRoot)
        name = RootName(source);
    else if (j.is_object() && j.contains("Template") && j["Template"].is_string())
        name = RootName(j["Template"].get<std::string>());
    // A child "Body" of the root "Zombie" becomes "Zombie/Body"; a child with no name to go by
    // shows as "Zombie/?".
    std::string nodePath =
        parentPath.empty() ? PathName(name) : parentPath + "/" + (name.empty() ? "?" : PathName(name));
    NodeParser p(j, source, nodePath);
    // Lives until the node is returned, so children and nested templates are read one level
    // deeper. Its destructor also restores the level when an error is thrown.
    DepthGuard level(ctx);
    if (ctx.Depth > MaxTreeDepth)
        p.Fail("the tree is nested more than " + std::to_string(MaxTreeDepth) + " levels deep");
    // Must come before the key loop and the lookups below, which assume an object.
    if (!j.is_object()) p.Fail("a node must be an object");
    if (++ctx.Nodes > MaxNodes) p.Fail("the template has more than " + std::to_string(MaxNodes) + " nodes");
    ctx.Weight += 1 + name.size() / 8;
    if (ctx.Weight > MaxWeight) p.Fail("the template is too large once expanded");
    for (const auto& [key, _] : j.items()) {
        if (key.rfind("//", 0) == 0) continue;  // comment
        if (std::find(std::begin(KnownKeys), std::end(KnownKeys), key) == std::end(KnownKeys))
            p.Fail("unknown key " + Json::Quote(key));
    }
    // ParseChildren handles "Repeat" by adding siblings, and a root has no list to add them to.
    if (isRoot && j.contains("Repeat")) p.Fail("the root cannot repeat");

    TemplateNode node;
    if (p.Has("Template")) {
        std::string nested = p.ReadText("Template");
        std::shared_ptr<const Template> tpl;
        // Taken before the load, because reading a file for the first time counts its nodes into
        // ctx while a cache hit counts nothing.
        const size_t nodesBefore = ctx.Nodes, weightBefore = ctx.Weight;
        try {
            // Missing files are not logged here; the null result becomes an error that names this
            // node.
            tpl = LoadTemplate(nested, ctx, false);
        } catch (const TemplateError& e) {
            // Each enclosing file adds its own node in front, so the message shows the chain of
            // templates down to the fault.
            p.Fail(std::string("in nested template: ") + e.what());
        }
        if (!tpl) p.Fail("nested template " + Json::Quote(nested) + " does not exist");
        // A cached template was counted when it was first read, not in this tree: count its copy here.
        const TreeSize size = Measure(tpl->Root());
        // Overwrites what the load may have counted, so a first read and a cache hit cost the
        // same.
        ctx.Nodes = nodesBefore + size.Nodes;
        ctx.Weight = weightBefore + size.Weight;
        if (ctx.Nodes > MaxNodes) p.Fail("the template has more than " + std::to_string(MaxNodes) + " nodes");
        if (ctx.Weight > MaxWeight) p.Fail("the template is too large once expanded");
        // The nested root takes this node's own level, hence the -1. At level 60, a nested tree of
        // depth 5 reaches 64 and passes; depth 6 reaches 65 and fails.
        if (ctx.Depth + size.Depth - 1 > MaxTreeDepth)
            p.Fail("the tree is nested more than " + std::to_string(MaxTreeDepth) + " levels deep");
        // A full copy, so the overrides below leave the cached template untouched. It keeps the
        // nested file's Source and NodePath for messages.
        node = tpl->Root();
    } else {
        node.Name = name.empty() ? "GameObject" : name;
        node.Source = source;
        node.NodePath = nodePath;
    }
    if (p.Has("Name")) node.Name = p.ReadText("Name");
    if (p.Has("Active")) {
        if (!j["Active"].is_boolean()) p.Fail("\"Active\" is not true or false");
        node.Active = j["Active"].get<bool>();
    }
    if (p.Has("Position")) node.Position = p.ReadVector("Position", 0);
    if (p.Has("Rotation")) {
        auto rotation = Json::ToFloat(j["Rotation"]);
        if (!rotation) p.Fail("\"Rotation\" is not a number within the float range");
        node.Rotation = *rotation;
    }
    if (p.Has("Scale")) node.Scale = p.ReadVector("Scale", 1);
    if (p.Has("Layer")) {
        const json& layer = j["Layer"];
        if (layer.is_string()) {
            node.Layer = Layers::NameToLayer(layer.get<std::string>());
            // A negative number from NameToLayer means the name is unknown.
            if (node.Layer < 0) p.Fail("unknown layer " + Json::Quote(layer.get<std::string>()));
        } else if (auto number = Json::ToInt(layer); number && *number >= 0 && *number < Layers::Count) {
            node.Layer = *number;
        } else {
            p.Fail("\"Layer\" is not a layer name or number");
        }
    }
    if (p.Has("Tag")) {
        node.Tag = p.ReadText("Tag");
        if (!Tags::IsRegistered(node.Tag)) p.Fail("undefined tag \"" + node.Tag + "\"");
    }
    // The order matters: the rectangle is merged or put first, then this node's components and
    // children follow those of the nested copy.
    if (p.Has("Rect")) ParseRect(p, node);
    if (p.Has("Components")) ParseComponents(p, node);
    if (p.Has("Children")) ParseChildren(p, node, ctx);
    if (p.Has("Components")) {
        ctx.Weight += Weight(j["Components"]);
        if (ctx.Weight > MaxWeight) p.Fail("the template is too large once expanded");
    }
    return node;
}

std::shared_ptr<const Template> LoadTemplate(const std::string& path, ParseContext& ctx, bool logMissing) {
    // A file enters the cache only after it is fully parsed, so during its own first load a cycle
    // misses here and is found in ctx.Loading. If A includes B and B includes A, Loading holds A
    // and B when A is asked for again.
    if (auto it = gCache.find(path); it != gCache.end()) return it->second;
    if (std::find(ctx.Loading.begin(), ctx.Loading.end(), path) != ctx.Loading.end())
        throw TemplateError("template " + Json::Quote(path + ".json", 200) + " includes itself");
    if (ctx.Loading.size() >= static_cast<size_t>(MaxNesting))
        throw TemplateError("template " + Json::Quote(path + ".json", 200) + " is nested more than " +
                            std::to_string(MaxNesting) + " deep");
    if (!Resources::Exists(path, ".json")) {
        // Load asks for this warning; a missing file is null and not an error, and is not
        // remembered, so a later call looks again.
        if (logMissing) Log::Warning("template not found: " + Json::Quote(path, 200));
        return nullptr;
    }
    std::optional<json> doc;
    try {
        doc = Resources::ReadJson(path);
    } catch (const BrokenFile& e) {
        throw TemplateError("template \"" + path + ".json\" is malformed: " + e.Reason());
    }
    if (!doc) throw TemplateError("template \"" + path + ".json\" cannot be read");
    ctx.Loading.push_back(path);
    std::shared_ptr<const Template> tpl;
    try {
        tpl = std::make_shared<Template>(path, ParseNode(*doc, path, "", true, ctx));
    } catch (...) {
        // Keeps Loading balanced when parsing fails. The cache is filled below only on success, so
        // a broken file is read again next time.
        ctx.Loading.pop_back();
        throw;
    }
    ctx.Loading.pop_back();
    gCache.emplace(path, tpl);
    return tpl;
}

// The node's own settings: local placement, layer and tag.
void Place(GameObject* go, const TemplateNode& node) {
    Transform& t = go->GetTransform();
    t.SetLocalPosition(node.Position);
    t.SetLocalRotation(node.Rotation);
    t.SetLocalScale(node.Scale);
    go->SetLayer(node.Layer);
    go->SetTag(node.Tag);
}

// Creates the objects below node and lists each node with its object, parents before children. The
// listed pointers lead into the template's own tree, which must outlive the list.
void MakeChildren(const TemplateNode& node, GameObject* object,
                  std::vector<std::pair<const TemplateNode*, GameObject*>>& made) {
    made.emplace_back(&node, object);
    for (const auto& child : node.Children) {
        GameObject* go = GameObject::Create(child.Name, &object->GetTransform(), child.Active);
        Place(go, child);
        MakeChildren(child, go, made);
    }
}

}  // namespace

// The count is taken from _root because the parameter has been moved from by then; this needs
// _root to be declared before _nodeCount.
Template::Template(std::string path, TemplateNode root)
    : _path(std::move(path)), _root(std::move(root)), _nodeCount(Measure(_root).Nodes) {}

GameObject* Template::Build(Transform* parent) const {
    // Created inactive whatever the template says, so components do not wake half-loaded. Both
    // Instantiate methods activate it at the end.
    GameObject* root = GameObject::Create(_root.Name, parent, false);
    Place(root, _root);

    std::vector<std::pair<const TemplateNode*, GameObject*>> made;
    made.reserve(_nodeCount);
    MakeChildren(_root, root, made);
    // Runs after the whole object tree exists, so a field can refer to any child. Components are
    // added and loaded one at a time: while one loads, those later in the list do not exist yet.
    for (auto& [node, object] : made) {
        for (const auto& comp : node->Components) {
            try {
                auto component = ComponentRegistry::Create(comp.Type);
                // ParseComponents has checked its kinds, but ParseRect adds "RectTransform"
                // without asking the registry.
                if (!component) throw TemplateError("unknown component kind");
                Component* added = object->AddComponent(std::move(component));
                TemplateFields fields(comp.Fields, *object);
                ComponentRegistry::Load(comp.Type, *added, fields);
            } catch (const std::exception& e) {
                Log::Error("cannot instantiate \"" + _path + "\": " + Where(node->Source, node->NodePath) +
                           ", component \"" + comp.Type + "\": " + e.what());
                // One failing component gives up the whole copy; callers get null, never a partial
                // tree.
                Object::Destroy(root);
                return nullptr;
            }
        }
    }
    return root;
}

GameObject* Template::Instantiate(Transform* parent, bool worldPositionStays) const {
    GameObject* root = Build(parent);
    if (!root) return nullptr;
    // Without a parent, Build's local placement is already the world placement.
    if (worldPositionStays && parent) {
        Transform& t = root->GetTransform();
        t.SetPosition(_root.Position);
        t.SetRotation(_root.Rotation);
        Vector3 lossy = parent->LossyScale();
        // Divides the parent's scale out: a wanted scale of 1 under a parent of 2 becomes 0.5
        // locally. On an axis where the parent's scale is 0, the template's value is kept.
        auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
        t.SetLocalScale(
            {divide(_root.Scale.X, lossy.X), divide(_root.Scale.Y, lossy.Y), divide(_root.Scale.Z, lossy.Z)});
    }
    // Comes after the placement, so components wake where the copy will stand. A template with an
    // inactive root stays inactive until the caller activates it.
    if (_root.Active) root->SetActive(true);
    return root;
}

// The given position and rotation replace the root's own; its scale stays the template's, relative
// to the parent.
GameObject* Template::Instantiate(const Vector3& position, float rotation, Transform* parent) const {
    GameObject* root = Build(parent);
    if (!root) return nullptr;
    root->GetTransform().SetPosition(position);
    root->GetTransform().SetRotation(rotation);
    if (_root.Active) root->SetActive(true);
    return root;
}

// Nested templates that loaded completely stay cached even if the outer one fails.
std::shared_ptr<const Template> Templates::Load(const std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(gMutex);
    ParseContext ctx;
    try {
        return LoadTemplate(path, ctx, true);
    } catch (const TemplateError& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

std::shared_ptr<const Template> Templates::Parse(const json& doc, const std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(gMutex);
    // ParseNode and the weight count assume a document of bounded depth, and this one does not
    // come through Resources::ReadJson.
    if (Json::Depth(doc) > JsonLimits{}.MaxDepth)
        throw TemplateError("template \"" + path + ".json\" is malformed: nested deeper than " +
                            std::to_string(JsonLimits{}.MaxDepth) + " levels");
    ParseContext ctx;
    // LoadTemplate does this for files; here it is done by hand, so an uncached reference back to
    // path is reported as a cycle. The result itself is not cached.
    ctx.Loading.push_back(path);
    return std::make_shared<Template>(path, ParseNode(doc, path, "", true, ctx));
}

bool Templates::Exists(const std::string& path) { return Resources::Exists(path, ".json"); }

GameObject* Templates::Instantiate(const std::string& path, Transform* parent, bool worldPositionStays) {
    auto tpl = Load(path);
    return tpl ? tpl->Instantiate(parent, worldPositionStays) : nullptr;
}

GameObject* Templates::Instantiate(const std::string& path, const Vector3& position, float rotation,
                                   Transform* parent) {
    auto tpl = Load(path);
    return tpl ? tpl->Instantiate(position, rotation, parent) : nullptr;
}

void Templates::ClearCache() {
    std::lock_guard<std::recursive_mutex> lock(gMutex);
    // Templates still held through a shared_ptr stay valid; only later loads read the files again.
    gCache.clear();
}

}  // namespace eng
