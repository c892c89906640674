/*
 * Shows progress as a bar scale and a count, either animated or at once. ProgressAnim runs two
 * tweens, one for the bar and one for the text, and stops the earlier ones before starting new
 * ones; ProgressUI writes both values directly. Either part may be absent without stopping the
 * other.
 */
#include "Main/UI/Common/ProgressAnim.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace GM {

namespace {
eng::Text* TextOf(eng::Transform& t, const char* path) {
    eng::Transform* c = t.TryFind(path);
    return c ? c->GetGameObject()->GetComponent<eng::Text>() : nullptr;
}
}  // namespace

float ProgressFill(double value, double total) { return total == 0 ? 1.0f : static_cast<float>(value / total); }

void ProgressAnim::Play(int to, int max) {
    if (eng::Transform* value = GetTransform().TryFind("Value")) {
        eng::GameObject* bar = value->GetGameObject();
        // A tween still running from an earlier call would fight the new one over the scale. The
        // new one starts from wherever the bar stands.
        eng::Tweens::Kill(bar);
        const eng::Vector3 s = value->LocalScale();
        eng::Tweens::Scale(bar, {ProgressFill(to, max), s.Y, s.Z}, Duration)->SetUnscaledTime();
    }
    if (_textTween) _textTween->Kill();
    _textTween.reset();
    eng::Text* text = TextOf(GetTransform(), "Text");
    if (!text) return;
    int start = 0;
    const std::string& shown = text->GetText();
    // Reads the number before the slash, so "30/100" counts on from 30, also when a count is
    // interrupted. Text that does not start with a number leaves start at 0.
    std::from_chars(shown.data(), shown.data() + std::min(shown.find('/'), shown.size()), start);
    eng::Handle<eng::Text> ref(text);
    _textTween = eng::Tweens::Value(0, 1, Duration, [ref, start, to, max](float t) {
        // The handle is checked on each step because the text may be destroyed while the tween
        // runs.
        if (eng::Text* tx = ref.Get())
            tx->SetText(
                std::to_string(static_cast<long long>(std::nearbyint(start + (to - start) * static_cast<double>(t)))) +
                "/" + std::to_string(max));
    });
    _textTween->SetUnscaledTime()->SetLink(GetGameObject());
}

void ProgressAnim::OnDestroy() {
    if (_textTween) _textTween->Kill();
    _textTween.reset();
}

void ProgressUI::Set(long long num, long long total) {
    // Here 7 of 5 shows "5/5" and a full bar; Play does not cap its values.
    if (eng::Text* text = TextOf(GetTransform(), "Text"))
        text->SetText(std::to_string(std::min(num, total)) + "/" + std::to_string(total));
    if (eng::Transform* value = GetTransform().TryFind("Value"))
        value->SetLocalScale(
            {std::min(1.0f, ProgressFill(static_cast<double>(num), static_cast<double>(total))), 1, 0});
}

}  // namespace GM
