#pragma once
// A background scrolling diagonally: every frame its image's material texture offset becomes
// (game time x speed, game time x speed).
// Template kind "LoopBg", field "Speed": number (0.01).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Image;
class TemplateFields;
}  // namespace eng

namespace GM {

class LoopBg : public eng::Component {
public:
    float speed = 0.01f;
    void LoadFields(eng::TemplateFields& fields);

protected:
    void Awake() override;
    void Update() override;

private:
    eng::Handle<eng::Image> _image;
};

}  // namespace GM
