// Every screen's declared child paths exist in its shipped template with the right component.
#include <span>
#include <string>

#include "Base/UI/UiBinding.h"
#include "Main/UI/AchievementModal.h"
#include "Main/UI/BaoXiangModal.h"
#include "Main/UI/BaoXiangOpenModal.h"
#include "Main/UI/BossRewardModal.h"
#include "Main/UI/BossRewardScrollView.h"
#include "Main/UI/Buy2Modal.h"
#include "Main/UI/BuyHeDanModal.h"
#include "Main/UI/BuyJinBiModal.h"
#include "Main/UI/BuyModal.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "Main/UI/Common/AdProgressBtn.h"
#include "Main/UI/Common/BaoXiangItem.h"
#include "Main/UI/Common/Dialogs.h"
#include "Main/UI/Common/EndGameModal.h"
#include "Main/UI/Common/HouseEquipItem.h"
#include "Main/UI/Common/JinBiLayout.h"
#include "Main/UI/Common/JingShiDet.h"
#include "Main/UI/Common/LevelLiBaoItem.h"
#include "Main/UI/Common/LevelScrollView.h"
#include "Main/UI/Common/MainTopUI.h"
#include "Main/UI/Common/ModalCloseUI.h"
#include "Main/UI/Common/RewardItem.h"
#include "Main/UI/Common/RewardMaterialItem.h"
#include "Main/UI/Common/UiSetup.h"
#include "Main/UI/Common/WeaponEffect.h"
#include "Main/UI/Common/YongBingItem.h"
#include "Main/UI/Common/YueKaItem.h"
#include "Main/UI/Common/ZuanShiLayout.h"
#include "Main/UI/DuanZhaoModal.h"
#include "Main/UI/DuanZhaoSuccessModal.h"
#include "Main/UI/EquipDetModal.h"
#include "Main/UI/FaDianJiPanel.h"
#include "Main/UI/FightPanel.h"
#include "Main/UI/FightRewardPreviewPop.h"
#include "Main/UI/FightTabPanel.h"
#include "Main/UI/HeDanModal.h"
#include "Main/UI/HouseBuild.h"
#include "Main/UI/HouseBuildPanel.h"
#include "Main/UI/HouseEquipComposeModal.h"
#include "Main/UI/HouseEquipDetModal.h"
#include "Main/UI/HouseEquipReplaceModal.h"
#include "Main/UI/HouseEquipResetModal.h"
#include "Main/UI/HouseEquipResetSkillModal.h"
#include "Main/UI/HuaModal.h"
#include "Main/UI/HuoDongDayTab.h"
#include "Main/UI/HuoDongTotalTab.h"
#include "Main/UI/JiJinPanel.h"
#include "Main/UI/JingShiComposeModal.h"
#include "Main/UI/JingShiDetModal.h"
#include "Main/UI/JingShiInLayModal.h"
#include "Main/UI/JingShiOverviewModal.h"
#include "Main/UI/JingShiXiLianModal.h"
#include "Main/UI/LanChooseModal.h"
#include "Main/UI/LevelDetModal.h"
#include "Main/UI/LiLian2FightUI.h"
#include "Main/UI/LiLianPanel.h"
#include "Main/UI/MainPanel.h"
#include "Main/UI/PrivacyModal.h"
#include "Main/UI/QianGuanModal.h"
#include "Main/UI/RoleTabPanel.h"
#include "Main/UI/SetupModal.h"
#include "Main/UI/ShouCongModal.h"
#include "Main/UI/SignModal.h"
#include "Main/UI/SkillDetModal.h"
#include "Main/UI/SkillPanel.h"
#include "Main/UI/StartPanel.h"
#include "Main/UI/StoreTabPanel.h"
#include "Main/UI/TaskModal.h"
#include "Main/UI/Test/TestModals.h"
#include "Main/UI/TipModals.h"
#include "Main/UI/WeaponDetModal.h"
#include "Main/UI/WeaponResetModal.h"
#include "Main/UI/WeaponTabPanel.h"
#include "Main/UI/WuPinDetModal.h"
#include "Main/UI/YaoSai.h"
#include "Main/UI/YaoSaiBuildModal.h"
#include "Main/UI/YaoSaiTabPanel.h"
#include "Main/UI/YongBingDetModal.h"
#include "Main/UI/YongBingPanel.h"
#include "Main/UI/YongBingReplaceModal.h"
#include "Main/UI/ZombieDetModal.h"
#include "Main/UI/ZombiePanel.h"
#include "engine/core/GameObject.h"
#include "engine/res/Template.h"
#include "support/UiScreenFixture.h"

