#pragma once
// A fresh engine with the test layers, a navigation surface and box obstacles.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/NavSurface2D.h"
#include "engine/physics/Collider2D.h"
#include "support/EngineFixture.h"
#include "support/TestLayers.h"

class NavTest : public EngineTest {
protected:
    using L = support::TestLayers;
    void SetUp() override {
        EngineTest::SetUp();
        L::Register();
    }
    void TearDown() override {
        EngineTest::TearDown();
        L::Clear();
    }

    // A surface of size centred on centre; obstacles on the House layer.
    static eng::NavSurface2D* MakeSurface(eng::Vector2 size, float cellSize, eng::Vector2 centre = {}) {
        eng::GameObject* go = eng::GameObject::Create("Ground");
        go->GetTransform().SetPosition(centre);
        auto* surface = go->AddComponent<eng::NavSurface2D>();
        surface->Size = size;
        surface->CellSize = cellSize;
        surface->ObstacleLayers = eng::Layers::MaskOf(L::House);
        return surface;
    }
    static eng::BoxCollider2D* MakeBox(const std::string& name, eng::Vector2 centre, eng::Vector2 size,
                                       int layer = L::House) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->GetTransform().SetPosition(centre);
        go->SetLayer(layer);
        auto* box = go->AddComponent<eng::BoxCollider2D>();
        box->SetSize(size);
        return box;
    }
    // To two decimal places, without a sign on zero.
    static float Rounded(float v) { return std::round(v * 100) / 100 + 0.0f; }
    // "(x, y) (x, y) ...", two decimal places per coordinate.
    static std::string Corners(const eng::NavPath& path) {
        std::ostringstream out;
        out.setf(std::ios::fixed);
        out.precision(2);
        for (size_t i = 0; i < path.Corners.size(); ++i)
            out << (i ? " " : "") << "(" << Rounded(path.Corners[i].X) << ", " << Rounded(path.Corners[i].Y) << ")";
        return out.str();
    }
};
