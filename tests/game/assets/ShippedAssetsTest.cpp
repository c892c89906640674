// The shipped placeholder assets cover every resource path the helpers build for the shipped tables,
// and every clip the game plays; and they are exactly what the asset generator writes.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Util/TablesUtil.h"
#include "Main/Common/GameHelper.h"
#include "Main/Common/GameLayers.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/Utils/FightComponents.h"
#include "engine/anim/SkeletonData.h"
#include "engine/io/Resources.h"
#include "engine/res/Catalogues.h"
#include "engine/res/Template.h"
#include "holdout_paths.h"

namespace {

using GM::GameHelper;
using GM::GameUtils;

// Loads the shipped resources once for the whole suite. The tests share that data and only read
// it, so their order does not matter.
class ShippedAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The root comes first because the catalogues, skeletons and tables are read from under
        // it. The reload and the cleared cache drop what was read from another root.
        eng::Resources::SetRoot(std::filesystem::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources");
        eng::Catalogues::Reload();
        eng::SkeletonData::ClearCache();
        Base::Util::TablesUtil::Load();
    }
    static void TearDownTestSuite() {
        // Put back in the same order as in the set-up, so that later suites do not see catalogues
        // or skeletons from this root.
        eng::Resources::ResetRoot();
        eng::Catalogues::Reload();
        eng::SkeletonData::ClearCache();
    }
    static const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }

    static std::shared_ptr<const eng::SkeletonData> Skeleton(const std::string& path) {
        auto data = eng::SkeletonData::Load(path);
        // Not an ASSERT, which GoogleTest allows only in functions returning void. A missing
        // skeleton is recorded and null is returned, so the caller must test the result before
        // using it.
        EXPECT_TRUE(data) << "no skeleton data at " << path;
        return data;
    }
    static void ExpectAnimation(const eng::SkeletonData& data, const std::string& name) {
        EXPECT_TRUE(data.FindAnimation(name)) << data.Path() << ": no animation \"" << name << "\"";
    }
    // Checks that the slot exists and that the default skin, not a named one, has the attachment
    // on it.
    static void ExpectAttachment(const eng::SkeletonData& data, const std::string& slot, const std::string& name) {
        EXPECT_GE(data.FindSlot(slot), 0) << data.Path() << ": no slot \"" << slot << "\"";
        // Guards the dereference on the next line. It leaves only this helper; the calling test
        // goes on.
        ASSERT_TRUE(data.DefaultSkin()) << data.Path();
        EXPECT_TRUE(data.DefaultSkin()->Find(slot, name))
            << data.Path() << ": no attachment \"" << name << "\" on slot \"" << slot << "\"";
    }
};

TEST_F(ShippedAssets, CataloguesLoadWithoutErrors) { EXPECT_EQ(eng::Catalogues::ErrorCount(), 0); }

TEST_F(ShippedAssets, EveryMaterialAndCrystalSpriteExists) {
    std::vector<std::string> paths;
    for (const auto& row : T().TbMaterial().DataList()) paths.push_back(GameUtils::MaterialSpritePath(row.Id));
    // A set, because several crystals can share an equipment type, and the equipment ids can
    // repeat those types or add ones that no crystal uses. Each slot's icon is then looked up
    // once.
    std::set<int> slots;
    for (const auto& row : T().TbJingShi().DataList()) slots.insert(row.EquipType);
    for (const auto& row : T().TbEquip().DataList()) slots.insert(row.Id);
    for (int slot : slots) paths.push_back(GameUtils::JingShiEquipIconPath(slot));
    // Three icons for each value from 1 to 7, 21 paths in all.
    for (int q = 1; q <= 7; ++q) {
        paths.push_back(GameUtils::JingShiIconPath(q));
        paths.push_back(GameUtils::JingShiZhuanShuIconPath(q));
        paths.push_back(GameUtils::JingShiSmallIconPath(q));
    }
    for (const auto& path : paths) {
        auto sprite = eng::Sprites::Find(path);
        // The size checks dereference the sprite, so the first missing one ends the test.
        ASSERT_TRUE(sprite) << "no sprite " << path;
        EXPECT_GT(sprite->Width, 0) << path;
        EXPECT_GT(sprite->Height, 0) << path;
    }
}

