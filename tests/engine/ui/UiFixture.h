/*
 * Gives user-interface tests a known world and takes it down again. SetUp resets the engine, then
 * builds a camera and a canvas at the reference screen size, where the tests count canvas units
 * and screen units as equal, with the centre at (540, 1170). Node and ImageNode hang objects under
 * that canvas, and Record attaches a Recorder that writes into the fixture's Events string. The
 * engine, the screen size and the template cache are static state, so TearDown puts them back for
 * the next test.
 */
#pragma once
// A fresh engine with the reference screen, a main camera at (0, 0, -10) and an overlay canvas
// "Canvas" (scaler matching the width); helpers build user-interface nodes in code.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Camera.h"
#include "engine/res/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"

namespace uitest {

// Records the pointer events its object receives.
class Recorder : public eng::Component,
                 public eng::IPointerDownHandler,
                 public eng::IPointerUpHandler,
                 public eng::IPointerClickHandler,
                 public eng::IPointerEnterHandler,
                 public eng::IPointerExitHandler {
public:
    // Has to be set before the first event arrives, since Add writes through it unchecked; Record
    // does so.
    std::string* Log = nullptr;
    std::string Name;
    void OnPointerDown(eng::PointerEventData&) override { Add("down"); }
    void OnPointerUp(eng::PointerEventData&) override { Add("up"); }
    void OnPointerClick(eng::PointerEventData&) override { Add("click"); }
    void OnPointerEnter(eng::PointerEventData&) override { Add("enter"); }
    void OnPointerExit(eng::PointerEventData&) override { Add("exit"); }

private:
    // An entry ends in a space, so a press on an object named Ok adds "Ok:down " and a sequence
    // can be compared as one string.
    void Add(const char* what) { *Log += Name + ":" + what + " "; }
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Engine::Reset();
        eng::Camera::SetScreenSize(eng::Camera::ReferenceWidth, eng::Camera::ReferenceHeight);
        eng::GameObject* cam = eng::GameObject::Create("Main Camera");
        // The tag is what makes this the camera that Camera::Main() finds.
        cam->SetTag(std::string(eng::Camera::MainCameraTag));
        cam->GetTransform().SetPosition({0, 0, -10});
        cam->AddComponent<eng::Camera>();
        CanvasObject = eng::GameObject::Create("Canvas");
        CanvasObject->AddComponent<eng::CanvasScaler>();
        RootCanvas = CanvasObject->AddComponent<eng::Canvas>();
    }
    // A test may have changed the screen size or cached templates from its own documents, so both
    // are undone as well.
    void TearDown() override {
        eng::Camera::SetScreenSize(eng::Camera::ReferenceWidth, eng::Camera::ReferenceHeight);
        eng::Engine::Reset();
        eng::Templates::ClearCache();
    }

    // A node under parent (the canvas when null) with a rectangle.
    eng::RectTransform& Node(const std::string& name, eng::GameObject* parent = nullptr, eng::Vector2 anchored = {},
                             eng::Vector2 size = {100, 100}, eng::Vector2 anchor = {0.5f, 0.5f}) {
        eng::GameObject* go = eng::GameObject::Create(name, &(parent ? parent : CanvasObject)->GetTransform());
        auto& rect = eng::RectTransform::Ensure(*go);
        // Both anchors are the same point, so nothing stretches and the size delta set below is
        // the size itself.
        rect.SetAnchorMin(anchor);
        rect.SetAnchorMax(anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(anchored);
        return rect;
    }
    // A node with a white image (a raycast target).
    eng::GameObject* ImageNode(const std::string& name, eng::GameObject* parent = nullptr, eng::Vector2 anchored = {},
                               eng::Vector2 size = {100, 100}) {
        eng::GameObject* go = Node(name, parent, anchored, size).GetGameObject();
        go->AddComponent<eng::Image>();
        return go;
    }
    Recorder* Record(eng::GameObject* go) {
        auto* r = go->AddComponent<Recorder>();
        // Recorders share one string, which keeps the order of events across objects. It belongs
        // to the fixture, and TearDown resets the engine before the fixture is destroyed.
        r->Log = &Events;
        // The name is copied now; renaming the object later does not change its entries.
        r->Name = go->Name();
        return r;
    }
    static eng::Vector2 Center(eng::GameObject* go) { return eng::RectTransform::Of(*go)->ScreenCenter(nullptr); }
    // Press and release both come before a single frame, so on return a test sees the effect of
    // the whole tap.
    static void Tap(eng::Vector2 p) {
        eng::Input::PointerDown(p);
        eng::Input::PointerUp(p);
        eng::Engine::RunFrames(1);
    }

    eng::GameObject* CanvasObject = nullptr;
    eng::Canvas* RootCanvas = nullptr;
    std::string Events;
    support::LogCapture Log;
};

// Both axes are checked even if the first fails. A failure is reported at this helper, so callers
// that loop need a SCOPED_TRACE to tell their cases apart.
inline void ExpectNear(eng::Vector2 a, eng::Vector2 b, float eps = 1e-2f) {
    EXPECT_NEAR(a.X, b.X, eps);
    EXPECT_NEAR(a.Y, b.Y, eps);
}

}  // namespace uitest
