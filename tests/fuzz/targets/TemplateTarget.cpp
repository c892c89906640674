/*
 * Parses the input as a prefab template and, if that succeeds, instantiates it with a probe
 * component registered, so that reading fields is exercised too. Broken JSON or a refused template
 * ends the run early; otherwise the object is destroyed and the engine reset before the next
 * input.
 */
#include <memory>
#include <string>
#include <vector>

#include "FuzzTargets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Json.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Template.h"

namespace fuzz {
namespace {

// Reads every kind of field a component can ask for.
class Probe : public eng::Component {
public:
    // The values read are thrown away: what counts is that each conversion copes with whatever the
    // input holds under that name.
    void LoadFields(eng::TemplateFields& f) {
        bool b = false;
        int i = 0;
        float x = 0;
        std::string text;
        eng::Vector2 v2;
        eng::Vector3 v3;
        eng::Color color;
        std::vector<std::string> texts;
        std::vector<float> numbers;
        std::shared_ptr<const eng::Template> tpl;
        eng::Transform* child = nullptr;
        f.Get("Bool", b);
        f.Get("Int", i);
        f.Get("Float", x);
        f.Get("Text", text);
        f.Get("Vector2", v2);
        f.Get("Vector3", v3);
        f.Get("Color", color);
        f.Get("Texts", texts);
        f.Get("Numbers", numbers);
        f.GetTemplate("Template", tpl);
        f.GetChild("Child", child);
        (void)f.Raw("Raw");
    }
};

void Register() {
    static bool done = false;
    if (done) return;
    done = true;
    // The shipped start-up templates name these game kinds; the probe stands in for them.
    for (const char* kind : {"Probe", "AudioManager", "ResourceBinder"}) eng::ComponentRegistry::Register<Probe>(kind);
}

}  // namespace

int Template(const uint8_t* data, size_t size) {
    Setup();
    Register();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto doc = eng::Json::TryParse(text, "Prefabs/Fuzz.json");
    if (!doc) return 0;
    std::shared_ptr<const eng::Template> tpl;
    // Only parsing sits inside the try. An exception from Instantiate below is not an accepted
    // refusal and escapes the target.
    try {
        tpl = eng::Templates::Parse(*doc, "Prefabs/Fuzz");
    } catch (const eng::TemplateError& e) {
        if (std::string_view(e.what()).size() > MaxLogMessage) std::abort();
        return 0;
    }
    // A null root is accepted and simply leaves nothing to destroy.
    if (eng::GameObject* root = tpl->Instantiate()) eng::Object::Destroy(root);
    eng::Engine::Reset();
    return 0;
}

}  // namespace fuzz