TEST_F(ShippedAssets, EveryZombieKindHasItsSkeletonSkinAndAnimations) {
    for (const auto& row : T().TbZombie().DataList()) {
        // Adds the row's id to failures raised inside the helpers, whose own messages give only
        // the skeleton's path.
        SCOPED_TRACE("zombie " + std::to_string(row.Id));
        auto data = Skeleton(GameUtils::ZombieSpinePath(row.Id));
        // Skeleton has already recorded the failure, so the remaining kinds are still checked.
        if (!data) continue;
        for (const char* name : {"daiji", "yidong", "gongji"}) ExpectAnimation(*data, name);
        EXPECT_GT(data->DefaultSkin()->Attachments.size(), 0u);
    }
    // The portrait helper's starting skins and animation.
    for (int id : {7, 30}) EXPECT_TRUE(Skeleton(GameUtils::ZombieSpinePath(id))->FindSkin("僵尸猪")) << id;
    // The skin belongs to particular kinds and is looked up by name, so a renamed skin fails here
    // even if the skeleton still loads.
    for (int id : {19, 42}) EXPECT_TRUE(Skeleton(GameUtils::ZombieSpinePath(id))->FindSkin("baozupo")) << id;
    for (int id : {23, 46}) ExpectAnimation(*Skeleton(GameUtils::ZombieSpinePath(id)), "touyidong");
    // Outside the table: the fallback skeleton.
    EXPECT_TRUE(Skeleton(GameUtils::ZombieSpinePath(0)));
}

// The animations each survival or death ability plays on its own kind (and the splitter's pieces).
TEST_F(ShippedAssets, EveryZombieAbilityFindsTheAnimationsItPlays) {
    // One entry per ability: the kinds that share it and the animations it plays on them. An
    // animation added to an ability needs a place here too. The names are matched as written, so
    // the spaces in "suo tou" or "jin tu" count.
    const struct {
        std::vector<int> Kinds;
        std::vector<const char*> Animations;
    } lines[] = {
        {{4, 27}, {"gongji"}},
        {{23, 46}, {"touyidong", "tougongji"}},
        {{22, 45}, {"chuxian", "yidong2"}},
        {{47, 54}, {"gongji"}},
        {{51, 58}, {"fuhuo"}},
        {{63}, {"suo tou", "huixue", "shen tou"}},
        {{44}, {"gongji"}},
        {{53, 60}, {"xiaoshi", "xiaoshi2"}},
        {{62}, {"yuancheng"}},
        {{64}, {"jineng", "jineng2"}},
        {{66, 69}, {"gongji"}},
        {{67}, {"ji neng dong zuo", "yidong"}},
        {{71}, {"dixia yidong", "jin tu", "chu tu", "yidong"}},
    };
    for (const auto& line : lines)
        for (int kind : line.Kinds) {
            SCOPED_TRACE("zombie " + std::to_string(kind));
            // A kind needs its template as well as its skeleton. For kind 4 the path is
            // "Prefabs/Fight/Zombie/4".
            ASSERT_TRUE(eng::Templates::Exists("Prefabs/Fight/Zombie/" + std::to_string(kind)));
            auto data = Skeleton(GameUtils::ZombieSpinePath(kind));
            // The animation checks dereference the data, so a missing skeleton ends the test here,
            // unlike the table-driven loops that move on to the next row.
            ASSERT_TRUE(data);
            for (const char* name : line.Animations) ExpectAnimation(*data, name);
        }
    // The shots, aura looks and summons the abilities make, loaded as the battle does.
    GM::GameLayers::Register();
    // Registered before the loads below, so that the layers and fight components are known by the
    // time the templates are read.
    Main::Fight::RegisterFightComponents();
    for (const char* path :
         {"ZombieSkill/26", "ZombieSkill/36_2", "ZombieSkill/53", "ZombieSkill/62", "ZombieSkill/BoShi",
          "ZombieSkill/ZhiLiaoBig", "ZombieSkill/Dun", "ZombieSkill/48_shouji", "ZombieSkill/62_shouji", "Zombie/7",
          "Zombie/64_2", "ZombieSkill/65", "ZombieSkill/66_chuansong", "ZombieSkill/66_2", "ZombieSkill/67_jg",
          "ZombieSkill/69", "ZombieSkill/71"}) {
        SCOPED_TRACE(path);
        // Loading goes further than the Exists check above: the template must also be readable,
        // not just present.
        auto tpl = eng::Templates::Load(std::string("Prefabs/Fight/") + path);
        ASSERT_TRUE(tpl);
    }
}

