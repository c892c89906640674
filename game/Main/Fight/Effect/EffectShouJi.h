#pragma once
// Hit sparks: one-off copies (EffectShouJi) and pooled ones per template path (EffectShouJi2). Each lasts
// its last sprite clip, else its configured skeleton animation, else 0.2 s. A pooled spark keeps the pool
// it came from and always goes back to it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Pool.h"
#include "engine/core/Vector.h"

namespace eng {
class GameObject;
class Template;
}  // namespace eng

namespace Main::Fight {

class FightManager;

// Seconds a spark object lasts (see above).
float SparkDuration(eng::GameObject& object);

class EffectShouJi : public eng::Component {
public:
    static EffectShouJi* Create(const eng::Template& sparkTemplate, const eng::Vector3& position);

protected:
    void Start() override;
};

class EffectShouJi2 : public eng::Component {
public:
    using Pool = eng::ObjectPool<eng::Handle<eng::GameObject>>;
    static EffectShouJi2* Create(const std::string& path, const eng::Vector3& position);
    void Release();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Pool* _fromPool = nullptr;
    eng::Handle<eng::GameObject> _poolOwner;
};

}  // namespace Main::Fight