namespace {

// Compares shipped templates with the tables of child paths and component kinds that the screens
// declare. A row of the table in the test joins a template, a binding table and, if needed, the
// object inside the template where that table applies. For each row the loop creates a fresh
// instance, resolves each path from the root, tests the component there and destroys the instance
// again. A missing template or path ends the test at once, while a wrong component is reported and
// the loop goes on. Errors logged along the way also fail the test.
struct Contract {
    // The path given to the template loader, and the name that failure messages start with. The
    // row does not own the characters, so they must live until the loop has finished; literals and
    // static constants do.
    const char* Template;
    // A view of a table held elsewhere, so that rows can share one table: ModalCloseUI::Bindings,
    // for instance, is checked against many templates. The table needs static storage or must at
    // least outlive the loop.
    std::span<const Base::UI::UiBinding> Bindings;
    // Written without a slash at either end, since the loop puts the slash in when it joins this
    // with a binding's path. The default lets a row leave it out when the bindings start at the
    // template's root.
    std::string_view Under = {};  // the screen's object within the template ("" is its root)
};

// Adds nothing to the base fixture, which provides the running engine, the captured logs and the
// frame stepping that the loop uses.
class TemplateContractTest : public support::UiScreenTest {};

// Checked against the canvas templates of both the start and the game scene. The tables here are
// for templates that the list pairs with no class table for these paths; as constants at namespace
// scope they outlive the spans made from them.
constexpr Base::UI::UiBinding CanvasBindings[] = {{"Match", Base::UI::UiKind::Rect}, {"Talk", Base::UI::UiKind::Rect}};
// An empty path stands for the object the row starts at, here the template's root. The CanvasGroup
// must therefore sit on the tip itself, and the text on a direct child.
constexpr Base::UI::UiBinding TipBindings[] = {{"", Base::UI::UiKind::CanvasGroup}, {"Text", Base::UI::UiKind::Text}};
// Unlike the plain tip, the group sits on a child and not on the root. The three entries go down
// one level at a time, so a failure names the first level that is missing: "Content", then
// "Content/Bg", then "Content/Bg/Text".
constexpr Base::UI::UiBinding InfoTipBindings[] = {{"Content", Base::UI::UiKind::CanvasGroup},
                                                   {"Content/Bg", Base::UI::UiKind::Rect},
                                                   {"Content/Bg/Text", Base::UI::UiKind::Text}};
// Two of the seven children need a particular component, an image on "Icon" and a text on "Text";
// the other five are listed as plain objects. A missing child fails in either case, because the
// path is resolved before the kind is looked at.
constexpr Base::UI::UiBinding JingHeBindings[] = {
    {"IconNo", Base::UI::UiKind::Object},   {"Icon", Base::UI::UiKind::Image},
    {"Text", Base::UI::UiKind::Text},       {"UnEquipBtn", Base::UI::UiKind::Object},
    {"ZhuanShu", Base::UI::UiKind::Object}, {"Lock", Base::UI::UiKind::Object},
    {"New", Base::UI::UiKind::Object}};
// With a single empty path no child is looked up, and the image has to be on the root of the mask.
constexpr Base::UI::UiBinding MaskBindings[] = {{"", Base::UI::UiKind::Image}};
// The start and main screens sit under "Match" of their scene's canvas.
constexpr Base::UI::UiBinding StartSceneBindings[] = {{"Match/StartPanel", Base::UI::UiKind::Rect}};
// This row comes before the rows that look below "Match/MainPanel" for the weapon, hero, fortress,
// store and level tabs. If the panel were renamed, the failure would name the panel itself and not
// some child deep inside a tab.
constexpr Base::UI::UiBinding GameSceneBindings[] = {{"Match/MainPanel", Base::UI::UiKind::Rect}};
// Both texts are required. The same template is also checked against ModalCloseUI::Bindings in a
// row of its own.
constexpr Base::UI::UiBinding XieYiBindings[] = {{"Content/Desc", Base::UI::UiKind::Text},
                                                 {"Content/Desc2", Base::UI::UiKind::Text}};
// Extends the check of the privacy modal: its template has one row for the table its class
// declares and another for this text.
constexpr Base::UI::UiBinding PrivacyTextBindings[] = {{"Content/Desc", Base::UI::UiKind::Text}};

// One test covers all rows, so the first missing template or path hides whatever is wrong in later
// rows. After mending such a failure, run it again until it passes.
TEST_F(TemplateContractTest, EveryDeclaredPathExistsWithItsComponent) {
    // A template appears once for each table that applies to it: a modal usually has its own
    // bindings and those of the shared close part, and an embedded part has a row with its place
    // inside the template. Repeated children are often sampled, as with sign-in cards 1 and 7,
    // while the build modal lists rows 1 to 3 and 5 to 10. The order decides only which failure is
    // seen first. A new screen is covered only once it has a row here.
    const Contract contracts[] = {
        {GM::DialogTip::TemplatePath, GM::DialogTip::Bindings},
        {GM::DialogYesNo::TemplatePath, GM::DialogYesNo::Bindings},
        {GM::Dialog::TemplatePath, GM::Dialog::Bindings},
        {GM::EndGameModal::TemplatePath, GM::EndGameModal::Bindings},
        {GM::MainTopUI::TemplatePath, GM::MainTopUI::Bindings},
        {"Prefabs/UIMain/Common/RewardItem", GM::RewardItem::Bindings},
        {"Prefabs/UIMain/LevelDet/RewardItem", GM::RewardMaterialItem::Bindings},
        {GM::YongBingItem::TemplatePath, GM::YongBingItem::Bindings},
        {"Prefabs/Common/UiTip", TipBindings},
        {"Prefabs/Common/InfoTip", InfoTipBindings},
        {"Prefabs/Common/UIMask", MaskBindings},
        {"Prefabs/UIMain/Weapon/JingHeItem", JingHeBindings},
        {GM::BuySuccessModal::TemplatePath, GM::BuySuccessModal::Bindings},
        {GM::Buy2Modal::TemplatePath, GM::Buy2Modal::Bindings},
        {GM::Buy2Modal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::BuyModal::TemplatePath, GM::BuyModal::Bindings},
        {GM::BuyModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::BuyHeDanModal::TemplatePath, GM::BuyHeDanModal::Bindings},
        {GM::BuyHeDanModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::BuyJinBiModal::TemplatePath, GM::BuyJinBiModal::Bindings},
        {GM::BuyZuanShiModal::TemplatePath, GM::BuyZuanShiModal::Bindings},
        {GM::WuPinDetModal::TemplatePath, GM::WuPinDetModal::Bindings},
        {GM::AdProgressBtn::TestTemplatePath, GM::AdProgressBtn::Bindings},
        {GM::UiSetup::CanvasTemplate(GM::UiSetup::StartScene), CanvasBindings},
        {GM::UiSetup::CanvasTemplate(GM::UiSetup::GameScene), CanvasBindings},
        {GM::UiSetup::CanvasTemplate(GM::UiSetup::StartScene), StartSceneBindings},
        {GM::UiSetup::CanvasTemplate(GM::UiSetup::GameScene), GameSceneBindings},
        {GM::PrivacyModal::TemplatePath, GM::PrivacyModal::Bindings},
        {GM::PrivacyModal::TemplatePath, PrivacyTextBindings},
        {"Prefabs/UIPanel/PrivacyXieYiModal", XieYiBindings},
        {"Prefabs/UIPanel/PrivacyXieYiModal", GM::ModalCloseUI::Bindings},
        {GM::SetupModal::TemplatePath, GM::SetupModal::Bindings},
        {GM::SetupModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::SetupModal::ZhiZuoModalPath, GM::ModalCloseUI::Bindings},
        {GM::UiSetup::CanvasTemplate(GM::UiSetup::StartScene), GM::StartPanel::Bindings, "Match/StartPanel"},
        {GM::UiSetup::CanvasTemplate(GM::UiSetup::GameScene), GM::MainPanel::Bindings, "Match/MainPanel"},
        {GM::LanChooseModal::TemplatePath, GM::LanChooseModal::Bindings},
        {GM::LanChooseModal::ItemPath, GM::LanChooseModal::ItemBindings},
        {GM::EquipDetModal::TemplatePath, GM::EquipDetBaseModal::SharedBindings},
        {GM::EquipDetModal::TemplatePath, GM::EquipDetModal::Bindings},
        {GM::EquipDetModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::WeaponDetModal::TemplatePath, GM::EquipDetBaseModal::SharedBindings},
        {GM::WeaponDetModal::TemplatePath, GM::WeaponDetModal::Bindings},
        {GM::WeaponDetModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::WeaponDetModal::TemplatePath, GM::WeaponEffect::Bindings, "Content/WeaponEffect"},
        {GM::EquipDetBaseModal::DuanZhaoWeaponPath, GM::DuanZhaoModal::SharedBindings},
        {GM::EquipDetBaseModal::DuanZhaoWeaponPath, GM::DuanZhaoModal::WeaponBindings},
        {GM::EquipDetBaseModal::DuanZhaoWeaponPath, GM::ModalCloseUI::Bindings},
        {GM::EquipDetBaseModal::DuanZhaoEquipPath, GM::DuanZhaoModal::SharedBindings},
        {GM::EquipDetBaseModal::DuanZhaoEquipPath, GM::DuanZhaoModal::EquipBindings},
        {GM::EquipDetBaseModal::DuanZhaoEquipPath, GM::ModalCloseUI::Bindings},
        {GM::DuanZhaoSuccessModal::TemplatePath, GM::DuanZhaoSuccessModal::Bindings},
        {GM::WeaponResetModal::TemplatePath, GM::WeaponResetModal::Bindings},
        {GM::WeaponResetModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::WeaponResetModal::TemplatePath, GM::RewardItem::Bindings, "Content/ReturnList/2"},
        {GM::UiSetup::CanvasTemplate(GM::UiSetup::GameScene), GM::WeaponTabPanel::Bindings,
         "Match/MainPanel/WeaponTab/Content"},
        {GM::WeaponTabPanel::ItemPath, GM::WeaponTabPanel::ItemBindings},
        {GM::WeaponTabPanel::ItemPath, GM::AdProgressBtn::Bindings, "AdProgressBtn"},
        {GM::WeaponTabPanel::SkillItemPath, GM::WeaponTabPanel::SkillItemBindings},
        {GM::WeaponTabPanel::SkillTipPath, GM::WeaponTabPanel::SkillTipBindings},
        {GM::FightPanel::TemplatePath, GM::FightPanel::Bindings},
        {GM::FightPanel::TemplatePath, GM::FightPanel::SlotBindings, "ChooseSkillList/Slot1"},
        {GM::FightPanel::TemplatePath, GM::FightPanel::SlotBindings, "ChooseSkillList/Slot2"},
        {GM::FightPanel::TemplatePath, GM::FightPanel::SlotBindings, "ChooseSkillList/Slot3"},
        {GM::FightPanel::TemplatePath, GM::FightPanel::SlotBindings, "ChooseSkillList/Slot4"},
        {GM::FightPanel::SkillItemPath, GM::FightPanel::SkillItemBindings},
        // The hero tab and the crystal modals.
        {GM::UiSetup::CanvasTemplate(GM::UiSetup::GameScene), GM::RoleTabPanel::Bindings,
         "Match/MainPanel/RoleTab/Content"},
        {GM::RoleTabPanel::ItemPath, GM::JingShiComposeModal::ItemBindings},
        {GM::JingShiComposeModal::TemplatePath, GM::JingShiComposeModal::Bindings},
        {GM::JingShiDetModal::TemplatePath, GM::JingShiDetModal::Bindings},
        {GM::JingShiDetModal::TemplatePath, GM::JingShiDet::Bindings, "Content/JingShiDet"},
        {GM::JingShiInLayModal::TemplatePath, GM::JingShiInLayModal::Bindings},
        {GM::JingShiInLayModal::TemplatePath, GM::JingShiDet::Bindings, "Content/Bg/JingShiDet"},
        {GM::JingShiInLayModal::SocketPath, GM::JingShiInLayModal::SocketBindings},
        {GM::JingShiXiLianModal::TemplatePath, GM::JingShiXiLianModal::Bindings},
        {GM::JingShiXiLianModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::JingShiOverviewModal::TemplatePath, GM::JingShiOverviewModal::Bindings},
        {GM::JingShiOverviewModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::JingShiOverviewModal::ItemPath, GM::JingShiOverviewModal::ItemBindings},
        // The house build screen and the house-device modals.
        {GM::HouseBuildPanel::TemplatePath, GM::HouseBuildPanel::Bindings},
        {GM::HouseBuildPanel::TemplatePath, GM::BottomBackUI::Bindings, GM::HouseBuildPanel::BottomPath},
        {GM::HouseBuildPanel::TilePath, GM::HouseEquipItemSmall::Bindings},
        {GM::HouseBuild::TemplatePath, GM::HouseBuildPanel::SceneBindings},
        {GM::HouseEquipDetModal::TemplatePath, GM::HouseEquipDetModal::Bindings},
        {GM::HouseEquipDetModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::HouseEquipDetModal::TemplatePath, GM::HouseEquipItem::Bindings, "Content/EquipItem"},
        {GM::HouseEquipDetModal::SkillItemPath, GM::HouseEquipDetModal::SkillItemBindings},
        {GM::HouseEquipComposeModal::TemplatePath, GM::HouseEquipComposeModal::Bindings},
        {GM::HouseEquipComposeModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::HouseEquipReplaceModal::TemplatePath, GM::HouseEquipReplaceModal::Bindings},
        {GM::HouseEquipReplaceModal::TemplatePath, GM::HouseEquipItem::Bindings, "Content/Left"},
        {GM::HouseEquipReplaceModal::TemplatePath, GM::HouseEquipItem::Bindings, "Content/Right"},
        {GM::HouseEquipResetModal::TemplatePath, GM::HouseEquipResetModal::Bindings},
        {GM::HouseEquipResetModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::HouseEquipResetModal::TemplatePath, GM::RewardItem::Bindings, "Content/ReturnList/2"},
        {GM::HouseEquipResetModal::TemplatePath, GM::RewardItem::Bindings, "Content/ReturnList/3"},
        {GM::HouseEquipResetSkillModal::TemplatePath, GM::HouseEquipResetSkillModal::Bindings},
        {GM::HouseEquipResetSkillModal::TemplatePath, GM::ModalCloseUI::Bindings},
        // The reward screens.
        {GM::SignModal::TemplatePath, GM::SignModal::Bindings},
        {GM::SignModal::TemplatePath, GM::SignModal::CardBindings, "Content/List/1"},
        {GM::SignModal::TemplatePath, GM::SignModal::CardBindings, "Content/List/7"},
        {GM::SignModal::TemplatePath, GM::RewardItem::Bindings, "Content/List/1/Reward1"},
        {GM::SignModal::TemplatePath, GM::RewardItem::Bindings, "Content/List/1/Reward2"},
        {GM::SignModal::TemplatePath, GM::AdProgressBtn::Bindings, "Content/AdProgressBtn"},
        {GM::TaskModal::TemplatePath, GM::TaskModal::Bindings},
        {GM::TaskModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::TaskModal::ItemPath, GM::TaskModal::ItemBindings},
        {GM::TaskModal::RewardItemPath, GM::RewardItem::Bindings},
        {GM::JiJinPanel::TemplatePath, GM::JiJinPanel::Bindings},
        {GM::JiJinPanel::TemplatePath, GM::BottomBackUI::Bindings, "Bottom"},
        {GM::JiJinPanel::TemplatePath, GM::AdProgressBtn::Bindings, "Head/Mid/AdProgressBtn"},
        {GM::JiJinPanel::TemplatePath, GM::AdProgressBtn::Bindings, "Head/Right/AdProgressBtn"},
        {GM::JiJinPanel::ItemPath, GM::JiJinPanel::ItemBindings},
        {GM::QianGuanModal::TemplatePath, GM::QianGuanModal::Bindings},
        {GM::QianGuanModal::TemplatePath, GM::AdProgressBtn::Bindings, "Content/AdProgressBtn"},
        {GM::ShouCongModal::TemplatePath, GM::ShouCongModal::Bindings},
        {GM::ShouCongModal::TemplatePath, GM::AdProgressBtn::Bindings, "Content/AdProgressBtn"},
        {GM::ShouCongModal::TemplatePath, GM::RewardItem::Bindings, "Content/List/2"},
        {GM::ShouCongModal::TemplatePath, GM::RewardItem::Bindings, "Content/List/3"},
        {GM::HuoDongDayTab::PanelPath, GM::HuoDongDayTab::Bindings, "Tabs/DayTab/Content"},
        {GM::HuoDongDayTab::PanelPath, GM::HuoDongTotalTab::Bindings, "Tabs/TotalTab/Content"},
        {GM::HuoDongDayTab::PanelPath, GM::BottomBackUI::Bindings, "Bottom"},
        {GM::HuoDongDayTab::ItemPath, GM::HuoDongDayTab::ItemBindings},
        {GM::HuoDongDayTab::ItemPath, GM::RewardMaterialItem::Bindings, "RewardItem1"},
        {GM::HuoDongDayTab::TotalItemPath, GM::HuoDongDayTab::TotalItemBindings},
        {GM::HuoDongDayTab::TotalItemPath, GM::RewardMaterialItem::Bindings, "RewardItem"},
        {GM::HuoDongTotalTab::ItemPath, GM::HuoDongTotalTab::ItemBindings},
        {GM::HuoDongTotalTab::ItemPath, GM::RewardMaterialItem::Bindings, "RewardItem2"},
        {GM::AchievementModal::TemplatePath, GM::AchievementModal::Bindings},
        {GM::AchievementModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::AchievementModal::ItemPath, GM::AchievementModal::ItemBindings},
        // The battle's end.
        {GM::FightPanel::SkillDamageItemPath, GM::FightPanel::SkillDamageItemBindings},
        {GM::TipUnlockHouseEquipModal::TemplatePath, GM::TipUnlockHouseEquipModal::Bindings},
        {GM::TipUnlockHouseEquipModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::TipUnlockWeaponModal::TemplatePath, GM::TipUnlockWeaponModal::Bindings},
        {GM::TipUnlockWeaponModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::TipUnlockSkillModal::TemplatePath, GM::TipUnlockSkillModal::Bindings},
        {GM::TipUnlockSkillModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::TipPingLunModal::TemplatePath, GM::TipPingLunModal::Bindings},
        {GM::TipPingLunModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::TipBianQiangModal::TemplatePath, GM::TipBianQiangModal::Bindings},
        {GM::TipBianQiangModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::TipTapBuyModal::TemplatePath, GM::TipTapBuyModal::Bindings},
        {GM::TipTapBuyModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::TestSkillModal::TemplatePath, GM::TestModalBase::Bindings},
        {GM::TestZombieModal::TemplatePath, GM::TestModalBase::Bindings},
        {GM::BossRewardModal::TemplatePath, GM::BossRewardModal::Bindings},
        {GM::BossRewardModal::GetItemPath, GM::BossRewardModal::GetItemBindings},
        {"Prefabs/UIMain/Fight/BossRewardCell", GM::BossRewardCell::Bindings},
        {GM::LiLianPanel::TemplatePath, GM::LiLianPanel::Bindings},
        {GM::LiLianPanel::TemplatePath, GM::BottomBackUI::Bindings, "Bottom"},
        {GM::LiLianPanel::ItemPath, GM::LiLianPanel::ItemBindings},
        {GM::LiLianPanel::RewardItemPath, GM::LiLianPanel::RewardItemBindings},
        {GM::LiLianPanel::TipModalPath, GM::LiLianPanel::TipModalBindings},
        {GM::LiLianPanel::TipModalPath, GM::ModalCloseUI::Bindings},
        {GM::LiLianAdModal::TemplatePath, GM::LiLianAdModal::Bindings},
        {GM::LiLianAdModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::LiLian2FightUI::TemplatePath, GM::LiLian2FightUI::Bindings},
        // The fortress buildings' screens.
        {GM::YaoSaiBuildModal::TemplatePath, GM::YaoSaiBuildModal::Bindings},
        {GM::YaoSaiBuildModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::YaoSaiBuildModal::TemplatePath, GM::YaoSaiBuildModal::RowBindings, "Content/List/Viewport/Content/1"},
        {GM::YaoSaiBuildModal::TemplatePath, GM::YaoSaiBuildModal::RowBindings, "Content/List/Viewport/Content/2"},
        {GM::YaoSaiBuildModal::TemplatePath, GM::YaoSaiBuildModal::RowBindings, "Content/List/Viewport/Content/3"},
        {GM::YaoSaiBuildModal::TemplatePath, GM::YaoSaiBuildModal::RowBindings, "Content/List/Viewport/Content/5"},
        {GM::YaoSaiBuildModal::TemplatePath, GM::YaoSaiBuildModal::RowBindings, "Content/List/Viewport/Content/6"},
        {GM::YaoSaiBuildModal::TemplatePath, GM::YaoSaiBuildModal::RowBindings, "Content/List/Viewport/Content/7"},
        {GM::YaoSaiBuildModal::TemplatePath, GM::YaoSaiBuildModal::RowBindings, "Content/List/Viewport/Content/8"},
        {GM::YaoSaiBuildModal::TemplatePath, GM::YaoSaiBuildModal::RowBindings, "Content/List/Viewport/Content/9"},
        {GM::YaoSaiBuildModal::TemplatePath, GM::YaoSaiBuildModal::RowBindings, "Content/List/Viewport/Content/10"},
        {GM::HeDanModal::TemplatePath, GM::HeDanModal::Bindings},
        {GM::HeDanModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::HuaModal::TemplatePath, GM::HuaModal::Bindings},
        {GM::HuaModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::FaDianJiPanel::TemplatePath, GM::FaDianJiPanel::Bindings},
        {GM::FaDianJiPanel::TemplatePath, GM::BottomBackUI::Bindings, "Bottom"},
        {GM::FaDianJiPanel::ItemPath, GM::FaDianJiPanel::ItemBindings},
        {GM::YongBingPanel::TemplatePath, GM::YongBingPanel::Bindings},
        {GM::YongBingPanel::TemplatePath, GM::BottomBackUI::Bindings, "Bottom"},
        {GM::YongBingPanel::ItemPath, GM::YongBingPanel::ItemBindings},
        {GM::YongBingDetModal::TemplatePath, GM::YongBingDetModal::Bindings},
        {GM::YongBingDetModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::YongBingDetModal::TemplatePath, GM::YongBingItem::Bindings, "Content/YongBing"},
        {GM::YongBingDetModal::TemplatePath, GM::AdProgressBtn::Bindings, "Content/AdProgressBtn"},
        {GM::YongBingDetModal::SkillItemPath, GM::YongBingDetModal::SkillItemBindings},
        {GM::YongBingReplaceModal::TemplatePath, GM::YongBingReplaceModal::Bindings},
        {GM::SkillPanel::TemplatePath, GM::SkillPanel::Bindings},
        {GM::SkillPanel::TemplatePath, GM::BottomBackUI::Bindings, "Bottom"},
        {GM::SkillPanel::ItemPath, GM::SkillPanel::ItemBindings},
        {GM::SkillDetModal::TemplatePath, GM::SkillDetModal::Bindings},
        {GM::SkillDetModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::SkillDetModal::AttrItemPath, GM::SkillDetModal::AttrItemBindings},
        {GM::SkillDetModal::EffectItemPath, GM::SkillDetModal::EffectItemBindings},
        {GM::ZombiePanel::TemplatePath, GM::ZombiePanel::Bindings},
        {GM::ZombiePanel::TemplatePath, GM::BottomBackUI::Bindings, "Bottom"},
        {GM::ZombiePanel::ItemPath, GM::ZombiePanel::ItemBindings},
        {GM::ZombieDetModal::TemplatePath, GM::ZombieDetModal::Bindings},
        {GM::ZombieDetModal::TemplatePath, GM::ModalCloseUI::Bindings},
        // The fortress tab and its map.
        {GM::UiSetup::CanvasTemplate(GM::UiSetup::GameScene), GM::YaoSaiTabPanel::Bindings,
         "Match/MainPanel/YaoSaiTab/Content"},
        {GM::YaoSaiTabPanel::TemplatePath, GM::YaoSaiTabPanel::Bindings},
        {GM::YaoSai::TemplatePath, GM::YaoSai::Bindings},
        // The store tab, the chests and the pack lists.
        {GM::UiSetup::CanvasTemplate(GM::UiSetup::GameScene), GM::StoreTabPanel::Bindings,
         "Match/MainPanel/StoreTab/Content"},
        {GM::StoreTabPanel::TemplatePath, GM::YueKaItem::Bindings, "List/Viewport/Content/YueKaLayoutItem/YueKaItem1"},
        {GM::StoreTabPanel::TemplatePath, GM::YueKaItem::Bindings, "List/Viewport/Content/YueKaLayoutItem/YueKaItem2"},
        {GM::StoreTabPanel::TemplatePath, GM::YueKaItem::PrivilegeBindings,
         "List/Viewport/Content/YueKaLayoutItem/YueKaItem2"},
        {GM::StoreTabPanel::TemplatePath, GM::BaoXiangItem::Bindings, "List/Viewport/Content/BaoXiangLayoutItem/1"},
        {GM::StoreTabPanel::TemplatePath, GM::BaoXiangItem::Bindings, "List/Viewport/Content/BaoXiangHouseEquip"},
        {GM::StoreTabPanel::TemplatePath, GM::JinBiLayout::RowBindings, "List/Viewport/Content/JinBiGroup/1"},
        {GM::StoreTabPanel::TemplatePath, GM::ZuanShiLayout::RowBindings, "List/Viewport/Content/ZuanShiGroup/1"},
        {GM::BaoXiangItem::TemplatePath, GM::BaoXiangItem::Bindings},
        {GM::StoreTabPanel::LiBaoPath, GM::LevelLiBaoItem::Bindings},
        {GM::StoreTabPanel::ZiYuanPath, GM::StoreTabPanel::ZiYuanBindings},
        {GM::BaoXiangModal::TemplatePath, GM::BaoXiangModal::Bindings},
        {GM::BaoXiangModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::BaoXiangModal::ItemPath, GM::BaoXiangModal::ItemBindings},
        {GM::BaoXiangOpenModal::TemplatePath, GM::BaoXiangOpenModal::Bindings},
        {GM::JinBiLayout::TemplatePath, GM::JinBiLayout::RowBindings, "1"},
        {GM::ZuanShiLayout::TemplatePath, GM::ZuanShiLayout::RowBindings, "1"},
        {GM::ZuanShiLayout::TemplatePath, GM::AdProgressBtn::Bindings, "3/AdProgressBtn"},
        {GM::BuyJinBiModal::TemplatePath, GM::JinBiLayout::RowBindings, "Content/List/1"},
        {GM::BuyZuanShiModal::TemplatePath, GM::ZuanShiLayout::RowBindings, "Content/List/1"},
        // The level tab, its cards and the level detail.
        {GM::UiSetup::CanvasTemplate(GM::UiSetup::GameScene), GM::FightTabPanel::Bindings, "Match/MainPanel/FightTab"},
        {GM::LevelCell::TemplatePath, GM::LevelCell::Bindings},
        {GM::LevelDetModal::TemplatePath, GM::LevelDetModal::Bindings},
        {GM::LevelDetModal::TemplatePath, GM::ModalCloseUI::Bindings},
        {GM::LevelDetModal::ZombieItemPath, GM::LevelDetModal::ZombieItemBindings},
        {GM::FightRewardPreviewPop::TemplatePath, GM::FightRewardPreviewPop::Bindings},
    };
    // Rows are handled independently, even when neighbours name the same template, so nothing done
    // to one instance can affect the next check.
    for (const auto& c : contracts) {
        // Created without a parent, so paths are resolved from the template's own root and the
        // root's name is not part of them. For "Content/Bg" the search starts at the children of
        // this object.
        eng::GameObject* root = eng::Templates::Instantiate(c.Template);
        // Nothing below can work without the instance, so a failure ends the test here. The lambda
        // runs only in that case, because the streamed message is evaluated only on failure. It
        // gathers the messages logged so far, where the loader's reason can be found; entries from
        // earlier rows may be among them.
        ASSERT_NE(root, nullptr) << c.Template << ": " << [&] {
            std::string why;
            for (const auto& e : Logs.Entries()) why += e.Message + "\n";
            return why;
        }();
        // The instance is shared by all bindings of the row, which is possible because the checks
        // only read it.
        for (const auto& b : c.Bindings) {
            // Stays the root when the row and the binding both have an empty path, as for the
            // image of the mask.
            eng::GameObject* go = root;
            // A new string for each binding. Were it kept across the loop, the second path would
            // be appended to the first.
            std::string path(c.Under);
            // Joins the two parts with a slash only when both are present. "Bottom" and "A" give
            // "Bottom/A", an empty first part with "Content/Bg" gives "Content/Bg", and "Bottom"
            // with an empty binding path stays "Bottom". A leading or doubled slash would make a
            // different path from the one the screen declares.
            if (!b.Path.empty()) path += (path.empty() ? "" : "/") + std::string(b.Path);
            // An empty result means the root itself, which needs no search.
            if (!path.empty()) {
                // This lookup answers with null when the path does not exist, which leaves it to
                // the test to report the template and the path together.
                eng::Transform* t = root->GetTransform().TryFind(path);
                // Has to be a fatal check, since the next line dereferences the result. The
                // message carries the joined path, so it shows where in the template the search
                // failed, including the part that came from the row.
                ASSERT_NE(t, nullptr) << c.Template << ": " << path;
                go = t->GetGameObject();
            }
            // Not fatal, unlike the checks above: the object exists, so the remaining bindings can
            // still be tested and one run lists several wrong components. The path printed here is
            // the binding's own, relative to the row's starting object; for a binding on that
            // object itself it is empty, and the kind tells which entry is meant.
            EXPECT_TRUE(Base::UI::HasKind(*go, b.Kind))
                << c.Template << ": " << b.Path << " has no " << Base::UI::KindName(b.Kind);
        }
        // The test owns the instance and removes it before the next row, so the many templates of
        // the table are not all alive together.
        eng::Object::Destroy(root);
        // Destruction is completed by running a frame. It also gives the components of the
        // instance their teardown inside the loop, so an error logged there is still counted
        // below.
        Frames(1);
    }
    // Covers what the path checks cannot see: a template may have all its children and still log
    // an error while it is created, run for a frame or destroyed. The count is taken once after
    // the loop, so it does not tell which row logged the error; the log entries have to be read
    // for that.
    EXPECT_EQ(Logs.Count(eng::LogType::Error), 0);
}

}  // namespace
