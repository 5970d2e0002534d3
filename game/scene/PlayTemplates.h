#pragma once
#include "engine/Template.h"

class SceneAssets;

// The templates of the play field: how a knife, a target, an apple, a coin and the two
// effects are put together, with their colliders, sprites and tuning values.
class PlayTemplates {
public:
    static engine::Template Knife();
    static engine::Template Target(const SceneAssets& assets);
    static engine::Template Apple(const SceneAssets& assets);
    static engine::Template Dola();
    static engine::Template Spark();
    static engine::Template HitTarget();
};
