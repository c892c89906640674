/*
 * Maps kind names to the factory and loader that templates use. ComponentModule objects queue
 * their functions until the first registry call, which runs the queue through EnsureEngineKinds.
 * Create then makes a component, and Load fills it from the template's fields.
 */
#include "engine/res/ComponentRegistry.h"

#include <map>

#include <vector>

#include "engine/io/Json.h"

namespace eng {
namespace {

struct Kind {
    ComponentRegistry::Factory Factory;
    ComponentRegistry::Loader Loader;
};

// Function-local statics are built on first call, so ComponentModule objects in other files can be
// constructed during static initialisation in whatever order.
std::map<std::string, Kind, std::less<>>& Kinds() {
    static std::map<std::string, Kind, std::less<>> kinds;
    return kinds;
}

// Modules' registration functions, in the order their objects were constructed.
std::vector<void (*)()>& Modules() {
    static std::vector<void (*)()> modules;
    return modules;
}

bool& ModulesRegistered() {
    static bool done = false;
    return done;
}

void EnsureEngineKinds() {
    if (ModulesRegistered()) return;
    // Set before the loop: a function that calls Register comes back here and would otherwise
    // start the loop again.
    ModulesRegistered() = true;
    for (auto* registerKinds : Modules()) registerKinds();
}

}  // namespace

ComponentModule::ComponentModule(void (*registerKinds)()) {
    // The queue is run only once, so a module constructed after that registers at once.
    if (ModulesRegistered())
        registerKinds();
    else
        Modules().push_back(registerKinds);
}

void ComponentRegistry::Register(const std::string& kind, Factory factory, Loader loader) {
    // Queued module kinds go in first, so this registration replaces one of the same name, not the
    // reverse.
    EnsureEngineKinds();
    Kinds()[kind] = Kind{std::move(factory), std::move(loader)};
}

bool ComponentRegistry::Has(std::string_view kind) {
    EnsureEngineKinds();
    return Kinds().find(kind) != Kinds().end();
}

void ComponentRegistry::Unregister(std::string_view kind) {
    EnsureEngineKinds();
    if (auto it = Kinds().find(kind); it != Kinds().end()) Kinds().erase(it);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view kind) {
    EnsureEngineKinds();
    auto it = Kinds().find(kind);
    if (it == Kinds().end() || !it->second.Factory) return nullptr;
    return it->second.Factory();
}

void ComponentRegistry::Load(std::string_view kind, Component& component, TemplateFields& fields) {
    EnsureEngineKinds();
    auto it = Kinds().find(kind);
    if (it != Kinds().end() && it->second.Loader) it->second.Loader(component, fields);
    auto unread = fields.Unread();
    if (!unread.empty()) {
        std::string list;
        for (const auto& key : unread) {
            // Checked before each append, so at most one key runs past 200 characters.
            if (list.size() > 200) {
                list += ", ...";
                break;
            }
            list += (list.empty() ? "" : ", ") + Json::Quote(key);
        }
        throw TemplateError("unknown field " + list);
    }
}

}  // namespace eng
