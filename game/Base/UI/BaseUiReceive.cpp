// The grant of one reward from a button, and the flight of its icons to the top bar.
#include <cmath>
#include <memory>

#include "Base/UI/BaseUi.h"
#include "Base/UI/CanvasUi.h"
#include "Base/UI/GrantHooks.h"
#include "Base/UI/UiSound.h"
#include "Save/GameRuntimeData.h"
#include "Save/MaterialInst.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace Base::UI {

namespace {
constexpr const char* GrantSound = "升级和进阶音效";

// Picks one id at random. ids must not be empty, and passing the size as upper bound relies on
// Range excluding it: three ids give index 0, 1 or 2.
int Draw(const std::vector<int>& ids) { return ids[eng::Random::Shared().Range(0, static_cast<int>(ids.size()))]; }
}  // namespace

void BaseUi::ClickReceive(const eng::Vector3& pos, int materialId, int num) {
    // Refused before the random kinds are drawn, so nothing is changed or saved. Zero passes.
    if (num < 0) {
        eng::Log::Error("ClickReceive: negative count " + std::to_string(num) + " refused");
        return;
    }
    // Replaces a random kind by a concrete id first, so the grant, the save and the dialog below
    // see the same drawn material.
    switch (materialId) {
        case MaterialInst::ID_RandomJingHe: return;
        case MaterialInst::ID_RandomSkill: materialId = Draw(MaterialInst::MaterialSkillIds()); break;
        case MaterialInst::ID_RandomEquipTuZhi: materialId = Draw(MaterialInst::MaterialEquipIds()); break;
        case MaterialInst::ID_YongBingSuiPian: materialId = Draw(MaterialInst::YongBingSuiPianIds()); break;
        default: break;
    }
    // Gold and diamonds leave early because the two flight methods grant and save by themselves;
    // going on to AddMaterials would grant them twice.
    if (materialId == MaterialInst::ID_JinBi) {
        PlayAddJinBiAnim({pos.X, pos.Y}, num);
        UiSound::Play(GrantSound, false);
        return;
    }
    if (materialId == MaterialInst::ID_ZuanShi) {
        PlayAddZuanShiAnim({pos.X, pos.Y}, num);
        UiSound::Play(GrantSound, false);
        return;
    }
    // Granted and saved here; the dialog only shows it, so nothing waits on the dialog closing.
    const std::vector<MaterialInst> items{MaterialInst(materialId, num)};
    GameRuntimeData& record = GameRuntimeData::Instance();
    record.AddMaterials(items);
    record.OpSave();
    if (GrantHooks::ShowGranted) GrantHooks::ShowGranted(items);
}

void BaseUi::PlayAddJinBiAnim(eng::Vector2 fromPos, int add) {
    GameRuntimeData& record = GameRuntimeData::Instance();
    // Added without the event, since the arriving icons raise it in shares. The full amount is
    // saved before the flight, so a flight cut short costs the player nothing.
    record.AddJinBiNoNotify(add);
    record.OpSave();
    const std::optional<eng::Vector2> to = GrantHooks::JinBiPos ? GrantHooks::JinBiPos() : std::nullopt;
    if (!to) return;  // granted already; nothing to fly to
    PlayAddAnim(
        fromPos, *to, add, JinBiIcon, [](int n) { GameRuntimeData::OnJinBiAdd(n); }, nullptr);
}

void BaseUi::PlayAddZuanShiAnim(eng::Vector2 fromPos, int add) {
    GameRuntimeData& record = GameRuntimeData::Instance();
    record.AddZuanShiNoNotify(add);
    record.OpSave();
    const std::optional<eng::Vector2> to = GrantHooks::ZuanShiPos ? GrantHooks::ZuanShiPos() : std::nullopt;
    if (!to) return;
    PlayAddAnim(
        fromPos, *to, add, ZuanShiIcon, [](int n) { GameRuntimeData::OnZuanShiAdd(n); }, nullptr);
}

