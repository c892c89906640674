/*
 * Looks the cache up once at start; each update then reaches it through a handle and skips the
 * refresh when that yields null.
 */
#include "Main/NavMeshObstacle2d.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void NavMeshObstacle2d::Start() { cacheSources2D = eng::FindObjectOfType<eng::NavSourceCache2D>(); }

void NavMeshObstacle2d::Update() {
    if (eng::NavSourceCache2D* cache = cacheSources2D.Get()) cache->Refresh(*GetGameObject());
}
