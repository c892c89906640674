#include "Main/Common/GameLayers.h"

#include "engine/core/Tags.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"

namespace GM {

void GameLayers::Register() {
    eng::Layers::SetName(Zombie, "Zombie");
    eng::Layers::SetName(House, "House");
    eng::Layers::SetName(Player, "Player");
    eng::Layers::SetName(Skill, "Skill");
    eng::Layers::SetName(Bullet, "Bullet");
    eng::Layers::SetName(BulletToPlayer, "BulletToPlayer");
    eng::Layers::SetName(PlayerBody, "PlayerBody");
    eng::Layers::SetName(Obstacle, "Obstacle");
    eng::Layers::SetName(YongBing, "YongBing");
    eng::Layers::SetName(YaoSai, "YaoSai");
    eng::Layers::SetName(YaoSaiMove, "YaoSaiMove");
    eng::Tags::Register(ObslacleTag);

    // Every pair touches except: shots never meet other shots, the hero's shots pass the hero, the
    // zombies' shots pass the zombies, and zombies do not track each other (no zombie has a contact
    // handler; an area on a zombie that reports zombies names them in its include mask). Colliders widen
    // or narrow this with their include/exclude masks.
    const int ignored[][2] = {
        {Bullet, Bullet}, {Bullet, BulletToPlayer}, {BulletToPlayer, BulletToPlayer},
        {Bullet, Player}, {Bullet, PlayerBody},     {BulletToPlayer, Zombie},
        {Zombie, Zombie},
    };
    for (auto& pair : ignored) eng::Physics2D::IgnoreLayerCollision(pair[0], pair[1]);
    // A mercenary's range meets zombies only.
    for (int layer = 0; layer <= YongBing; ++layer)
        if (layer != Zombie) eng::Physics2D::IgnoreLayerCollision(YongBing, layer);
    // The fortress's layers keep to themselves.
    for (int layer = 0; layer < eng::Layers::Count; ++layer) {
        eng::Physics2D::IgnoreLayerCollision(YaoSai, layer);
        if (layer != YaoSaiMove) eng::Physics2D::IgnoreLayerCollision(YaoSaiMove, layer);
    }
}

}  // namespace GM
