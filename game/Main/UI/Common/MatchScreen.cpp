/*
 * Fits objects to the canvas once, when they start. Both components get the root canvas from
 * MatchCanvas and do nothing further with it when there is none. MatchScreen measures its own
 * image or sprite against the canvas and sets its local scale; UIMatch changes the shared canvas
 * scaler at once and leaves the camera to a coroutine that looks the canvas up again at the end of
 * the frame.
 */
#include "Main/UI/Common/MatchScreen.h"

#include <cstdio>

#include "Base/UI/CanvasUi.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/TemplateFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace GM {

eng::Canvas* MatchCanvas(const eng::Component& self) {
    // A nested canvas resolves to its root, so both components measure and adjust the same one.
    if (auto* canvas = self.GetGameObject()->GetComponentInParent<eng::Canvas>()) return canvas->RootCanvas();
    if (auto* ui = Base::UI::CanvasUi::Instance())
        if (auto* canvas = ui->GetGameObject()->GetComponent<eng::Canvas>()) return canvas->RootCanvas();
    return nullptr;
}

void MatchScreen::LoadFields(eng::TemplateFields& fields) { fields.Get("MatchHeight", matchHeight); }

void MatchScreen::Start() {
    eng::Canvas* canvas = MatchCanvas(*this);
    if (!canvas) return;
    const eng::Vector2 c = canvas->Size();
    float factor = 0;
    if (GetGameObject()->GetComponent<eng::Image>()) {
        const eng::Vector2 own = eng::RectTransform::Ensure(*GetGameObject()).Size();
        if (own.X <= 0 || own.Y <= 0 || c.Y <= 0) return;
        // The larger of the two ratios is taken so that no edge stays uncovered: a 1080 x 1920
        // image on a 1080 x 2400 canvas gets 2400 / 1920 = 1.25, and its sides overhang.
        factor = c.X / c.Y > own.X / own.Y ? c.X / own.X : c.Y / own.Y;
    } else if (auto* sprite = GetGameObject()->GetComponent<eng::SpriteRenderer>()) {
        const float width = sprite->PixelWidth();
        if (width <= 0 || c.X <= width) return;
        const auto* scaler = canvas->GetGameObject()->GetComponent<eng::CanvasScaler>();
        // Without a scaler, or with a match of 0, the factor is 0 and the sprite keeps its scale.
        // Canvas width 1080, match 1 and a 900 pixel sprite give 1.2.
        factor = c.X * (scaler ? scaler->MatchWidthOrHeight : 0) / width;
    }
    if (factor > 1) GetTransform().SetLocalScale({factor, factor, 1});
}

void UIMatch::LoadFields(eng::TemplateFields& fields) { fields.Get("IsMatch", isMatch); }

void UIMatch::Start() {
    if (!isMatch || eng::Camera::ScreenWidth() != MatchScreenWidth || eng::Camera::ScreenHeight() != MatchScreenHeight)
        return;
    eng::RectTransform& rect = eng::RectTransform::Ensure(*GetGameObject());
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, MatchTop});
    if (eng::Canvas* canvas = MatchCanvas(*this))
        if (auto* scaler = canvas->GetGameObject()->GetComponent<eng::CanvasScaler>()) scaler->MatchWidthOrHeight = 0;
    StartCoroutine(FitCameraAtEndOfFrame());
}

eng::Routine UIMatch::FitCameraAtEndOfFrame() {
    co_await eng::WaitForEndOfFrame{};
    eng::Canvas* canvas = MatchCanvas(*this);
    if (!canvas) co_return;
    const eng::Vector2 size = canvas->Size();
    char text[64];
    std::snprintf(text, sizeof text, "canvasSize:(%.2f, %.2f)", size.X, size.Y);
    eng::Log::Info(text);
    // A canvas 2000 units high gives an orthographic size of 10.
    if (eng::Camera* camera = eng::Camera::Main()) camera->SetOrthographicSize(size.Y / 200);
}

}  // namespace GM
