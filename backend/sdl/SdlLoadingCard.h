#pragma once

struct SDL_Renderer;

namespace backend {

// The first picture a player sees, drawn before any of the game exists: the play field's
// night-blue gradient with the silhouette of the wooden target and a knife below it. It
// costs a few fills, so the window shows it the moment it maps, while the art, the sound
// and the scene are made.
class SdlLoadingCard {
public:
    static void Draw(SDL_Renderer* renderer, int outputWidth, int outputHeight);
};

}  // namespace backend
