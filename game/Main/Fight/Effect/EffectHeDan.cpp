/*
 * Runs a blast that hits the zombies on the map wherever they stand. Show creates the object,
 * Start plays its animation and schedules the hit one second later, and CauseDamage deals it with
 * sound, camera shake and a one-second slow-down that ResumeAnim ends. The object destroys itself,
 * so callers have nothing to clean up.
 */
#include "Main/Fight/Effect/EffectHeDan.h"

#include "Main/Common/AudioManager.h"
#include "Main/Common/GameHelper.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Save/BuildInst.h"
#include "Save/GameRuntimeData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/res/Template.h"

namespace Main::Fight {

namespace {
constexpr int HeDanBuildType = 7;
}

EffectHeDan* EffectHeDan::Show(const eng::Vector3& position) {
    BattleState* manager = BattleState::Current();
    if (!manager) return nullptr;
    eng::GameObject* object = eng::Templates::Instantiate(TemplatePath, position, 0, &manager->GetTransform());
    if (!object) {
        eng::Log::Error(std::string("EffectHeDan: missing template \"") + TemplatePath + "\"");
        return nullptr;
    }
    return object->AddComponent<EffectHeDan>();
}

void EffectHeDan::Awake() {
    // The names are bound in Awake because Start and CauseDamage schedule these methods by name.
    Bind("CauseDamage", [this] { CauseDamage(); });
    Bind("ResumeAnim", [this] { ResumeAnim(); });
}

void EffectHeDan::Start() {
    auto* skeleton = GetComponentInChildren<eng::SkeletonAnimation>();
    if (skeleton && skeleton->Valid() && skeleton->HasAnimation(skeleton->AnimationName)) {
        eng::Handle<eng::GameObject> self(GetGameObject());
        skeleton->SetAnimation(0, skeleton->AnimationName, false)->OnComplete([self](eng::TrackEntry&) {
            if (eng::GameObject* o = self.Get()) eng::Object::Destroy(o);
        });
    } else {
        // Without an animation it goes once the hit and the slow-down are over.
        eng::Object::Destroy(GetGameObject(), 2);
    }
    Invoke("CauseDamage", 1);
}

void EffectHeDan::CauseDamage() {
    BattleState* manager = BattleState::Current();
    if (!manager) return;
    Base::Util::AudioManager::PlayAudioEffect("核弹爆炸用这个吧", true);
    if (eng::Camera* camera = eng::Camera::Main()) GM::GameHelper::MyShakeCamera(*camera, 0.3f, 0.7f);
    HealtherPtr hero = manager->RoleHealther();
    // The rate stays 0 without a player record or the building. The hits are then sent with damage
    // 0 but can still carry the direct-kill flag.
    float rate = 0;
    if (GameRuntimeData* player = manager->PlayerRecord())
        if (auto build = player->BuildInst(HeDanBuildType)) rate = build->HeDanDamageRate();
    const float damage = (hero ? hero->FinalAttack() : 0.0f) * rate;
    eng::Random& rng = manager->HeDanRandom();
    for (auto& zombie : manager->InMapZombies()) {
        eng::GameObject* object = zombie->Transform.Get();
        auto* controller = object ? object->GetComponent<HealtherController>() : nullptr;
        // The draw comes before the controller check, so each zombie uses one number whether or
        // not it can be hit. The limit itself counts as a direct kill.
        const bool directKill = rng.Range(0, 100) <= DirectKillMaxDraw;
        if (!controller) continue;
        // Skill id 0 means there is no skill row to derive the damage type and IsDeadBlank from,
        // so both are set by hand below.
        DamageContext hit(0, hero, damage);
        hit.DamageType = DamageTypeEnum::WuLi;
        hit.IsDirectKill = directKill;
        hit.IsDeadBlank = true;
        controller->Damage(hit);
    }
    // Slows this skeleton only, not the battle. In the second before ResumeAnim it advances just
    // 0.1 s, so an animation of 3 s completes, and destroys the object, after about 3.9 s.
    if (auto* skeleton = GetComponentInChildren<eng::SkeletonAnimation>()) skeleton->TimeScale = 0.1f;
    Invoke("ResumeAnim", 1);
}

void EffectHeDan::ResumeAnim() {
    if (auto* skeleton = GetComponentInChildren<eng::SkeletonAnimation>()) skeleton->TimeScale = 1;
}

}  // namespace Main::Fight
