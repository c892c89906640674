/*
 * Runs the base map: it places every building from its record, shows it as built, under
 * construction or absent, and answers taps, dragging and record events. Refresh first finishes
 * constructions whose time is up, then draws. Moving is a mode: StartMove() enters it,
 * StartMove(name) picks a building up, Update makes it follow the pointer, and EndMove writes the
 * position to the record, saves and renews the navigation surface. Taps pass through CheckBuild,
 * which lets RunBuild act only on finished buildings outside that mode.
 */
#include "Main/UI/YaoSai.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/Util/TipHook.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Base/i18n/I18NTranslation.h"
#include "Main/Common/GameHelper.h"
#include "Main/Common/GameUtils.h"
#include "Main/Common/TableHelper.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/UI/BuildMove.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/Common/Dialogs.h"
#include "Main/UI/Common/HmsTimeCountDown.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/Common/SkeletonBlink.h"
#include "Main/UI/HouseBuildPanel.h"
#include "Main/UI/LiLianPanel.h"
#include "Main/UI/MainPanel.h"
#include "Main/UI/YaoSaiRole.h"
#include "SDK/RankManager.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordHooks.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/nav/NavSurface2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace GM {

namespace st = ScreenTexts;
using Base::Util::i18n::I18NTextMeshProUGUI;
using Base::Util::i18n::I18NTranslation;

