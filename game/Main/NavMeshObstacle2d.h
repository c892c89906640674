#pragma once
// Keeps its object's entry in the scene's navigation source cache up to date, so that the navigation
// surface sees the obstacle where it is now. Without a cache in the scene it does nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/nav/NavSourceCache2D.h"

class NavMeshObstacle2d : public eng::Component {
public:
    // The scene's first source cache, found when the component starts.
    eng::Handle<eng::NavSourceCache2D> cacheSources2D;

protected:
    void Start() override;
    void Update() override;
    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<NavMeshObstacle2d>(); }
};
