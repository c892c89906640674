// The order of query results and contact callbacks on a busy scene (circles, boxes and polygons under
// moving, turning and mirrored parents; re-parenting, deactivation, disabling, layer changes and
// destruction on the way), compared line by line with the recorded run in fixtures/recorded_order.txt.
// HOLDOUT_RECORD=1 rewrites the file from the current code.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "holdout_paths.h"
#include "support/TestLayers.h"

using namespace eng;
using L = support::TestLayers;

namespace {

// The literals are joined at compile time, so the macro has to expand to a string literal.
const char* const kFixture = HOLDOUT_TEST_DIR "/engine/physics/fixtures/recorded_order.txt";

// Points at the line list of the run in progress and is null at other times. Contact callbacks
// have no other way to reach that list, and they check for null before writing.
std::vector<std::string>* g_lines = nullptr;
// Loop counter of RunScene, kept global so that callbacks can stamp their lines with the frame.
int g_frame = 0;

// Nine significant digits are enough to tell any two different floats apart, so even a last-bit
// change in a result shows up as a different line.
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

class Recorder : public Component, public IContactHandler2D {
public:
    void OnTriggerEnter2D(Collider2D& other) override { Add("enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Add("exit", other); }
    void OnCollisionEnter2D(Collider2D& other) override { Add("collide", other); }

private:
    void Add(const char* what, Collider2D& other) {
        if (!g_lines) return;  // exits sent while the scene is torn down
        g_lines->push_back(std::to_string(g_frame) + " " + what + " " + GetGameObject()->Name() + " " +
                           other.GetGameObject()->Name());
    }
};

// bodies and velocity share an index. A destroyed body leaves a null in its slot instead of being
// erased, so the later indexes, which Change uses by number, stay right.
struct Scene {
    std::vector<GameObject*> parents;
    std::vector<GameObject*> bodies;  // collider objects, creation order
    std::vector<Vector2> velocity;
};

Scene Build() {
    Scene s;
    // The fixed seed makes the scene repeatable, but only while the draws keep their number and
    // order. Adding, removing or swapping one shifts everything after it and invalidates the
    // recording. The braced lists matter too: they evaluate left to right, which the arguments of
    // an ordinary call need not do.
    Random rng(2024);
    for (int i = 0; i < 4; ++i) {
        GameObject* p = GameObject::Create("P" + std::to_string(i));
        p->GetTransform().SetPosition({rng.Range(-4.0f, 4.0f), rng.Range(-10.0f, 10.0f), 0});
        p->GetTransform().SetLocalRotation(rng.Range(0.0f, 90.0f));
        // P1 starts mirrored and P2 starts stretched unevenly, so their children test flipped and
        // non-uniform shapes from the first frame.
        if (i == 1) p->GetTransform().SetLocalScale({-1, 1, 1});
        if (i == 2) p->GetTransform().SetLocalScale({1.5f, 0.75f, 1});
        s.parents.push_back(p);
    }
    const int layers[] = {L::Zombie, L::Bullet, L::House, L::Skill};
    for (int i = 0; i < 48; ++i) {
        // Every fifth body gets a parent, taken in turn: C0 goes under P0, C5 under P1, C10 under
        // P2, C15 under P3, C20 under P0 again.
        Transform* parent = i % 5 == 0 ? &s.parents[static_cast<size_t>(i / 5) % 4]->GetTransform() : nullptr;
        GameObject* go = GameObject::Create("C" + std::to_string(i), parent);
        // The integer Range has to exclude its upper bound, since index 4 would be past the end of
        // the array.
        go->SetLayer(layers[rng.Range(0, 4)]);
        if (parent)
            go->GetTransform().SetLocalPosition({rng.Range(-1.5f, 1.5f), rng.Range(-1.5f, 1.5f), 0});
        else
            go->GetTransform().SetPosition({rng.Range(-5.0f, 5.0f), rng.Range(-11.0f, 11.0f), 0});
        go->GetTransform().SetLocalRotation(rng.Range(-180.0f, 180.0f));
        Collider2D* c = nullptr;
        // Shapes alternate by index. The branches draw different amounts from the generator: one
        // number for a circle, two for a box, none for a polygon.
        switch (i % 3) {
            case 0: {
                auto* circle = go->AddComponent<CircleCollider2D>();
                circle->SetRadius(rng.Range(0.1f, 0.9f));
                c = circle;
                break;
            }
            case 1: {
                auto* box = go->AddComponent<BoxCollider2D>();
                box->SetSize({rng.Range(0.2f, 2.5f), rng.Range(0.2f, 1.2f)});
                c = box;
                break;
            }
            default: {
                auto* poly = go->AddComponent<PolygonCollider2D>();
                // The third point is a notch, so the outline is concave.
                poly->SetPath({{-0.6f, -0.4f}, {0.7f, -0.5f}, {0.2f, 0.1f}, {0.6f, 0.6f}, {-0.5f, 0.5f}});
                c = poly;
                break;
            }
        }
        // Zero is one of three possible draws, so about two thirds of the colliders are triggers
        // and the rest are solid.
        c->SetIsTrigger(rng.Range(0, 3) != 0);
        c->SetOffset({rng.Range(-0.2f, 0.2f), rng.Range(-0.2f, 0.2f)});
        go->AddComponent<Recorder>();
        s.bodies.push_back(go);
        s.velocity.push_back({rng.Range(-0.15f, 0.15f), rng.Range(-0.4f, 0.4f)});
    }
    Physics2D::IgnoreLayerCollision(L::Zombie, L::Zombie);
    Physics2D::IgnoreLayerCollision(L::House, L::Skill);
    return s;
}

// The changes made before frame f.
void Change(Scene& s, int f) {
    for (size_t i = 0; i < s.bodies.size(); ++i) {
        GameObject* go = s.bodies[i];
        // Bodies with a parent move only through it. The test is made each frame, so C3 stops
        // drifting once it is attached at frame 8, and C5 begins to drift after it is detached at
        // frame 42.
        if (!go || go->GetTransform().Parent()) continue;
        Vector3 p = go->GetTransform().Position();
        Vector2 v = s.velocity[i];
        // v is a copy taken before the flip, so the Translate below has to read Y from s.velocity
        // to turn back in this same frame.
        if (std::fabs(p.Y) > 11) s.velocity[i].Y = -v.Y;
        go->GetTransform().Translate({v.X, s.velocity[i].Y, 0});
    }
    for (size_t i = 0; i < s.parents.size(); ++i) {
        Transform& t = s.parents[i]->GetTransform();
        // P0 to P3 turn by 7, 14, 21 and 28 degrees per frame.
        t.SetLocalRotation(t.LocalRotation() + 7.0f * static_cast<float>(i + 1));
        t.Translate({0, i % 2 ? -0.2f : 0.2f, 0});
    }
    // One-off changes, spaced some frames apart so that their effects can settle in the recording.
    // C7's collider is off for frames 12 to 23, and P1, the parent of C5, C25 and C45, is inactive
    // for frames 20 to 25.
    switch (f) {
        case 8: s.bodies[3]->GetTransform().SetParent(&s.parents[0]->GetTransform()); break;
        case 12: s.bodies[7]->GetComponent<Collider2D>()->SetEnabled(false); break;
        case 16: s.parents[0]->GetTransform().SetLocalScale({-1, 1, 1}); break;
        case 20: s.parents[1]->SetActive(false); break;
        case 24: s.bodies[7]->GetComponent<Collider2D>()->SetEnabled(true); break;
        case 26: s.parents[1]->SetActive(true); break;
        case 30: s.bodies[11]->SetLayer(L::Zombie); break;
        case 34: s.bodies[10]->GetTransform().SetParent(&s.parents[2]->GetTransform(), false); break;
        case 38:
            Object::Destroy(s.bodies[13]);
            // The null keeps the loops here and in RunScene from touching the destroyed object.
            s.bodies[13] = nullptr;
            break;
        case 42: s.bodies[5]->GetTransform().SetParent(nullptr); break;
        // The negative Y scale mirrors and stretches at the same time.
        case 46: s.parents[3]->GetTransform().SetLocalScale({0.5f, -2, 1}); break;
        default: break;
    }
}

// Reads only the first n entries. The fixed arrays passed in are larger than most results need,
// and their unused slots are null.
std::string Names(std::span<Collider2D*> found, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += " " + found[static_cast<size_t>(i)]->GetGameObject()->Name();
    return out;
}

void Query(int f) {
    // Seeding from the frame number makes each frame's queries independent of the draws made in
    // other frames.
    Random rng(static_cast<uint64_t>(f) + 7);
    const std::string at = std::to_string(f);
    const LayerMask masks[] = {Layers::AllMask, Layers::MaskOf(L::Zombie) | Layers::MaskOf(L::Bullet),
                               Layers::MaskOf(L::House) | Layers::MaskOf(L::Skill)};
    for (int q = 0; q < 6; ++q) {
        Vector2 c{rng.Range(-5.0f, 5.0f), rng.Range(-11.0f, 11.0f)};
        float r = rng.Range(0.2f, 3.0f);
        std::array<Collider2D*, 32> all{};
        // The same circle is asked again with just two slots, which records which colliders are
        // kept when the result does not fit.
        std::array<Collider2D*, 2> two{};
        // Each mask is used twice, once with q below 3 and a finite ray, once with q from 3 up and
        // an endless ray.
        LayerMask m = masks[q % 3];
        int n = Physics2D::OverlapCircle(c, r, all, m);
        g_lines->push_back(at + " circle" + Names(all, n));
        n = Physics2D::OverlapCircle(c, r, two, m);
        g_lines->push_back(at + " circle2" + Names(two, n));
        std::vector<Collider2D*> points = Physics2D::OverlapPointAll(c, m);
        g_lines->push_back(at + " points" + Names(points, static_cast<int>(points.size())));
        Collider2D* first = Physics2D::OverlapPoint(c, m);
        g_lines->push_back(at + " point " + (first ? first->GetGameObject()->Name() : "-"));
        Vector2 dir{rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f)};
        float dist = q < 3 ? rng.Range(1.0f, 12.0f) : std::numeric_limits<float>::infinity();
        RaycastHit2D hit = Physics2D::Raycast(c, dir, dist, m);
        g_lines->push_back(at + " ray " +
                           (hit ? hit.Collider->GetGameObject()->Name() + " " + Num(hit.Distance) + " " +
                                      Num(hit.Point.X) + " " + Num(hit.Point.Y) + " " + Num(hit.Normal.X) + " " +
                                      Num(hit.Normal.Y)
                                : std::string("-")));
    }
}

std::vector<std::string> RunScene() {
    std::vector<std::string> lines;
    g_lines = &lines;
    Scene s = Build();
    // Contact lines are written by the callbacks during Change and Step, so they come before the
    // query lines of the same frame. Swapping these calls would reorder the whole recording.
    for (g_frame = 0; g_frame < 50; ++g_frame) {
        Change(s, g_frame);
        Engine::Step(1.0 / 60.0);
        Query(g_frame);
        lines.push_back(std::to_string(g_frame) + " contacts " + std::to_string(Physics2D::ContactCount()));
        for (GameObject* go : s.bodies) {
            // Bounds are written on frames 9, 19, 29, 39 and 49 only.
            if (!go || g_frame % 10 != 9) continue;
            Bounds b = go->GetComponent<Collider2D>()->GetBounds();
            lines.push_back(std::to_string(g_frame) + " bounds " + go->Name() + " " + Num(b.Min().X) + " " +
                            Num(b.Min().Y) + " " + Num(b.Max().X) + " " + Num(b.Max().Y));
        }
    }
    // Cleared before the list leaves this function; the engine reset that follows may still send
    // exits, and they must not reach it.
    g_lines = nullptr;
    return lines;
}

TEST(RecordedOrderTest, QueriesAndContactsFollowTheRecordedRun) {
    Log::SetEcho(false);
    Engine::Reset();
    L::Register();
    std::vector<std::string> lines = RunScene();
    // The cleanup is done before any check, because the skip and the ASSERT macros below return
    // from the test at once.
    Engine::Reset();
    L::Clear();
    Log::SetEcho(true);

    const char* record = std::getenv("HOLDOUT_RECORD");
    if (record && std::string(record) == "1") {
        std::ofstream out(kFixture);
        for (auto& l : lines) out << l << '\n';
        // A recording run ends as skipped, not passed, since nothing was compared.
        GTEST_SKIP() << "recorded " << lines.size() << " lines";
    }
    std::ifstream in(kFixture);
    ASSERT_TRUE(in) << kFixture;
    std::vector<std::string> expected;
    for (std::string l; std::getline(in, l);) expected.push_back(l);
    // A full run is well above this: the queries alone write 5 lines, 6 times a frame, for 50
    // frames, which is 1500.
    ASSERT_GT(expected.size(), 1000u);
    // Stops at the first difference, since one changed contact or query tends to shift the lines
    // after it.
    for (size_t i = 0; i < std::min(lines.size(), expected.size()); ++i)
        ASSERT_EQ(lines[i], expected[i]) << "line " << i + 1;
    // The loop covers only the shared length, so lines missing or added at the end are caught
    // here.
    EXPECT_EQ(lines.size(), expected.size());
}

}  // namespace
