/*
 * Derives the offset from the game clock rather than adding a step per frame, so the scroll speed
 * doesn't depend on the frame rate.
 */
#include "Main/UI/Common/LoopBg.h"

#include "engine/core/GameObject.h"
#include "engine/res/TemplateFields.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace GM {

void LoopBg::LoadFields(eng::TemplateFields& fields) { fields.Get("Speed", speed); }

void LoopBg::Awake() { _image = GetGameObject()->GetComponent<eng::Image>(); }

void LoopBg::Update() {
    eng::Image* image = _image.Get();
    if (!image) return;
    // At speed 0.01, 50 seconds of scaled time give 0.5.
    const float offset = static_cast<float>(eng::Time::ScaledTime()) * speed;
    image->GetMaterial().TextureOffset = {offset, offset};
}

}  // namespace GM
