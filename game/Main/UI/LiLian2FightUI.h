#pragma once
// Trial 2's duel on the battle screen ("Prefabs/UIMain/Fight/FightLunPan" under "Plugin"): six chambers,
// one live round drawn at the start; turn arrows show who starts, then the holder pulls the trigger (the
// hero by a tap, the opponent after 2 s); an empty chamber passes the revolver over in a thrown arc, the
// live round kills the other side and ends the battle.
#include <functional>
#include <string>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace eng {
class SkeletonAnimation;
class Text;
}  // namespace eng

namespace GM {

class LiLian2FightUI : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* TemplatePath = "Prefabs/UIMain/Fight/FightLunPan";
    static constexpr const char* RevolverPath = "Prefabs/UIMain/Fight/WeaponZuoLun";
    static constexpr const char* BulletPath = "Prefabs/Fight/Bullet8";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"", UiKind::Image},          {"TitleBg", UiKind::Image},    {"TitleBg/Text", UiKind::Text},
        {"Tip", UiKind::Text},        {"SelfArrow", UiKind::Rect},   {"EnemyArrow", UiKind::Rect},
        {"SelfKongJu", UiKind::Rect}, {"EnemyKongJu", UiKind::Rect}, {"Enemy", UiKind::Skeleton},
    };
    static constexpr int Chambers = 6;
    static constexpr float EnemyTurnSeconds = 2, ThrowDelay = 1, FlightSeconds = 1;
    static constexpr float ArrowTop = 300, ArrowLow = 280;
    static constexpr const char* TitleTextId = "1258";
    static constexpr const char* SelfTipId = "1260";
    static constexpr const char* EnemyTipId = "1259";

    // Stores the battle screen's wave label and shows "1/6" on it.
    void SetWaveInfoTransform(eng::Transform* waveInfo);

    void StartGame();
    void PrepareShoot();
    void Shoot();
    void ThrowQiang();
    void Finish();
    // Shows "SelfArrow" and "EnemyArrow" in turn every interval, round(duration / (2 interval)) times
    // (half to even), with the switch sound; then onDone.
    void SwitchArrow(float interval, float duration, std::function<void()> onDone);
    // The world point under the opponent's screen position, 1 higher, z 0.
    eng::Vector3 EnemyPos() const;

    // Replaces the start's draw of the live chamber and of who starts (before the game starts).
    void SetDraw(int realBulletIndex, bool isSelfStart) {
        _realBulletIndex = realBulletIndex;
        _isSelfStart = isSelfStart;
    }
    bool IsSelfStart() const { return _isSelfStart; }
    int NowBulletIndex() const { return _nowBulletIndex; }
    int RealBulletIndex() const { return _realBulletIndex; }
    bool IsTurnMe() const { return _isTurnMe; }
    bool IsWaitingSelfShoot() const { return _isWaitingSelfShoot; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Show(const std::string& path, bool show);
    void StartArrowBob(eng::GameObject* arrow);
    void SetHeroRevolver(bool shown);
    void PlayEnemy(const char* animation);
    eng::Vector2 HeroScreenPos() const;
    eng::Vector2 EnemyScreenPos() const;

    eng::Transform* _waveInfo = nullptr;
    bool _isSelfStart = false;
    int _nowBulletIndex = 0;
    int _realBulletIndex = 0;
    bool _isTurnMe = false;
    bool _isWaitingSelfShoot = false;
    eng::Handle<eng::GameObject> _selfArrow, _enemyArrow, _selfKongJu, _enemyKongJu;
    eng::Handle<eng::GameObject> _self;
    eng::Handle<eng::SkeletonAnimation> _enemy;
    eng::Handle<eng::Text> _tip;
    eng::TweenPtr _tipAnimSequence;
};

}  // namespace GM
