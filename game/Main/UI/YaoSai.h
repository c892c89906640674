#pragma once
// The fortress map: a world object made from its template each time the fortress tab is shown and
// destroyed each time it is hidden. It shows the house with its mounted devices, the nine buildings as
// their records stand (hidden, under construction with a countdown, or finished with a name and a
// reminder dot), the coins of the flower's store and the walkers; it opens each building's screen on a
// tap, offers a speed-up for a construction, drags buildings in move mode and rebuilds the navigation
// surface whenever the buildings change.
#include <string>
#include <vector>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/BuildInst.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/sched/Routine.h"

class YongBingInst;

namespace eng {
class NavSurface2D;
}

// The children of one building object ("Builds/" + its object name).
// clang-format off
#define YAOSAI_BUILD_BINDINGS(name)                                              \
    {"Builds/" name, Base::UI::UiKind::Object},                                  \
    {"Builds/" name "/Click", Base::UI::UiKind::BoxCollider},                    \
    {"Builds/" name "/Move", Base::UI::UiKind::PolygonCollider},                 \
    {"Builds/" name "/Move", Base::UI::UiKind::Sprite},                          \
    {"Builds/" name "/Move/No", Base::UI::UiKind::Sprite},                       \
    {"Builds/" name "/Image", Base::UI::UiKind::Sprite},                         \
    {"Builds/" name "/Shadow", Base::UI::UiKind::Sprite},                        \
    {"Builds/" name "/Canvas/TextBg", Base::UI::UiKind::Image},                  \
    {"Builds/" name "/Canvas/TextBg/Text", Base::UI::UiKind::Text},              \
    {"Builds/" name "/Canvas/TextBg/Tip", Base::UI::UiKind::Image},              \
    {"Builds/" name "/Canvas/Building", Base::UI::UiKind::Image},                \
    {"Builds/" name "/Canvas/Building/TextBg/Text", Base::UI::UiKind::Text},     \
    {"Builds/" name "/Canvas/Building/Time", Base::UI::UiKind::Text}
// clang-format on

namespace GM {

class YaoSai : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIMain/YaoSai/YaoSai";
    // What the buildings open.
    static constexpr const char* YongBingPanelPath = "Prefabs/UIPanel/YongBingPanel";
    static constexpr const char* FaDianJiPanelPath = "Prefabs/UIPanel/FaDianJiPanel";
    static constexpr const char* SkillPanelPath = "Prefabs/UIPanel/SkillPanel";
    static constexpr const char* ZombiePanelPath = "Prefabs/UIPanel/ZombiePanel";
    static constexpr const char* HeDanModalPath = "Prefabs/UIPanel/HeDanModal";
    static constexpr const char* HuaModalPath = "Prefabs/UIPanel/HuaModal";
    static constexpr const char* GuildTipId = "1643";
    static constexpr const char* SpeedUpTextId = "1122";
    static constexpr const char* CollectSound = "结算界面钻石飞向小金猪时候";
    static constexpr const char* SpeedUpSound = "升级和进阶音效";
    static constexpr const char* DropSound = "建筑落地";
    // y of the house line the device modifiers place their previews against.
    static constexpr float PreviewDisY = 16;
    // Stamina a finished generator gives.
    static constexpr int GeneratorStamina = 2;
    // Scaled seconds the rebuild of a surface that collects from colliders waits.
    static constexpr float NavMeshWaitSeconds = 0.2f;
    // The band's margin inside the screen edges, the side walls' inset, the ground's margin (world units).
    static constexpr float BandMargin = 0.5f, WallInset = 0.15f, GroundMargin = 1.3f;
    // The placement marker's diamond is drawn in by this share of its x scale.
    static constexpr float MoveInset = 0.15f;
    // An unfinished building's tap area reaches this far above its marker (the construction sign).
    static constexpr float SignHeight = 0.6f;
    static constexpr float BlinkSeconds = 0.5f;
    static constexpr int CoinCount = 10;
    static constexpr Base::UI::UiBinding Bindings[] = {
        YAOSAI_BUILD_BINDINGS("YongBing"),
        YAOSAI_BUILD_BINDINGS("FaDian"),
        YAOSAI_BUILD_BINDINGS("Challenge"),
        YAOSAI_BUILD_BINDINGS("Skill"),
        YAOSAI_BUILD_BINDINGS("Zombie"),
        YAOSAI_BUILD_BINDINGS("HeDan"),
        YAOSAI_BUILD_BINDINGS("Hua"),
        YAOSAI_BUILD_BINDINGS("PaiHangBang"),
        YAOSAI_BUILD_BINDINGS("GongHui"),
        {"Builds/Hua/Canvas/JinBi1", Base::UI::UiKind::Image},
        {"Builds/Hua/Canvas/JinBi2", Base::UI::UiKind::Image},
        {"Builds/Hua/Canvas/JinBi3", Base::UI::UiKind::Image},
        {"Builds/Hua/Canvas/JinBi4", Base::UI::UiKind::Image},
        {"Builds/Hua/Canvas/JinBi5", Base::UI::UiKind::Image},
        {"Builds/Hua/Canvas/JinBi6", Base::UI::UiKind::Image},
        {"Builds/Hua/Canvas/JinBi7", Base::UI::UiKind::Image},
        {"Builds/Hua/Canvas/JinBi8", Base::UI::UiKind::Image},
        {"Builds/Hua/Canvas/JinBi9", Base::UI::UiKind::Image},
        {"Builds/Hua/Canvas/JinBi10", Base::UI::UiKind::Image},
        {"House", Base::UI::UiKind::BoxCollider},
        {"House", Base::UI::UiKind::Sprite},
        {"HouseEquips", Base::UI::UiKind::Object},
        {"YongBing1", Base::UI::UiKind::Skeleton},
        {"YongBing2", Base::UI::UiKind::Skeleton},
        {"Role", Base::UI::UiKind::Skeleton},
        {"Boundry/Top", Base::UI::UiKind::BoxCollider},
        {"Boundry/Bottom", Base::UI::UiKind::BoxCollider},
        {"Boundry/Left", Base::UI::UiKind::BoxCollider},
        {"Boundry/Right", Base::UI::UiKind::BoxCollider},
        {"Left", Base::UI::UiKind::Sprite},
        {"Right", Base::UI::UiKind::Sprite},
        {"Bg", Base::UI::UiKind::BoxCollider},
        {"Bg", Base::UI::UiKind::Sprite},
    };

