// A field unit that takes taps is the toolkit's press and release handler in one.
#include <gtest/gtest.h>

#include <vector>

#include "Main/Fight/IFightPointer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// Puts a component that is also a fight pointer on a game object, finds it again through that
// interface, and sends a press and a release through the two toolkit handler types. The recorded
// order shows that both calls reach the same object.
class Tapped : public eng::Component, public Main::Fight::IFightPointer {
public:
    std::vector<const char*> Seen;
    void OnPointerDown(eng::PointerEventData&) override { Seen.push_back("down"); }
    void OnPointerUp(eng::PointerEventData&) override { Seen.push_back("up"); }
};

TEST(FightPointerTest, AUnitFoundAsAFightPointerTakesThePressAndTheRelease) {
    eng::Engine::Reset();
    eng::GameObject* unit = eng::GameObject::Create("Device");
    auto* tapped = unit->AddComponent<Tapped>();
    Main::Fight::IFightPointer* pointer = unit->GetComponent<Main::Fight::IFightPointer>();
    ASSERT_EQ(pointer, tapped);
    eng::PointerEventData e;
    // The cast compiles only while the fight pointer interface is related to the toolkit handler,
    // so this line also guards the inheritance.
    static_cast<eng::IPointerDownHandler*>(pointer)->OnPointerDown(e);
    static_cast<eng::IPointerUpHandler*>(pointer)->OnPointerUp(e);
    EXPECT_EQ(tapped->Seen, (std::vector<const char*>{"down", "up"}));
    EXPECT_NE(unit->GetComponent<eng::IPointerDownHandler>(), nullptr);
    eng::Engine::Reset();
}

}  // namespace