TEST_F(ShippedAssets, EveryMercenaryKindHasItsAnimationsAndArm) {
    for (const auto& row : T().TbYongBing().DataList()) {
        SCOPED_TRACE("mercenary " + std::to_string(row.Id));
        auto data = Skeleton(GameUtils::YongBingSpinePath(row.Id));
        if (!data) continue;
        // The animation names depend on the kind, so they come from the same helper as the path
        // and are not listed here.
        const auto anims = GameUtils::YongBingAnimNames(row.Id);
        for (const auto& name : {anims.IdleAnim, anims.WalkAnim, anims.AttackAnim}) ExpectAnimation(*data, name);
        // The helper may return nothing, which means that the kind has no attachment on this slot
        // to look for.
        if (auto attachment = GameHelper::YongBingAttachment(row.Id))
            ExpectAttachment(*data, "diancishou", *attachment);
    }
    // Kind 11 is checked by itself because its attachment sits on a slot of its own name, not on
    // the one used in the loop.
    ExpectAttachment(*Skeleton(GameUtils::YongBingSpinePath(11)), "guidaopaoshou", "guidaopaoshou");
}

TEST_F(ShippedAssets, EveryWeaponHasItsGunOrCloud) {
    const std::string heroPath = "Spine/Hero/Hero_SkeletonData";
    auto hero = Skeleton(heroPath);
    ASSERT_TRUE(hero);
    // The two heroes are skins of one skeleton, so the animations checked below serve both.
    for (int heroId : {1, 2}) EXPECT_TRUE(hero->FindSkin(GameHelper::HeroSkinName(heroId))) << heroId;
    for (const char* name : {"daiji", "yidong.tui", "yidong.gongji", "yidong.huandan", "beijisha"})
        ExpectAnimation(*hero, name);
    for (const auto& row : T().TbWeapon().DataList()) {
        SCOPED_TRACE("weapon " + std::to_string(row.Id));
        // A weapon with an attachment is drawn in the hero's weapon slot. One without is drawn by
        // a separate skeleton, which must then have its own idle and firing animations.
        if (auto attachment = GameHelper::WeaponAttachment(row.Id)) {
            ExpectAttachment(*hero, GameHelper::WeaponSlot, *attachment);
        } else {
            auto cloud = Skeleton(GameHelper::Weapon9SkeletonData);
            ASSERT_TRUE(cloud);
            ExpectAnimation(*cloud, "daiji");
            ExpectAnimation(*cloud, "kai qiang");
        }
    }
}

TEST_F(ShippedAssets, EveryPlayedClipAndNamedFontExists) {
    // Clip names without their folder; the lookup below puts "Audio/" in front. The list is
    // written out by hand, so a clip newly played by the game has to be added to it.
    std::vector<std::string> clips = {
        "升级和进阶音效",           "通用按钮音效",  "关闭按钮音效", "主界面背景音乐", "失败界面背景音乐", "胜利音乐",
        "进入关卡背景音效循环播放", "爆炸通用音效1", "冰暴技能",     "绞肉机音效"};
    // The turrets'.
    for (const char* id :
         {"流星锤", "拳击音效", "火焰喷射器循环", "装置电磁炮", "重机枪", "雪人攻击瞬间", "weapon6", "装置驽"})
        clips.push_back(id);
    // The numbering starts at 2, so this adds five names, ending in 2 to 6.
    for (int i = 2; i <= 6; ++i) clips.push_back("戴夫语" + std::to_string(i));  // PlayRandomDfy
    for (int i = 1; i <= 3; ++i) clips.push_back("战斗音乐随机调用" + std::to_string(i));
    for (int i = 1; i <= 7; ++i) clips.push_back("男女僵尸死亡随机" + std::to_string(i));
    for (const auto& row : T().TbWeapon().DataList()) {
        // Weapons 10 and 11 have no clip number of their own: they use "weapon6" and "weapon7".
        // The other rows use their id, so a name can be in the list twice and is then just looked
        // up again.
        const int audioId = row.Id == 10 ? 6 : row.Id == 11 ? 7 : row.Id;
        clips.push_back("weapon" + std::to_string(audioId));
    }
    for (const auto& id : clips) {
        auto clip = eng::SoundClips::Find("Audio/" + id);
        // The length check needs the clip, so the first missing one ends the test with its name.
        ASSERT_TRUE(clip) << "no clip Audio/" << id;
        EXPECT_GT(clip->Length, 0) << id;
    }
    for (int q : {1, 7}) EXPECT_TRUE(eng::Fonts::Find(GameHelper::QualityFontMaterial(q))) << q;
}

