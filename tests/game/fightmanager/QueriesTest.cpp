/*
 * Checks which zombies the battle manager's queries return: who counts as being in the field, how
 * the nearest are ordered and what the random draws may pick. Each test starts a battle, places
 * zombies at fixed points and compares the answers by creation index. The queries do not share one
 * filter, and the tests pin down where the field edge, life, combat state and height limits apply.
 */
#include <set>

#include "support/FightFixture.h"

namespace fight {
namespace {

// Zombies of kind 2 at the given places, in creation order; names are their indices.
class QueriesTest : public FightTest {
protected:
    std::vector<ZombieInstPtr> Place(FightManager& m, const std::vector<eng::Vector3>& at) {
        std::vector<ZombieInstPtr> out;
        for (auto& p : at) {
            out.push_back(Spawn(m, 2, p));
            // Placed exactly, whatever side it stands on.
            out.back()->Transform.Get()->GetTransform().SetLocalPosition(p);
        }
        return out;
    }
    // Gives -1 for a pointer that is not in the list, null included, so an empty answer fails a
    // comparison instead of crashing.
    static int IndexOf(const std::vector<ZombieInstPtr>& all, const ZombieInstPtr& z) {
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == z) return static_cast<int>(i);
        return -1;
    }
    // Keeps the order of the second list, so comparisons check order as well as membership.
    static std::vector<int> Indices(const std::vector<ZombieInstPtr>& all, const std::vector<ZombieInstPtr>& some) {
        std::vector<int> out;
        for (auto& z : some) out.push_back(IndexOf(all, z));
        return out;
    }
};

// The edge is strict: 11.7 is outside and 11.69 inside, which leaves zombies 1 and 3. InMapZombies
// keeps creation order, while SortedZombies puts the one at -7 first.
TEST_F(QueriesTest, TheFieldEndsBelowY11Point7) {
    FightManager& m = Start();
    auto all = Place(m, {{0, 11.7f, 0}, {1, 11.69f, 0}, {2, 12, 0}, {-1, -7, 0}});
    EXPECT_EQ(Indices(all, m.InMapZombies()), (std::vector<int>{1, 3}));
    EXPECT_EQ(Indices(all, m.SortedZombies()), (std::vector<int>{3, 1}));
    EXPECT_EQ(IndexOf(all, m.NearlyestZombie()), 3);
    EXPECT_EQ(IndexOf(all, m.NearlyestZombieMaxY(0)), 3);
    EXPECT_EQ(m.NearlyestZombieMaxY(-8), nullptr);
    // Draws only ever return zombies in the field.
    for (int i = 0; i < 20; ++i) {
        const int pick = IndexOf(all, m.RandomZombie());
        EXPECT_TRUE(pick == 1 || pick == 3) << pick;
    }
}

// All three stand exactly 2 away from (0, 4), so creation order alone decides there.
TEST_F(QueriesTest, TiesKeepRegistryOrder) {
    FightManager& m = Start();
    auto all = Place(m, {{-2, 4, 0}, {2, 4, 0}, {0, 6, 0}});
    EXPECT_EQ(IndexOf(all, m.NearlyestZombie()), 0);
    EXPECT_EQ(Indices(all, m.SortedZombies()), (std::vector<int>{0, 1, 2}));
    // Equal planar distance from (0, 4): the earlier one wins.
    EXPECT_EQ(IndexOf(all, m.NearlyestZombie({0, 4, 0}, nullptr)), 0);
    // The last argument leaves one zombie out, and the next in creation order takes its place.
    EXPECT_EQ(IndexOf(all, m.NearlyestZombie({0, 4, 0}, all[0].get())), 1);
    EXPECT_EQ(Indices(all, m.NearlyestZombies({0, 4, 0}, 2, nullptr)), (std::vector<int>{0, 1}));
}

// Zombie 0 is dead and zombie 1 is out of combat. Asking for five returns just the two that
// qualify, and a height limit of 3 still admits the zombie standing at 3.
TEST_F(QueriesTest, NearestSkipsTheDeadAndTheOutOfCombat) {
    FightManager& m = Start();
    auto all = Place(m, {{0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {0, 4, 0}});
    all[0]->IsDead = true;
    all[1]->IsFight1 = false;
    EXPECT_EQ(IndexOf(all, m.NearlyestZombie()), 2);
    EXPECT_EQ(Indices(all, m.NearlyestZombies(5)), (std::vector<int>{2, 3}));
    EXPECT_EQ(Indices(all, m.NearlyestZombiesMaxY(5, 3)), (std::vector<int>{2}));
    // The planar query does not test life.
    EXPECT_EQ(IndexOf(all, m.NearlyestZombie({0, 0, 0}, nullptr)), 0);
    // The predicate rejects the dead alone, so zombie 1 is returned although it is out of combat.
    EXPECT_EQ(IndexOf(all, m.NearlyestZombieWhere({0, 0, 0}, [](const ZombieInst& z) { return !z.IsDead; })), 1);
}

// No zombie in the field reaches height 5, because the one at 12 is past the edge, so the draw
// falls back to the other four.
TEST_F(QueriesTest, PriorMinYFallsBackToTheWholeField) {
    FightManager& m = Start();
    auto all = Place(m, {{0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {0, 4, 0}, {0, 12, 0}});
    auto picked = m.RandomZombiesPriorMinY(3, 5);
    EXPECT_EQ(picked.size(), 3u);
    std::set<int> distinct;
    for (int i : Indices(all, picked)) {
        EXPECT_GE(i, 0);
        EXPECT_LT(i, 4);
        distinct.insert(i);
    }
    EXPECT_EQ(distinct.size(), 3u);
    // With a minimum of 3, the zombies at 3 and 4 qualify. Three were asked for, but no lower one
    // is added.
    auto high = m.RandomZombiesPriorMinY(3, 3);
    std::set<int> highSet;
    for (int i : Indices(all, high)) highSet.insert(i);
    EXPECT_EQ(highSet, (std::set<int>{2, 3}));
    EXPECT_EQ(m.RandomZombies(10).size(), 4u);
}

// Single picks come back null and lists come back empty, so callers must check before use.
TEST_F(QueriesTest, EmptyFieldGivesNothing) {
    FightManager& m = Start();
    EXPECT_EQ(m.RandomZombie(), nullptr);
    EXPECT_TRUE(m.RandomZombies(3).empty());
    EXPECT_EQ(m.RandomZombieMaxY(5), nullptr);
    EXPECT_TRUE(m.RandomZombiesPriorMinY(3, 5).empty());
    EXPECT_EQ(m.RandomJingYingBoss(), nullptr);
    EXPECT_EQ(m.NearlyestZombie(), nullptr);
    EXPECT_EQ(m.NearlyestZombie({0, 0, 0}, nullptr), nullptr);
    EXPECT_TRUE(m.NearlyestZombies(3).empty());
}

// Kind 24 is drawn here and kind 2 is not. The height limit is inclusive: 14 rejects the elite at
// 15, and 15 accepts it.
TEST_F(QueriesTest, ElitesAndBossesAreDrawnWithoutTheFieldTest) {
    FightManager& m = Start();
    ZombieInstPtr elite = Spawn(m, 24, {0, 15, 0});
    Spawn(m, 2, {0, 5, 0});
    EXPECT_EQ(m.RandomJingYingBoss(), elite);
    EXPECT_EQ(m.RandomJingYingBossMaxY(14), nullptr);
    EXPECT_EQ(m.RandomJingYingBossMaxY(15), elite);
}

// The positions are random, so many samples are held against the bounds; this does not show that
// the ends are reached.
TEST_F(QueriesTest, RandomPositionsStayInTheUpperField) {
    FightManager& m = Start();
    for (int i = 0; i < 200; ++i) {
        const eng::Vector3 p = m.RandomPosInFightSpace({0.5f, 1});
        EXPECT_GE(p.X, -4.9f);
        EXPECT_LE(p.X, 4.9f);
        EXPECT_GE(p.Y, -5.7f);
        EXPECT_LE(p.Y, 10.7f);
        EXPECT_EQ(p.Z, 0);
    }
}

TEST_F(QueriesTest, TheSameSeedDrawsTheSameZombies) {
    auto draws = [this] {
        FightManager& m = Start();
        Place(m, {{0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {0, 4, 0}, {0, 5, 0}});
        // Draws are noted by height, since pointers differ between battles and each zombie has its
        // own whole height.
        std::vector<int> order;
        for (int i = 0; i < 10; ++i) {
            auto z = m.RandomZombie();
            order.push_back(static_cast<int>(z->Transform.Get()->GetTransform().LocalPosition().Y));
        }
        // Time runs on after the destruction so that the old battle is gone before the next
        // Start().
        eng::Object::Destroy(m.GetGameObject());
        Run(0.05);
        return order;
    };
    EXPECT_EQ(draws(), draws());
}

}  // namespace
}  // namespace fight
