/*
 * Shows a list of goods as tiles and, if asked, first puts them into the record. The Show
 * overloads turn their argument into one GoodsItem list and end in the first overload, which calls
 * Set; Set runs Grant when the flag is on and builds the tiles from its result. Gold and diamonds
 * are added without notification and their sums kept in _flyJinBi and _flyZuanShi, from which
 * Close starts the flight to the top bar.
 */
#include "Main/UI/BuySuccessModal.h"

#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgMaterial.h"
#include "Gen/CfgWeapon.h"
#include "Main/UI/Common/MainTopUI.h"
#include "Main/UI/Common/RewardMaterialItem.h"
#include "Save/GameRuntimeData.h"
#include "Save/Goods.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace GM {

namespace {

using Base::UI::CanvasUi;
constexpr const char* GrantSound = "升级和进阶音效";

const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }

// A material entry the tables know: a material row, or a weapon grant of a weapon row.
bool KnownMaterial(int id) {
    // Weapon grants share the number range of materials, shifted by WeaponIDStart: the id
    // WeaponIDStart + 3 is looked up as weapon 3.
    if (id >= MaterialInst::WeaponIDStart) return T().TbWeapon().ContainsKey(id - MaterialInst::WeaponIDStart);
    return T().TbMaterial().ContainsKey(id);
}

template <class T>
std::vector<GoodsItem> ToItems(const std::vector<T>& list) {
    // A null pointer in the list stays a null pointer of its kind; Grant and FillTile sort it out.
    return std::vector<GoodsItem>(list.begin(), list.end());
}

}  // namespace

BuySuccessModal* BuySuccessModal::Show(const std::vector<GoodsItem>& items, bool bCloseAddToSave) {
    CanvasUi* canvas = CanvasUi::Instance();
    if (!canvas) {
        eng::Log::Error(std::string("no screen manager to open ") + TemplatePath);
        return nullptr;
    }
    eng::GameObject* go = canvas->ShowModal(TemplatePath);
    if (!go) return nullptr;
    auto* modal = go->GetComponent<BuySuccessModal>();
    if (!modal) modal = go->AddComponent<BuySuccessModal>();
    modal->Set(items, bCloseAddToSave);
    return modal;
}

BuySuccessModal* BuySuccessModal::Show(const std::vector<MaterialInst>& items, bool bCloseAddToSave) {
    return Show(ToItems(items), bCloseAddToSave);
}

BuySuccessModal* BuySuccessModal::Show(const std::vector<JingShiInstPtr>& items, bool bCloseAddToSave) {
    return Show(ToItems(items), bCloseAddToSave);
}

BuySuccessModal* BuySuccessModal::Show(const std::vector<HouseEquipInstPtr>& items, bool bCloseAddToSave) {
    return Show(ToItems(items), bCloseAddToSave);
}

BuySuccessModal* BuySuccessModal::Show(const Goods& goods, bool bCloseAddToSave) {
    std::vector<GoodsItem> items = ToItems(goods.MaterialInsts);
    items.insert(items.end(), goods.JingShiInsts.begin(), goods.JingShiInsts.end());
    return Show(items, bCloseAddToSave);
}

BuySuccessModal* BuySuccessModal::Show(int materialId, int num) {
    return Show(std::vector<GoodsItem>{MaterialInst(materialId, num)}, false);
}

void BuySuccessModal::Awake() {
    AddEventListener(GetGameObject())->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        Close();
    });
}

void BuySuccessModal::Start() { Base::UI::UiSound::Play(GrantSound, true); }