// Each unit kind's skeleton is a figure of its own: the window draws slots in their shapes and colours.
TEST_F(ShippedAssets, EveryUnitKindHasAFigureOfItsOwn) {
    // Turns a skeleton into text that can be compared: for each visible slot, in slot order, its
    // name, outline and colour, followed by a space. Two skeletons give the same text only if
    // these agree throughout.
    auto look = [](const eng::SkeletonData& data, const std::string& skinName) {
        const eng::SkinData* skin = data.FindSkin(skinName);
        std::string out;
        for (const eng::SlotData& slot : data.Slots()) {
            // The named skin comes first and the default skin fills the gaps, so a skin that
            // replaces only some parts still yields the whole figure. An unknown skin leaves just
            // the default one.
            const eng::AttachmentData* a = skin ? skin->Find(slot.Name, slot.Attachment) : nullptr;
            if (!a && data.DefaultSkin()) a = data.DefaultSkin()->Find(slot.Name, slot.Attachment);
            // Empty slots and fully transparent attachments draw nothing, so they must not make
            // two figures count as different.
            if (!a || a->Tint.A == 0) continue;
            out += slot.Name + ":" + eng::ShapeName(a->Outline) + a->Tint.ToHex() + " ";
        }
        return out;
    };
    std::map<std::string, std::string> owner;  // look -> the first skeleton drawn with it
    // Records one skeleton's look and fails if another skeleton already has it. The map spans
    // zombies, mercenaries and heroes, so figures must differ across the groups too.
    auto add = [&](const std::string& path, const std::string& skin) {
        auto data = Skeleton(path);
        if (!data) return;
        std::string l = look(*data, skin);
        // Each visible slot ends in a space, so this asks for at least four visible parts. A
        // skeleton of three gives three spaces and fails.
        EXPECT_GE(std::count(l.begin(), l.end(), ' '), 4) << path << " is not a figure: " << l;
        // Emplace keeps an existing entry, so for a repeated look the iterator points to the first
        // owner, which the message then names. Rows that share one skeleton path may share its
        // look.
        auto [it, fresh] = owner.emplace(l, path);
        EXPECT_TRUE(fresh || it->second == path) << path << " looks like " << it->second;
    };
    for (const auto& row : T().TbZombie().DataList()) {
        const std::string path = GameUtils::ZombieSpinePath(row.Id);
        add(path, "default");
        // Elites and bosses wear a crest.
        if (row.Type != "1") {
            auto data = Skeleton(path);
            if (!data) continue;
            // Not every skeleton needs an "elite" skin, so null is allowed here and the crest may
            // be in the default skin instead.
            const eng::SkinData* elite = data->FindSkin("elite");
            // The slot must exist and at least one of the two skins must fill it; a slot with
            // nothing in it does not count as a crest.
            bool crest = data->FindSlot("guan") >= 0 &&
                         ((elite && elite->Find("guan", "guan")) || data->DefaultSkin()->Find("guan", "guan"));
            EXPECT_TRUE(crest) << "zombie " << row.Id;
        }
    }
    for (const auto& row : T().TbYongBing().DataList()) add(GameUtils::YongBingSpinePath(row.Id), "default");
    for (int heroId : {1, 2}) add("Spine/Hero/Hero_SkeletonData", GameHelper::HeroSkinName(heroId));
}

