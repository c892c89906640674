/*
 * Checks a pool that creates items on demand, hands idle ones out again and counts those in use
 * and idle. Its constructor takes a create action, then optional ones for taking, releasing and
 * destroying. Tests with handles also cover game objects destroyed outside the pool, which it must
 * notice by itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "support/EngineFixture.h"

using namespace eng;

using PoolTest = EngineTest;

TEST_F(PoolTest, ReleasedObjectsAreReusedAndCounted) {
    int created = 0, taken = 0, released = 0;
    ObjectPool<Handle<GameObject>> pool(
        [&] {
            ++created;
            return Handle<GameObject>(GameObject::Create("Puff"));
        },
        [&](Handle<GameObject>& h) {
            ++taken;
            h->SetActive(true);
        },
        [&](Handle<GameObject>& h) {
            ++released;
            h->SetActive(false);
        });
    auto a = pool.Get();
    auto b = pool.Get();
    EXPECT_EQ(pool.CountActive(), 2);
    pool.Release(a);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(pool.CountActive(), 1);
    EXPECT_EQ(pool.CountInactive(), 1);
    auto c = pool.Get();
    EXPECT_TRUE(c == a);
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_EQ(created, 2);
    // The take action runs on new items too: three Gets call it three times, though only two had
    // to create.
    EXPECT_EQ(taken, 3);
    EXPECT_EQ(released, 1);
}

TEST_F(PoolTest, ReleasingTwiceIsAnErrorAndKeepsOneCopy) {
    ObjectPool<std::shared_ptr<int>> pool([] { return std::make_shared<int>(1); });
    auto item = pool.Get();
    pool.Release(item);
    // Were the item stored twice, the two Gets below would hand the same pointer to two users.
    pool.Release(item);
    EXPECT_EQ(CountLogged(LogType::Error), 1);
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(pool.CountActive(), 0);
    auto again = pool.Get();
    auto fresh = pool.Get();
    EXPECT_EQ(again, item);
    EXPECT_NE(fresh, item);
}

TEST_F(PoolTest, IdleObjectsBeyondTheCapAreDestroyed) {
    std::vector<int> destroyed;
    int next = 0;
    // The last argument, 2, caps the idle items. The numbers 0 to 3 serve as items, so the
    // destroyed list tells which ones went.
    ObjectPool<int> pool([&] { return next++; }, {}, {}, [&](int& i) { destroyed.push_back(i); }, true, 10, 2);
    std::vector<int> items;
    for (int i = 0; i < 4; ++i) items.push_back(pool.Get());
    // Items 0 and 1 fill the idle list; 2 and 3 find it full, are destroyed at once and drop out
    // of CountAll.
    for (int i : items) pool.Release(i);
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(destroyed, (std::vector<int>{2, 3}));
    EXPECT_EQ(pool.CountAll(), 2);
    pool.Clear();
    EXPECT_EQ(destroyed.size(), 4u);
    EXPECT_EQ(pool.CountAll(), 0);
    ObjectPool<int> defaults([] { return 0; });
    EXPECT_EQ(defaults.MaxSize(), 10000);
}

TEST_F(PoolTest, AnIdleObjectDestroyedElsewhereIsNotTouched) {
    GameObject* holder = GameObject::Create("Holder");
    int destroyCalls = 0;
    ObjectPool<Handle<GameObject>> pool(
        [&] { return Handle<GameObject>(GameObject::Create("Bullet", &holder->GetTransform())); }, {}, {},
        [&](Handle<GameObject>& h) {
            ++destroyCalls;
            if (h) Object::Destroy(h.Get());
        });
    pool.Release(pool.Get());
    // Destroying the holder takes the idle bullet, its child, with it once the frame has run.
    Object::Destroy(holder);
    Engine::RunFrames(1);
    pool.Clear();  // the idle handle is dead: the action sees it as such
    EXPECT_EQ(destroyCalls, 1);
}

TEST_F(PoolTest, DestroyedObjectsAreNeverHandedOutNorCounted) {
    int created = 0;
    ObjectPool<Handle<GameObject>> pool([&] {
        ++created;
        return Handle<GameObject>(GameObject::Create("Puff"));
    });
    // All four are taken before any is released, otherwise a later Get would reuse an earlier
    // item.
    auto idleFreed = pool.Get();
    auto idleDestroying = pool.Get();
    auto inUse = pool.Get();
    auto inUseDestroying = pool.Get();
    pool.Release(idleFreed);
    pool.Release(idleDestroying);
    Object::Destroy(idleFreed.Get());
    Engine::RunFrames(1);  // freed
    Object::Destroy(idleDestroying.Get());
    Object::Destroy(inUseDestroying.Get());  // requested, not yet freed
    // Only inUse is left to count: one idle item is freed, and the other idle one and one in use
    // are marked for destruction.
    EXPECT_EQ(pool.CountActive(), 1);
    EXPECT_EQ(pool.CountInactive(), 0);
    EXPECT_EQ(pool.CountAll(), 1);
    auto next = pool.Get();
    EXPECT_TRUE(next);
    EXPECT_FALSE(next->IsDestroying());
    EXPECT_FALSE(next == idleFreed);
    EXPECT_FALSE(next == idleDestroying);
    // Neither idle item was usable, so the last Get had to create a fifth.
    EXPECT_EQ(created, 5);
    EXPECT_EQ(pool.CountActive(), 2);
    Engine::RunFrames(1);
    // The pending frees have now happened and must not be subtracted a second time.
    EXPECT_EQ(pool.CountActive(), 2);
    pool.Release(inUse);
    EXPECT_EQ(pool.CountActive(), 1);
    EXPECT_EQ(pool.CountInactive(), 1);
}
