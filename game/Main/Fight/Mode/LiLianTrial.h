#pragma once
// What the four trials share: the mode of each trial row, the tries left, the start that takes a try,
// and the small rules several trials use (the seeded shuffle, the wave label, the tap area).
#include <memory>
#include <string>
#include <vector>

#include <functional>
#include "Main/Fight/Mode/IFightMode.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"

namespace cfg {
class CfgLiLian;
}
namespace eng {
class Bone;
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace eng

namespace Main::Fight {

class FightManager;
class RoleController;

class LiLianTrial {
public:
    static constexpr int MinId = 1, MaxId = 4;

    // The mode a trial row starts (rows 1 to 4), or null.
    static std::shared_ptr<IFightMode> CreateMode(const cfg::CfgLiLian& row);
    // Tries and advert tries left today (0 when the record has no key).
    static int RemainNum(int id);
    static int AdRemainNum(int id);
    // An empty text when trial id may start now, else what is wrong.
    static std::string CanStart(int id);
    // Takes one try, saves, raises OnUpdateMainTabTip and starts the battle without a slide-in. Null
    // (nothing taken) when the trial cannot start.
    static FightManager* Start(const cfg::CfgLiLian& row);

    // Fisher-Yates from the end, as the shared shuffle, drawn from random.
    static void Shuffle(std::vector<int>& list, eng::Random& random);
    // The battle screen's wave label "Top/BoChi" (null without one); SetLabel writes it.
    static eng::Transform* WaveLabel(eng::Transform* fightPanel);
    static void SetLabel(eng::Transform* label, const std::string& text);
    // Lets the whole battle screen take taps: its root image on, a click listener without sound.
    static void MakeTapArea(eng::Transform* fightPanel, std::function<void()> onTap);
    // The hero's record and object of the running battle (null without).
    static eng::GameObject* Hero();
    // No gun bullet is active under the battle manager's object.
    static bool NoBulletInFlight();

    // Trials 1 and 4: the shuffled kinds one by one, each with the label "k/8", interval seconds apart;
    // ends after the last spawn.
    static eng::Routine SpawnOneByOne(std::vector<int> monsters, float interval, eng::Transform* label);
    // Trials 1 and 4: 5 coins at the zombie; a perfect finish in 2 s once all came and none is left.
    static void DropCoinsAndCheckWin(ZombieInst& zombie, bool allSpawned);

    // ---- The hero's gun in trials 1 and 4 (angles in degrees from +x, counter-clockwise) ----
    // What the aiming components bind on the hero when they start: the skin, the controller, the gun
    // bone's rotation then, and a new indicator "Prefabs/Fight/Role/Indicator" under the hero.
    struct GunRig {
        eng::Handle<eng::SkeletonAnimation> Skin;
        eng::Handle<RoleController> Controller;
        float StartRotation = 0;
        eng::Handle<eng::GameObject> Indicator;
    };
    static constexpr const char* IndicatorPath = "Prefabs/Fight/Role/Indicator";
    static GunRig BindGun(eng::GameObject& hero);
    // The bone of the slot "qiang" on the hero's skin, or null.
    static eng::Bone* GunBone(eng::SkeletonAnimation* skin);
    // Turns the gun bone to the aim (mirrored when the hero faces left) and lays the indicator at the
    // muzzle, rotated to the aim.
    static void AimGun(eng::SkeletonAnimation* skin, float startRotation, float angle, bool rotateLeft,
                       eng::GameObject* indicator, RoleController* controller);
    // One volley at the point 10 units from the hero along angle: the hero turns to it and fires from
    // the muzzle; ends when the volley has been fired.
    static eng::Routine ShootAtAngle(RoleController& controller, float angle);
};

}  // namespace Main::Fight