std::vector<GoodsItem> BuySuccessModal::Grant(const std::vector<GoodsItem>& items) {
    GameRuntimeData& record = GameRuntimeData::Instance();
    // Holds one entry per tile in list order, while the vectors below collect by kind so that each
    // record call is made at most once.
    std::vector<GoodsItem> granted;
    std::vector<MaterialInst> materials;
    std::vector<JingShiInstPtr> crystals;
    std::vector<HouseEquipInstPtr> devices;
    int jinBi = 0, zuanShi = 0;
    auto addMaterial = [&](const MaterialInst& m) {
        // A negative count leaves no tile at all, whereas an id refused below keeps its place as
        // an unfilled one.
        if (m.Num < 0) {
            eng::Log::Error("BuySuccessModal: negative count " + std::to_string(m.Num) + " of material " +
                            std::to_string(m.DataId) + " refused");
            return;
        }
        // A random placeholder that is still one after Format is refused even if the table has a
        // row for it.
        if (m.DataId == MaterialInst::ID_RandomJingHe || !KnownMaterial(m.DataId)) {
            eng::Log::Error("BuySuccessModal: material " + std::to_string(m.DataId) + " cannot be granted");
            granted.emplace_back(std::monostate{});
            return;
        }
        // Gold and diamonds are kept out of the bag materials because they go in through the
        // NoNotify calls. Two gold entries of 100 and 50 make two tiles but a single addition of
        // 150.
        if (m.DataId == MaterialInst::ID_JinBi)
            jinBi += m.Num;
        else if (m.DataId == MaterialInst::ID_ZuanShi)
            zuanShi += m.Num;
        else
            materials.push_back(m);
        granted.emplace_back(m);
    };
    for (const GoodsItem& item : items) {
        if (const auto* m = std::get_if<MaterialInst>(&item)) {
            // Random placeholders become their drawn members before anything lands in the bag.
            const Goods drawn = MaterialInst::Format({*m});
            for (const MaterialInst& d : drawn.MaterialInsts) addMaterial(d);
            for (const JingShiInstPtr& c : drawn.JingShiInsts) {
                crystals.push_back(c);
                granted.emplace_back(c);
            }
        } else if (const auto* c = std::get_if<JingShiInstPtr>(&item); c && *c) {
            crystals.push_back(*c);
            granted.emplace_back(*c);
        } else if (const auto* d = std::get_if<HouseEquipInstPtr>(&item); d && *d) {
            devices.push_back(*d);
            granted.emplace_back(*d);
        } else {
            // Null pointers end here along with monostate: nothing is granted, but the tile order
            // still matches the list.
            granted.emplace_back(std::monostate{});
        }
    }
    if (!materials.empty()) record.AddMaterials(materials);
    if (!crystals.empty()) record.AddJingShis(crystals);
    if (!devices.empty()) record.AddHouseEquipInst(devices);
    // Gold and diamonds count up on the top bar as their icons arrive when the dialog closes.
    if (jinBi > 0) record.AddJinBiNoNotify(jinBi);
    if (zuanShi > 0) record.AddZuanShiNoNotify(zuanShi);
    // Added up rather than assigned, so if Set grants twice on the same dialog, Close flies the
    // total of both.
    _flyJinBi += jinBi;
    _flyZuanShi += zuanShi;
    // One save after all additions, so the stored record holds the whole list.
    record.OpSave();
    return granted;
}