// Every template the battle code names by a fixed path is shipped (joined paths are caught by the
// whole-level tests, which fail on any missing template logged).
TEST_F(ShippedAssets, EveryTemplateTheBattleNamesExists) {
    // Paths relative to "Prefabs/Fight/", without a file extension. A template newly named by the
    // battle code has to be added by hand.
    const char* paths[] = {"BossWarning",
                           "Bullet4_1",
                           "DamageText",
                           "EffectDead",
                           "EffectFroze",
                           "HeDan",
                           "JinBiDrop",
                           "ZuanShiDrop",
                           "LiuXue",
                           "MaBi",
                           "Vertigo",
                           "YinRan",
                           "ZhiMang",
                           "Range",
                           "Role/Role",
                           "Role/WuRenJi",
                           "SkillWeapon/EffectHuoJianYanWu",
                           "Weapon/fire1",
                           "Weapon/shouji4",
                           "Weapon/shouji13",
                           "Zombie/2_tou",
                           "ZombieSkill/48_shouji",
                           "ZombieSkill/62_shouji",
                           "ZombieSkill/Dun",
                           "ZombieSkill/PoDun",
                           "ZombieSkill/JiaSu",
                           "ZombieSkill/Invincible",
                           "ZombieSkill/ZhiLiao",
                           "EffectExplosion",
                           "EffectExplosionHeiDong",
                           "电爆炸",
                           "Skill/SkillBb",
                           "Skill/SkillBb_bd",
                           "Skill/SkillBb_explosion",
                           "Skill/SkillBb_jf",
                           "Skill/SkillCdj",
                           "Skill/SkillCdj_dcc",
                           "Skill/SkillCdj_dq",
                           "Skill/SkillCdj_jh",
                           "Skill/SkillDccd",
                           "Skill/SkillDccd_dian",
                           "Skill/SkillDccd_dian2",
                           "Skill/SkillDccd_xian",
                           "Skill/SkillDjfd",
                           "Skill/SkillDjfd_baodian",
                           "Skill/SkillHeiDong",
                           "Skill/SkillHeiDongSmall",
                           "Skill/SkillJiguang",
                           "Skill/SkillJiguangJi",
                           "Skill/SkillJiguang_zgx",
                           "Skill/SkillJiguang_zj",
                           "Skill/SkillJiguang_zs",
                           "Skill/SkillJjjg",
                           "Skill/SkillJjjgOrigin",
                           "Skill/SkillJjjg_kaihuo",
                           "Skill/SkillJjjg_zs",
                           "Skill/SkillJuFeng",
                           "Skill/SkillJuFeng_xiao",
                           "Skill/SkillPenHuo",
                           "Skill/SkillPenHuo_dl",
                           "Skill/SkillWeapon_fd",
                           "Skill/SkillXf",
                           "Skill/SkillXfSmall",
                           "Skill/SkillXzdj",
                           "Skill/SkillXzdj_liren",
                           "Skill/SkillXzdj_qiren",
                           "Skill/SkillZc",
                           "Skill/SkillZc_chilun",
                           "Skill/SkillZc_hj",
                           "Skill/SkillZj",
                           "Skill/SkillZj_dk",
                           "Skill/SkillZsd",
                           "Skill/SkillZsdSmall",
                           "Skill/SkillZsd_hw"};
    // Only presence is checked, without loading. As an EXPECT, it reports all the missing
    // templates in a single run.
    for (const char* p : paths) EXPECT_TRUE(eng::Resources::Exists(std::string("Prefabs/Fight/") + p)) << p;
}

// A plain TEST, since it runs the generator as a separate process and uses none of the data loaded
// by the fixture.
TEST(AssetGen, CheckedInAssetsMatchTheGenerator) {
    // The script's path is quoted so that a source folder with spaces in its name stays one
    // argument.
    const std::string command =
        "python3 \"" + std::string(HOLDOUT_SOURCE_DIR) + "/tools/assetgen/generate.py\" --check";
    // Any status but 0 fails, including the one the shell gives when python3 is not installed, so
    // a failure here need not mean that the assets differ.
    EXPECT_EQ(std::system(command.c_str()), 0) << "regenerate with: python3 tools/assetgen/generate.py";
}

}  // namespace
