#pragma once
// An explosion: damages every zombie collider in its circle (at most 50, each query's results copied
// before any hit, so hits that explode again cannot disturb it), then plays its sprite clip or skeleton
// animation scaled to its size and goes back to its pool. Pools are per template name, on the battle
// manager, and each explosion keeps the pool it came from.
//
// Templates "Prefabs/Fight/<name>": an EffectExplosion on the root, with a SpriteRenderer (and a
// SpriteAnimator with a clip whose name holds "Explosion") or a SkeletonAnimation.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Pool.h"
#include "engine/core/Vector.h"

namespace cfg {
class CfgSkill;
}

namespace Main::Fight {

class DamageFromContext;
class FightManager;

class EffectExplosion : public eng::Component {
public:
    using Pool = eng::ObjectPool<eng::Handle<eng::GameObject>>;
    static constexpr int MaxHits = 50;

    // A pooled explosion of the template "Prefabs/Fight/" + name, active and without a source context.
    static EffectExplosion* CreateFromPool(const std::string& name);
    // Template "EffectExplosion", range 0.
    static EffectExplosion* Create(const eng::Vector3& position, int skillId, const std::string& audio);
    static EffectExplosion* Create(const eng::Vector3& position, int skillId, const std::string& name,
                                   const std::string& audio);
    // Damages and shows through the skill's hooks (range 0: the skill's ExplosionRange), then the sound.
    static EffectExplosion* Create(const eng::Vector3& position, int skillId, const std::string& name, float range,
                                   const std::string& audio);
    // Placed and sounding, with no damage and no animation yet (Show or Set follows).
    static EffectExplosion* CreateEx(const eng::Vector3& position, const std::string& name, const std::string& audio);

    EffectExplosion* SetDamageFromContext(std::shared_ptr<DamageFromContext> fromContext);
    // Range and damage through the skill, global, weapon and crystal hooks; damages, then shows.
    void SetRange(int skillId, float range);
    // Damages within range / 2 with the given damage (no hooks), then Show(range).
    void Set(int skillId, float range, float damage);
    // Plays the animation scaled to range; finishes when it ends.
    EffectExplosion* Show(float range);
    // Back to its pool, or destroyed when it has none.
    void Finish();

    float Radius() const { return _radius; }
    bool IsPooled() const { return _fromPool != nullptr; }

protected:
    void Awake() override;

private:
    void CauseDamage(const cfg::CfgSkill& skill, float damage);
    void Play(float diameter, float widthFactor);

    float _radius = 0;
    std::shared_ptr<DamageFromContext> _fromContext;
    Pool* _fromPool = nullptr;
    eng::Handle<eng::GameObject> _poolOwner;
};

}  // namespace Main::Fight