    // The kinds on the map, in enum order (every kind but the house).
    static const std::vector<BuildTypeEnum>& BuildTypes();
    // The building's object name under "Builds" ("" for the house).
    static std::string BuildObjectName(BuildTypeEnum type);
    // The building's object, or null.
    eng::GameObject* BuildObject(BuildTypeEnum type) const;

    // The tab's full-screen drop catcher, shown while a building is dragged.
    void SetDragMask(eng::GameObject* dragMask);
    bool IsMoving() const { return _isMove; }
    // The building being dragged, or null.
    eng::GameObject* Dragging() const { return _dragingBuildTransform.Get(); }

    // ---- taps ----
    // A tap on a building: its action when CheckBuild allows it.
    void ClickBuild(eng::GameObject* clicked, BuildTypeEnum type);
    // Move mode picks the building up; a finished one may act; one under construction offers the
    // speed-up. True when the building's action should run.
    bool CheckBuild(BuildTypeEnum type);

    // ---- display ----
    void Refresh();
    void RefreshBuild(BuildTypeEnum type);
    // A construction whose time ran out is finished and saved.
    void CheckBuildFinish(BuildTypeEnum type);
    void RefreshHuaJinBi();

    // ---- move mode ----
    void StartMove();
    void StartMove(const std::string& objectName);
    // The drop tap: refused while the dragged building overlaps something.
    void CheckEndMove();
    // Stores the dragged building where it stands and ends move mode.
    void EndMove();

    // ---- record events ----
    void OnBuildStart(BuildInst& build);
    void OnBuildFinish(BuildInst& build);

    // Starts the routine that rebuilds the navigation surface.
    void StartBuildNavMesh();
    eng::Routine BuildNavMesh();
    // The placement marker's diamond, and an unfinished building's tap area over its sign.
    void SetBuildCollider(BuildTypeEnum type);
    void ShowYongBing(eng::GameObject* walker, const YongBingInst& yongBing);
    // The pointer's world position (z 0).
    static eng::Vector3 GetMousePosition();
    // World x of the screen's left and right edges.
    static float ScreenLeft();
    static float ScreenRight();
    // The band's lower and upper y: the top of "Boundry/Bottom" and the bottom of "Boundry/Top".
    float BandBottom() const;
    float BandTop() const;
    eng::NavSurface2D* Surface() const { return _navMeshSurface.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void ShowSpeedUp(BuildTypeEnum type);
    void RunBuild(eng::GameObject* clicked, BuildTypeEnum type);
    void CollectHua(eng::GameObject* clicked);
    void RefreshHouseEquips();
    // "Move/No" of the dragged building is shown.
    bool DraggedOverlaps() const;
    void StopBlink(eng::GameObject* build);

    bool _isMove = false;
    eng::Handle<eng::GameObject> _dragingBuildTransform;
    eng::Vector3 _dragingOffset;
    eng::Handle<eng::GameObject> _dragMask;
    eng::Handle<eng::NavSurface2D> _navMeshSurface;
    int _finishSubscription = 0, _startSubscription = 0;
};

}  // namespace GM