std::vector<eng::GameObject*> BaseUi::PlayAddAnim(eng::Vector2 fromPos, eng::Vector2 toPos, int add,
                                                  const std::string& iconTemplate, std::function<void(int)> addConsumer,
                                                  std::function<void()> finishConsumer) {
    std::vector<eng::GameObject*> icons;
    CanvasUi* canvas = CanvasUi::Instance();
    if (!canvas) {
        eng::Log::Error("PlayAddAnim: no canvas");
        return icons;
    }
    // Integer split: add 57 gives 5 per icon and 7 left over, and 10 * 5 + 7 = 57. Below 10 the
    // per-icon share is 0 and the remainder carries the whole amount.
    const int perAdd = add / FlyIconCount;
    const int remainAdd = add % FlyIconCount;
    // Shared by the callbacks of the ten sequences, which run after this method has returned.
    auto consumer = std::make_shared<std::function<void(int)>>(std::move(addConsumer));
    for (int i = 0; i < FlyIconCount; ++i) {
        eng::Vector2 d = eng::Random::Shared().InsideUnitCircle();
        const float len = std::sqrt(d.X * d.X + d.Y * d.Y);
        // Scales to length 1 so that r alone sets the distance. A draw almost at the centre would
        // divide by nearly zero, so that icon stays at the start point.
        d = len > 0.00001f ? eng::Vector2{d.X / len, d.Y / len} : eng::Vector2{0, 0};
        const float r = static_cast<float>(eng::Random::Shared().Range(100, 200));
        eng::GameObject* icon = eng::Templates::Instantiate(iconTemplate, &canvas->GetTransform());
        if (!icon) {
            eng::Log::Error("PlayAddAnim: missing icon template \"" + iconTemplate + "\"");
            // An empty object replaces the missing icon, so the shares are still delivered on
            // time.
            icon = eng::GameObject::Create("FlyIcon", &canvas->GetTransform());
        }
        icon->GetTransform().SetAsLastSibling();
        icon->GetTransform().SetPosition({fromPos.X, fromPos.Y, 0});
        icon->GetTransform().SetLocalScale({0.1f, 0.1f, 1});
        icons.push_back(icon);

        auto seq = eng::Tweens::NewSequence();
        // Icon 3 waits 0.3 s, spreads out until 1.1 s, rests until 1.4 s and arrives at 2.0 s; the
        // last, icon 9, arrives at 2.6 s.
        seq->AppendInterval(0.1f * static_cast<float>(i));
        seq->Append(eng::Tweens::Move(icon, {fromPos.X + d.X * r, fromPos.Y + d.Y * r, 0}, 0.8f));
        seq->Join(eng::Tweens::Scale(icon, 0.9f, 0.8f)->SetEase(eng::Ease::OutBack));
        seq->AppendInterval(0.3f);
        seq->Append(eng::Tweens::Move(icon, {toPos.X, toPos.Y, 0}, 0.6f));
        seq->Join(eng::Tweens::Scale(icon, 0.5f, 0.6f)->SetEase(eng::Ease::Linear));
        seq->SetUnscaledTime();
        seq->SetLink(icon);
        // A handle rather than a raw pointer, because the icon may be destroyed before the
        // callback runs.
        eng::Handle<eng::GameObject> iconRef(icon);
        seq->OnComplete([consumer, perAdd, iconRef] {
            if (*consumer) (*consumer)(perAdd);
            if (eng::GameObject* go = iconRef.Get()) eng::Object::Destroy(go);
        });
        if (i == FlyIconCount - 1) {
            // finishConsumer can be moved from inside the loop because only the last pass reaches
            // this line.
            seq->OnComplete([consumer, remainAdd, finish = std::move(finishConsumer)] {
                if (remainAdd > 0 && *consumer) (*consumer)(remainAdd);
                if (finish) finish();
            });
        }
    }
    return icons;
}

}  // namespace Base::UI
