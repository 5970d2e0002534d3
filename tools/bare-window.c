/* The yardstick for tools/measure-window.sh: a bare SDL2 window with a renderer that
 * presents one frame and then waits for events like an idle game. It prints the same
 * milestones as the game (with WHIRLWOOD_STARTUP_PROBE set) so the two can be set side
 * by side.
 *
 *     cc -O2 bare-window.c -o bare-window $(pkg-config --cflags --libs sdl2)
 */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static void Mark(const char* milestone) {
    struct timespec now;
    if (!getenv("WHIRLWOOD_STARTUP_PROBE")) return;
    clock_gettime(CLOCK_REALTIME, &now);
    fprintf(stderr, "whirlwood-probe %s %lld\n", milestone, (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
}

int main(int argc, char** argv) {
    SDL_Window* window;
    SDL_Renderer* renderer;
    SDL_Event event;
    int running = 1;
    (void)argc;
    (void)argv;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return 1;
    }
    window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800, SDL_WINDOW_HIDDEN);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!window || !renderer) {
        fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_ShowWindow(window);
    Mark("mapped");
    SDL_SetRenderDrawColor(renderer, 0x2C, 0x33, 0x50, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    Mark("first-frame");
    Mark("home-frame");
    while (running && SDL_WaitEvent(&event))
        if (event.type == SDL_QUIT) running = 0;
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