namespace {

std::string BuildPath(BuildTypeEnum type) { return "Builds/" + YaoSai::BuildObjectName(type); }

// Takes a null object and returns null for it, so the result of BuildObject or of another Under
// can be passed in untested.
eng::GameObject* Under(eng::GameObject* go, const std::string& path) {
    eng::Transform* t = go ? go->GetTransform().TryFind(path) : nullptr;
    return t ? t->GetGameObject() : nullptr;
}

template <class T>
T* ComponentUnder(eng::GameObject* go, const std::string& path) {
    eng::GameObject* child = Under(go, path);
    return child ? child->GetComponent<T>() : nullptr;
}

// Looks at the object's own active flag, not at whether its parents are active.
bool Shown(eng::GameObject* go) { return go && go->ActiveSelf(); }

std::string Pos(float x, float y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

}  // namespace

// ---- kinds ----

const std::vector<BuildTypeEnum>& YaoSai::BuildTypes() {
    using B = BuildTypeEnum;
    // House is left out: it has no object under "Builds", and Awake gives it a listener of its
    // own. Every loop over the buildings relies on that.
    static const std::vector<BuildTypeEnum> types{B::YongBingCang, B::FaDianJi,    B::ShiLianDaTing,
                                                  B::SkillCenter,  B::DangAnGuan,  B::HeDan,
                                                  B::Hua,          B::PaiHangBang, B::GongHui};
    return types;
}

// The name is both the child's name under "Builds" and the key by which EndMove finds the record
// of a dropped building, so it must match the scene. An empty name means there is no such object.
std::string YaoSai::BuildObjectName(BuildTypeEnum type) {
    switch (type) {
        case BuildTypeEnum::YongBingCang: return "YongBing";
        case BuildTypeEnum::FaDianJi: return "FaDian";
        case BuildTypeEnum::ShiLianDaTing: return "Challenge";
        case BuildTypeEnum::SkillCenter: return "Skill";
        case BuildTypeEnum::DangAnGuan: return "Zombie";
        case BuildTypeEnum::HeDan: return "HeDan";
        case BuildTypeEnum::Hua: return "Hua";
        case BuildTypeEnum::PaiHangBang: return "PaiHangBang";
        case BuildTypeEnum::GongHui: return "GongHui";
        case BuildTypeEnum::House: return "";
    }
    return "";
}

// Without the empty test a House would look up the bare path "Builds/".
eng::GameObject* YaoSai::BuildObject(BuildTypeEnum type) const {
    const std::string name = BuildObjectName(type);
    return name.empty() ? nullptr : Child(BuildPath(type));
}

void YaoSai::SetDragMask(eng::GameObject* dragMask) { _dragMask = dragMask; }

// ---- created, shown, hidden ----

void YaoSai::Awake() {
    for (BuildTypeEnum type : BuildTypes()) {
        AddEventListener(BuildPath(type) + "/Click")
            ->SetHasClickAnim()
            ->SetParentClickAnim()
            ->OnClick.AddListener(
                [this, type](eng::GameObject* clicked, eng::PointerEventData&) { ClickBuild(clicked, type); });
        // A skin blinks only while its building is picked up.
        if (auto* blink = ComponentUnder<SkeletonBlink>(BuildObject(type), "Skin")) blink->SetEnabled(false);
    }
    AddEventListener("House")->OnClick.AddListener(
        [](eng::GameObject*, eng::PointerEventData&) { MainPanel::ShowSecondPanel(HouseBuildPanel::TemplatePath); });
    // A scene without a surface still runs: Start and BuildNavMesh test it before use.
    _navMeshSurface = eng::FindObjectOfType<eng::NavSurface2D>();
    if (!_navMeshSurface) eng::Log::Error("YaoSai: the scene has no navigation surface");
}

void YaoSai::OnEnable() {
    // Removes older subscriptions first, or a second enable would deliver each event twice.
    // Refresh below then settles constructions that ended while the map was hidden.
    Unsubscribe();
    _finishSubscription = GameRuntimeData::OnBuildFinish.Add([this](BuildInst& b) { OnBuildFinish(b); });
    _startSubscription = GameRuntimeData::OnBuildStart.Add([this](BuildInst& b) { OnBuildStart(b); });
    Refresh();
}

void YaoSai::OnDisable() { Unsubscribe(); }

void YaoSai::OnDestroy() {
    Unsubscribe();
    BaseUi::OnDestroy();
}

// The ids return to 0 because disable and destroy both come here, one after the other.
void YaoSai::Unsubscribe() {
    GameRuntimeData::OnBuildFinish.Remove(_finishSubscription);
    GameRuntimeData::OnBuildStart.Remove(_startSubscription);
    _finishSubscription = _startSubscription = 0;
}

// Without a camera the two edges fall back to values symmetric about 0: a reference width of 1000
// gives -5 here and 5 in ScreenRight.
float YaoSai::ScreenLeft() {
    eng::Camera* camera = eng::Camera::Main();
    return camera ? camera->BottomLeftWorldPoint().X : -eng::Camera::ReferenceWidth / 200;
}

float YaoSai::ScreenRight() {
    eng::Camera* camera = eng::Camera::Main();
    return camera ? camera->TopRightWorldPoint().X : eng::Camera::ReferenceWidth / 200;
}

void YaoSai::Start() {
    // Fits the scene to the visible width: the side objects move to the screen edges and keep
    // their height, the walls stand WallInset inside them, and the ground is made as wide as the
    // view less GroundMargin.
    const float left = ScreenLeft(), right = ScreenRight();
    for (const auto& [path, x] : {std::pair<const char*, float>{"Left", left}, {"Right", right}})
        if (eng::GameObject* side = Child(path)) {
            const eng::Vector3 p = side->GetTransform().Position();
            side->GetTransform().SetPosition({x, p.Y, 0});
        }
    if (eng::GameObject* wall = Child("Boundry/Left")) wall->GetTransform().SetPosition({left + WallInset, 0, 0});
    if (eng::GameObject* wall = Child("Boundry/Right")) wall->GetTransform().SetPosition({right - WallInset, 0, 0});
    if (auto* ground = ChildComponent<eng::BoxCollider2D>("Bg")) {
        const float width = right - left - GroundMargin;
        ground->SetSize({width, ground->Size().Y});
        // The walkable surface covers the ground.
        if (eng::NavSurface2D* surface = Surface(); surface && surface->GetGameObject() == ground->GetGameObject())
            surface->Size.X = width;
    }
    for (BuildTypeEnum type : BuildTypes()) SetBuildCollider(type);
    // Comes last, since a surface that collects from colliders has to find the sizes set above.
    StartBuildNavMesh();
}

// ---- display ----

void YaoSai::Refresh() {
    // All buildings are checked before the first is drawn, so a construction that has just ended
    // appears as built in the same refresh.
    for (BuildTypeEnum type : BuildTypes()) CheckBuildFinish(type);
    for (BuildTypeEnum type : BuildTypes()) RefreshBuild(type);
    RefreshHuaJinBi();
    RefreshHouseEquips();
}

void YaoSai::CheckBuildFinish(BuildTypeEnum type) {
    GameRuntimeData& record = GameRuntimeData::Instance();
    BuildInstPtr build = record.BuildInst(static_cast<int>(type));
    // Passes over a building that is finished, was never started, or is still in progress. What
    // remains is a construction whose time ran out without being marked as finished.
    if (build->IsBuild || build->BuildStartTime <= 0 || build->IsBuilding()) return;
    build->SetBuildFinish();
    record.OpSave();
}

// The band is the strip where buildings may stand. It runs from the upper edge of the bottom
// boundary to the lower edge of the top one, not between their centres; a missing collider counts
// as 0.
float YaoSai::BandBottom() const {
    auto* bottom = ChildComponent<eng::Collider2D>("Boundry/Bottom");
    return bottom ? bottom->GetBounds().Max().Y : 0;
}

float YaoSai::BandTop() const {
    auto* top = ChildComponent<eng::Collider2D>("Boundry/Top");
    return top ? top->GetBounds().Min().Y : 0;
}

void YaoSai::RefreshBuild(BuildTypeEnum type) {
    eng::GameObject* go = BuildObject(type);
    if (!go) {
        eng::Log::Error("YaoSai: no building object \"" + BuildPath(type) + "\"");
        return;
    }
    BuildInst& build = *GameRuntimeData::Instance().BuildInst(static_cast<int>(type));
    const bool building = build.IsBuilding();
    // Only buildings that stand on the map are checked. A position past either end of the band
    // goes to the same place, the left end for x and the bottom for y, even when it lay beyond the
    // right or the top.
    if (build.IsBuild || building) {
        const float left = ScreenLeft() + BandMargin, right = ScreenRight() - BandMargin;
        const float bottom = BandBottom(), top = BandTop();
        // Out of the band: the fixed fallback, kept in the record until its next save.
        if (build.PosX < left || build.PosX > right) {
            eng::Log::Warning("YaoSai: building " + BuildObjectName(type) + " stood off the band at " +
                              Pos(build.PosX, build.PosY) + "; x set to " + std::to_string(left));
            build.PosX = left;
        }
        if (build.PosY < bottom || build.PosY > top) {
            eng::Log::Warning("YaoSai: building " + BuildObjectName(type) + " stood off the band at " +
                              Pos(build.PosX, build.PosY) + "; y set to " + std::to_string(bottom));
            build.PosY = bottom;
        }
    }
    go->GetTransform().SetPosition({build.PosX, build.PosY, 0});
    eng::GameObject* skin = Under(go, "Skin");
    eng::GameObject* sign = Under(go, "Canvas/Building");
    if (build.IsBuild) {
        go->SetActive(true);
        // A building's picture is either a skeleton in "Skin" or a sprite in "Image"; the sprite
        // is switched on only when there is no skeleton.
        if (skin)
            skin->SetActive(true);
        else
            st::Show(Under(go, "Image"), true);
        st::Show(Under(go, "Shadow"), true);
        st::Show(Under(go, "Canvas/TextBg"), true);
        st::Show(Under(go, "Canvas/TextBg/Tip"), build.HasTip());
        st::Show(sign, false);
    } else if (building) {
        go->SetActive(true);
        st::Show(Under(go, "Image"), false);
        st::Show(skin, false);
        st::Show(Under(go, "Shadow"), false);
        st::Show(Under(go, "Canvas/TextBg"), false);
        st::Show(sign, true);
        if (auto* countdown = sign ? sign->GetComponentInChildren<HmsTimeCountDown>(true) : nullptr)
            countdown->SetRemainSecond(build.BuildRemainTime());
        // The sign says what is being built: the name label's text id, or its text when it has none.
        eng::GameObject* name = Under(go, "Canvas/TextBg");
        // TextBg was hidden a few lines above, so this lookup must take in inactive objects too.
        auto* nameId = name ? name->GetComponentInChildren<I18NTextMeshProUGUI>(true) : nullptr;
        eng::GameObject* label = Under(go, "Canvas/Building/TextBg/Text");
        if (nameId && !nameId->ID().empty())
            st::SetId(label, nameId->ID());
        else if (auto* nameText = name ? name->GetComponentInChildren<eng::Text>(true) : nullptr)
            st::SetText(label, nameText->GetText());
    } else {
        go->SetActive(false);
    }
    // The rest concerns the mercenaries who walk about, and they depend on this one building.
    if (type != BuildTypeEnum::YongBingCang) return;
    eng::GameObject* slots[] = {Child("YongBing1"), Child("YongBing2")};
    const YongBingUpPosEnum places[] = {YongBingUpPosEnum::Left, YongBingUpPosEnum::Right};
    for (int i = 0; i < 2; ++i) {
        if (!slots[i]) continue;
        // Slot and place share the index, so "YongBing1" shows the mercenary placed left. The
        // first match wins, and until the building is finished this stays null and the walker is
        // hidden.
        const YongBingInst* placed = nullptr;
        if (build.IsBuild)
            for (const auto& y : GameRuntimeData::Instance().YongBingInsts)
                if (y && y->UpPos == places[i]) {
                    placed = y.get();
                    break;
                }
        if (placed)
            ShowYongBing(slots[i], *placed);
        else
            slots[i]->SetActive(false);
    }
}

void YaoSai::ShowYongBing(eng::GameObject* walker, const YongBingInst& yongBing) {
    walker->SetActive(true);
    const auto names = GameUtils::YongBingAnimNames(yongBing.Id);
    // The data path and animation name have to be set before Initialize, which builds the skeleton
    // from them; the attachments are then chosen on the skeleton it built.
    if (auto* skeleton = walker->GetComponent<eng::SkeletonAnimation>()) {
        skeleton->SkeletonDataPath = GameUtils::YongBingSpinePath(yongBing.Id);
        skeleton->AnimationName = names.IdleAnim;
        skeleton->Initialize();
        GameHelper::SetYongBingAttachment(*skeleton, yongBing.Id);
    }
    if (auto* role = walker->GetComponent<YaoSaiRole>()) {
        // Both names are set before the walk starts, as the walker plays its animations by them.
        role->idleAnimName = names.IdleAnim;
        role->walkAnimName = names.WalkAnim;
        role->StartWalk();
    }
}

void YaoSai::RefreshHuaJinBi() {
    BuildInst& hua = *GameRuntimeData::Instance().BuildInst(static_cast<int>(BuildTypeEnum::Hua));
    // Brings the store up to date first, so the coins reflect the present moment and not the last
    // visit.
    hua.HuaRefreshJinBi();
    eng::GameObject* go = BuildObject(BuildTypeEnum::Hua);
    for (int i = 1; i <= CoinCount; ++i) st::Show(Under(go, "Canvas/JinBi" + std::to_string(i)), false);
    if (!hua.IsBuild || hua.Num <= 0) return;
    // Each coin is a tenth of a full store (whole-number divisions; a store unit of 0 counts as 1).
    const int unit = hua.HuaJinBiPerHour() * BuildInst::HuaMaxGenHour / CoinCount;
    // At least one coin shows as soon as there is any gold. With a unit of 50, 30 gold gives 0 and
    // is raised to 1, and 120 gives 2; the upper limit holds when the store has more than
    // CoinCount units.
    const int n = std::clamp(hua.Num / std::max(unit, 1), 1, CoinCount);
    for (int i = 1; i <= n; ++i) st::Show(Under(go, "Canvas/JinBi" + std::to_string(i)), true);
}

void YaoSai::RefreshHouseEquips() {
    eng::GameObject* equips = Child("HouseEquips");
    if (!equips) {
        eng::Log::Error("YaoSai: no \"HouseEquips\"");
        return;
    }
    // The previews are created as children of this object, so without clearing they would pile up
    // with each refresh.
    ClearChild(equips);
    for (const HousePartInstPtr& part : GameRuntimeData::Instance().HousePartInsts) {
        if (!part || !part->HasEquip()) continue;
        HouseEquipInst& device = *part->EquipInst;
        // Caught for each device separately: one whose preview fails is logged and the remaining
        // ones still appear.
        try {
            Main::Fight::SkillFactory::HouseEquipModifier(device.DataId)
                ->OnInitFight(*part, device, &equips->GetTransform(), PreviewDisY, false);
        } catch (const std::exception& e) {
            eng::Log::Error("YaoSai: no preview of device " + std::to_string(device.DataId) + ": " + e.what());
        }
    }
}

void YaoSai::SetBuildCollider(BuildTypeEnum type) {
    eng::GameObject* go = BuildObject(type);
    eng::GameObject* move = Under(go, "Move");
    auto* sprite = move ? move->GetComponent<eng::SpriteRenderer>() : nullptr;
    auto* polygon = move ? move->GetComponent<eng::PolygonCollider2D>() : nullptr;
    if (!sprite || !polygon) {
        eng::Log::Error("YaoSai: \"" + BuildPath(type) + "/Move\" has no sprite or polygon collider");
        return;
    }
    const eng::Vector2 size = sprite->Size();
    const float w = size.X, h = size.Y, s = MoveInset * move->GetTransform().LocalScale().X;
    // A diamond around the origin, pulled in by s at each corner. With w 4, h 2 and s 0.1 the
    // corners are (-1.9, 0), (0, 0.9), (1.9, 0) and (0, -0.9).
    polygon->SetPath({{-w / 2 + s, 0}, {0, h / 2 - s}, {w / 2 - s, 0}, {0, -h / 2 + s}});
    // A finished building keeps the tap area it has in the scene; the others get one that also
    // covers the construction sign.
    if (GameRuntimeData::Instance().BuildInst(static_cast<int>(type))->IsBuild) return;
    if (auto* click = ComponentUnder<eng::BoxCollider2D>(go, "Click")) {
        click->SetSize({w, h + SignHeight});
        // Moves the box up by half its height so that it starts at y 0: with h 2 and a sign height
        // of 1 it is 3 tall, centred at 1.5, and spans 0 to 3.
        click->SetOffset({0, h / 2 + SignHeight / 2});
    }
}

// ---- taps ----

void YaoSai::ClickBuild(eng::GameObject* clicked, BuildTypeEnum type) {
    if (CheckBuild(type)) RunBuild(clicked, type);
}

// True only for a finished building outside move mode. Otherwise the tap is used up here: in move
// mode it picks the building up, and during construction it offers the speed-up.
bool YaoSai::CheckBuild(BuildTypeEnum type) {
    if (_isMove) {
        StartMove(BuildObjectName(type));
        return false;
    }
    BuildInst& build = *GameRuntimeData::Instance().BuildInst(static_cast<int>(type));
    if (build.IsBuild) return true;
    if (build.IsBuilding()) ShowSpeedUp(type);
    return false;
}

// clicked matters only to the flower, whose coins fly from it. House does nothing here because its
// tap is handled by the listener from Awake.
void YaoSai::RunBuild(eng::GameObject* clicked, BuildTypeEnum type) {
    auto modal = [](const char* path) {
        if (auto* canvas = Base::UI::CanvasUi::Instance()) canvas->ShowModal(path);
    };
    switch (type) {
        case BuildTypeEnum::YongBingCang: MainPanel::ShowSecondPanel(YongBingPanelPath); break;
        case BuildTypeEnum::FaDianJi: MainPanel::ShowSecondPanel(FaDianJiPanelPath); break;
        case BuildTypeEnum::ShiLianDaTing: MainPanel::ShowSecondPanel(LiLianPanel::TemplatePath); break;
        case BuildTypeEnum::SkillCenter: MainPanel::ShowSecondPanel(SkillPanelPath); break;
        case BuildTypeEnum::DangAnGuan: MainPanel::ShowSecondPanel(ZombiePanelPath); break;
        case BuildTypeEnum::HeDan: modal(HeDanModalPath); break;
        case BuildTypeEnum::Hua: CollectHua(clicked); break;
        case BuildTypeEnum::PaiHangBang: Base::Util::RankManager::Show(); break;
        case BuildTypeEnum::GongHui: Base::Util::TipHook::ShowTip(I18NTranslation::FormatText(GuildTipId)); break;
        case BuildTypeEnum::House: break;
    }
}

void YaoSai::CollectHua(eng::GameObject* clicked) {
    BuildInst& hua = *GameRuntimeData::Instance().BuildInst(static_cast<int>(BuildTypeEnum::Hua));
    // Counts in what has grown since the last refresh, so the tap collects the full present
    // amount; only a store that is still empty opens the modal instead.
    hua.HuaRefreshJinBi();
    if (hua.Num <= 0) {
        if (auto* canvas = Base::UI::CanvasUi::Instance()) canvas->ShowModal(HuaModalPath);
        return;
    }
    Base::UI::UiSound::Play(CollectSound, false);
    // Copied before Num is set to 0, because the animation below needs the amount.
    const int amount = hua.Num;
    // A full store restarts the clock; a partial one keeps it, so the hour in progress still counts.
    if (hua.GenHour >= BuildInst::HuaMaxGenHour) hua.LastGenTime = RecordHooks::Now();
    hua.Num = 0;
    hua.GenHour = 0;
    // Stays at its default when there is no camera or no tapped object; the collecting itself goes
    // on.
    eng::Vector2 from;
    if (eng::Camera* camera = eng::Camera::Main(); camera && clicked)
        from = camera->WorldToScreenPoint(clicked->GetTransform().Position()).XY();
    PlayAddJinBiAnim(from, amount);
    // Num is 0 by now, so this takes the coins off the building.
    RefreshHuaJinBi();
}

void YaoSai::ShowSpeedUp(BuildTypeEnum type) {
    BuildInstPtr build = GameRuntimeData::Instance().BuildInst(static_cast<int>(type));
    Dialog* dialog = Dialog::Show();
    if (!dialog) return;
    const std::string nameId = TableHelper::BuildNameId(type);
    // The dialog can outlive the map. The callbacks share ownership of the build record, so
    // finishing and saving work without the map, and only the redraw is skipped when the handle is
    // empty.
    eng::Handle<YaoSai> self(this);
    // Used for both outcomes, the paid speed-up and the construction that ended by itself; paid
    // decides only whether the sound plays.
    auto finish = [self, build](bool paid) {
        if (paid) Base::UI::UiSound::Play(SpeedUpSound, false);
        build->SetBuildFinish();
        GameRuntimeData::Instance().OpSave();
        if (YaoSai* map = self.Get()) map->Refresh();
    };
    dialog
        ->Set(nameId.empty() ? "" : I18NTranslation::FormatText(nameId), I18NTranslation::FormatText(SpeedUpTextId),
              [finish] { finish(true); })
        ->SetCostZuanShi(build->SpeedUpCostZuanShi())
        // A construction that ended while the dialog was open costs nothing: it is only finished.
        ->SetLapse([build] { return !build->IsBuilding(); }, [finish] { finish(false); });
}

// ---- move mode ----

void YaoSai::StartMove() {
    // Enters the mode without picking anything up. All footprints appear with their "No" mark off,
    // since Update sets that mark only for the building being dragged.
    _isMove = true;
    for (BuildTypeEnum type : BuildTypes()) {
        eng::GameObject* go = BuildObject(type);
        st::Show(Under(go, "Move"), true);
        st::Show(Under(go, "Move/No"), false);
    }
}

void YaoSai::StartMove(const std::string& objectName) {
    eng::GameObject* go = Child("Builds/" + objectName);
    if (!go) {
        eng::Log::Error("YaoSai: no building \"" + objectName + "\" to pick up");
        return;
    }
    // A skeleton blinks through its own component; a building without one fades its sprite in and
    // out until StopBlink ends it.
    if (auto* blink = ComponentUnder<SkeletonBlink>(go, "Skin")) {
        blink->SetEnabled(true);
    } else if (auto* image = ComponentUnder<eng::SpriteRenderer>(go, "Image")) {
        // Picking up the same building again must start from full opacity with a single tween.
        // Without these two lines a second endless fade would join the first.
        image->SetColor(eng::Color::White());
        eng::Tweens::Kill(image);
        ManageTween(eng::Tweens::FadeTo(*image, 0, BlinkSeconds)
                        ->SetEase(eng::Ease::Linear)
                        ->SetLoops(-1, eng::LoopType::Yoyo));
    }
    _dragingBuildTransform = go;
    // Keeps the grabbed point under the pointer. With the building at (2, 1) and the pointer at
    // (1.5, 0.5) the offset is (0.5, 0.5), so a pointer at (3, 2) puts the building at (3.5, 2.5)
    // rather than making it jump.
    _dragingOffset = go->GetTransform().Position() - GetMousePosition();
    st::Show(_dragMask.Get(), true);
}

// Reads the mark that Update last set instead of testing the footprint again, so the answer always
// matches what the player sees. False when nothing is being dragged.
bool YaoSai::DraggedOverlaps() const { return Shown(Under(_dragingBuildTransform.Get(), "Move/No")); }

void YaoSai::Update() {
    eng::GameObject* go = _dragingBuildTransform.Get();
    // Empty when no building is picked up, which is the case in most frames.
    if (!go) return;
    go->GetTransform().SetPosition(GetMousePosition() + _dragingOffset);
    auto* move = ComponentUnder<BuildMove>(go, "Move");
    st::Show(Under(go, "Move/No"), move && move->HasTrigger());
}

void YaoSai::CheckEndMove() {
    // A building cannot be dropped on an obstacle: move mode goes on and the building keeps
    // following the pointer.
    if (DraggedOverlaps()) return;
    Base::UI::UiSound::Play(DropSound, false);
    EndMove();
}

// Undoes either kind of blinking. Setting the sprite to white matters because the fade may be
// stopped half transparent.
void YaoSai::StopBlink(eng::GameObject* build) {
    if (auto* image = ComponentUnder<eng::SpriteRenderer>(build, "Image")) {
        image->SetColor(eng::Color::White());
        eng::Tweens::Kill(image);
    }
    if (auto* blink = ComponentUnder<SkeletonBlink>(build, "Skin")) blink->SetEnabled(false);
}

void YaoSai::EndMove() {
    _isMove = false;
    for (BuildTypeEnum type : BuildTypes()) st::Show(Under(BuildObject(type), "Move"), false);
    eng::GameObject* go = _dragingBuildTransform.Get();
    // With nothing picked up, leaving the mode only hides the footprints; there is no position to
    // save and no surface to renew.
    if (!go) return;
    StopBlink(go);
    GameRuntimeData& record = GameRuntimeData::Instance();
    for (BuildTypeEnum type : BuildTypes())
        if (BuildObjectName(type) == go->Name()) {
            BuildInst& build = *record.BuildInst(static_cast<int>(type));
            // Stored exactly as dropped. The limits of the band are applied by RefreshBuild, so a
            // spot outside it is corrected at the next refresh.
            const eng::Vector3 p = go->GetTransform().Position();
            build.PosX = p.X;
            build.PosY = p.Y;
        }
    record.OpSave();
    // Update follows whatever this holds, so it has to be emptied for the building to stay where
    // it was dropped.
    _dragingBuildTransform = nullptr;
    StartBuildNavMesh();
}

// The pointer's place on the map. Z is forced to 0, the plane the buildings stand on, whatever
// depth the conversion returns; without a camera the result is the origin.
eng::Vector3 YaoSai::GetMousePosition() {
    eng::Camera* camera = eng::Camera::Main();
    if (!camera) return {};
    const eng::Vector2 pointer = eng::Input::PointerPosition();
    eng::Vector3 world = camera->ScreenToWorldPoint({pointer.X, pointer.Y, 0});
    world.Z = 0;
    return world;
}

// ---- record events ----

void YaoSai::OnBuildStart(BuildInst& build) {
    // Has to come before the move to the pointer: it shows the construction sign but also puts the
    // building at its recorded position, which would undo the placement below.
    RefreshBuild(build.Type);
    eng::GameObject* go = BuildObject(build.Type);
    if (!go) return;
    const eng::Vector3 p = GetMousePosition();
    // Placed under the pointer before it is picked up, so the drag offset comes out as about zero
    // and the new building hangs centred on the pointer.
    go->GetTransform().SetPosition(p);
    // Saved when the move ends.
    build.PosX = p.X;
    build.PosY = p.Y;
    // Enters the mode first and then picks up the new building, so the player chooses its spot at
    // once and EndMove records it.
    StartMove();
    StartMove(BuildObjectName(build.Type));
}

void YaoSai::OnBuildFinish(BuildInst& build) {
    if (build.Type == BuildTypeEnum::FaDianJi) {
        // A finished generator gives a one-time grant of stamina. This line adds it; the modal on
        // the next one only displays the same amount.
        GameRuntimeData::Instance().AddMaterial(MaterialInst::ID_TILI, GeneratorStamina);
        BuySuccessModal::Show(std::vector<MaterialInst>{MaterialInst(MaterialInst::ID_TILI, GeneratorStamina)}, false);
    }
    // Draws nothing itself: the places here that finish a building redraw the map afterwards.
    StartBuildNavMesh();
}

// ---- navigation ----

void YaoSai::StartBuildNavMesh() {
    // While the map is not active in the hierarchy no coroutine is started and the surface stays
    // as it was.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    StartCoroutine(BuildNavMesh());
}

eng::Routine YaoSai::BuildNavMesh() {
    eng::NavSurface2D* surface = Surface();
    if (!surface) co_return;
    // A surface built from colliders is rebuilt only after NavMeshWaitSeconds, any other at once.
    // The surface may disappear during the wait, so it is fetched and tested again before use.
    if (surface->CollectFromColliders) {
        co_await eng::WaitForSeconds{NavMeshWaitSeconds};
        surface = Surface();
        if (!surface) co_return;
    }
    surface->Rebuild();
}

}  // namespace GM