void BuySuccessModal::Set(const std::vector<GoodsItem>& items, bool bCloseAddToSave) {
    _isCloseAddToSave = bCloseAddToSave;
    // The tiles follow what Grant returned, so a random entry shows its drawn members. Granting
    // comes before the list lookup: if the list object is missing, only the display is lost, not
    // the goods.
    _items = bCloseAddToSave ? Grant(items) : items;
    eng::GameObject* list = Child(ListPath);
    if (!list) {
        eng::Log::Error(std::string("BuySuccessModal: no \"") + ListPath + "\"");
        return;
    }
    ClearChild(list);
    // On a refill the old sequence must stop, as its tweens belong to the tiles just cleared.
    if (_popIn) _popIn->Kill();
    _popIn = eng::Tweens::NewSequence();
    // Unscaled time lets the tiles appear even while the game's time scale is 0.
    _popIn->SetUnscaledTime();
    float at = 0;
    for (const GoodsItem& item : _items) {
        eng::GameObject* tile = eng::Templates::Instantiate(TilePath, &list->GetTransform());
        if (!tile) {
            eng::Log::Error(std::string("BuySuccessModal: the tile \"") + TilePath + "\" cannot be made");
            break;
        }
        FillTile(*tile, item);
        tile->SetActive(false);
        // The callback holds a handle instead of the pointer, so a tile destroyed before its turn
        // is skipped.
        eng::Handle<eng::GameObject> ref(tile);
        // The two steps add up to TileInterval per tile: tiles show at 0.1, 0.3 and 0.5 seconds.
        // Each pop takes 0.4 seconds, 0.2 up and 0.2 back, so neighbouring pops overlap.
        at += TileWait;
        _popIn->InsertCallback(at, [ref] {
            if (eng::GameObject* t = ref.Get()) t->SetActive(true);
        });
        _popIn->Insert(at, eng::Tweens::Scale(tile, 1.1f, TilePop)->SetLoops(2, eng::LoopType::Yoyo));
        at += TileInterval - TileWait;
    }
    ManageTween(_popIn);
}

void BuySuccessModal::FillTile(eng::GameObject& tile, const GoodsItem& item) {
    auto* widget = tile.GetComponent<RewardMaterialItem>();
    if (!widget) {
        eng::Log::Error(std::string("BuySuccessModal: the tile \"") + TilePath + "\" has no RewardMaterialItem");
        return;
    }
    if (const auto* m = std::get_if<MaterialInst>(&item)) {
        // Grant has already replaced unknown ids by monostate, so this check matters for lists
        // that are shown without granting.
        if (!KnownMaterial(m->DataId)) {
            eng::Log::Error("BuySuccessModal: no material " + std::to_string(m->DataId) +
                            " in the table; its tile stays empty");
            return;
        }
        widget->Set(*m, true, false);
    } else if (const auto* c = std::get_if<JingShiInstPtr>(&item); c && *c) {
        widget->SetJingShi(**c, 1);
    } else if (const auto* d = std::get_if<HouseEquipInstPtr>(&item); d && *d) {
        widget->SetHouseEquip(**d);
    }
}

void BuySuccessModal::Close() {
    // Further clicks must neither close the modal underneath nor start the flight again.
    if (_closed) return;
    _closed = true;
    CanvasUi* canvas = CanvasUi::Instance();
    if (!canvas) return;
    canvas->CloseModal();
    // The sums are above 0 only if Grant ran, so a dialog that merely displays goods ends here.
    if (!MainTopUI::Instance || (_flyJinBi <= 0 && _flyZuanShi <= 0)) return;
    // Already granted and saved: the flight only counts the top bar up.
    const auto* rect = eng::RectTransform::Of(*canvas->GetGameObject());
    const eng::Vector2 size = rect ? eng::Vector2{rect->Rect().Width, rect->Rect().Height} : eng::Vector2{0, 0};
    // On a canvas of 1920 by 1080 the centre is (960, 540), so gold starts at (760, 540) and
    // diamonds at (1160, 540).
    const eng::Vector2 centre{size.X / 2, size.Y / 2};
    if (_flyJinBi > 0)
        PlayAddAnim(
            {centre.X - FlyOffsetX, centre.Y}, MainTopUI::JinBiPos(), _flyJinBi, JinBiIcon,
            [](int n) { GameRuntimeData::OnJinBiAdd(n); }, nullptr);
    if (_flyZuanShi > 0)
        PlayAddAnim(
            {centre.X + FlyOffsetX, centre.Y}, MainTopUI::ZuanShiPos(), _flyZuanShi, ZuanShiIcon,
            [](int n) { GameRuntimeData::OnZuanShiAdd(n); }, nullptr);
}

}  // namespace GM
