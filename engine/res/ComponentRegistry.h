#pragma once
// Component kinds that templates name ("Type": "PatrolController"), keyed by class name. Game code
// registers its behaviour classes before loading templates; each engine module lists its own kinds in a
// ComponentModule, registered on the registry's first use.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/res/TemplateFields.h"

namespace eng {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    // Applies a template's fields to a freshly made component (before it wakes).
    using Loader = std::function<void(Component& component, TemplateFields& fields)>;

    // Registers (or replaces) a kind. Without a loader the kind takes no fields.
    static void Register(const std::string& kind, Factory factory, Loader loader = {});

    // Registers T under kind; its fields are read by `void LoadFields(eng::TemplateFields&)` when T has one.
    template <class T>
    static void Register(const std::string& kind) {
        static_assert(std::is_base_of_v<Component, T>, "T must be a Component");
        Loader loader;
        if constexpr (requires(T & t, TemplateFields & f) { t.LoadFields(f); })
            loader = [](Component& c, TemplateFields& f) { static_cast<T&>(c).LoadFields(f); };
        Register(
            kind, [] { return std::make_unique<T>(); }, std::move(loader));
    }

    static bool Has(std::string_view kind);
    static void Unregister(std::string_view kind);

    // A new component of kind, or null when the kind is unknown.
    static std::unique_ptr<Component> Create(std::string_view kind);
    // Runs the kind's loader; throws TemplateError for fields of a kind without a loader or never read.
    static void Load(std::string_view kind, Component& component, TemplateFields& fields);
};

// One module's kinds: a namespace-scope object in the module's own file, whose function the registry
// runs once, on its first use (`const eng::ComponentModule kKinds{[] { Register<...>(...); }};`).
class ComponentModule {
public:
    explicit ComponentModule(void (*registerKinds)());
};

}  // namespace eng
