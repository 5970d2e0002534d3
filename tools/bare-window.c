/* The yardstick for tools/measure-window.sh: a bare SDL2 window with a renderer that
 * presents one frame and then waits for events like an idle game. It prints the same
 * milestones as the game (with WHIRLWOOD_STARTUP_PROBE set) so the two can be set side
 * by side. With --animate it presents a new frame every 1/60 s instead, paced by the
 * clock as the game is on a virtual display, and says on leaving how late its frames
 * were, in the game's words ("whirlwood-probe frames N OVER20 OVER33 WORST_MS").
 *
 *     cc -O2 bare-window.c -o bare-window $(pkg-config --cflags --libs sdl2)
 */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static void Mark(const char* milestone) {
    struct timespec now;
    if (!getenv("WHIRLWOOD_STARTUP_PROBE")) return;
    clock_gettime(CLOCK_REALTIME, &now);
    fprintf(stderr, "whirlwood-probe %s %lld\n", milestone, (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
}

static double Now(void) { return (double)SDL_GetPerformanceCounter() / (double)SDL_GetPerformanceFrequency(); }

/* A frame every 1/60 s until a quit, each a little different, with the frames tallied. */
static void Animate(SDL_Renderer* renderer) {
    const double period = 1.0 / 60.0;
    double deadline = Now(), last = -1, worst = 0;
    long intervals = 0, over20 = 0, over33 = 0, frame = 0;
    SDL_Event event;
    for (;;) {
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) goto done;
        SDL_SetRenderDrawColor(renderer, 0x2C, 0x33, (Uint8)(0x50 + (frame++ & 15)), 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        double now = Now();
        if (last >= 0) {
            double ms = (now - last) * 1000.0;
            ++intervals;
            over20 += ms > 20.0;
            over33 += ms > 33.0;
            if (ms > worst) worst = ms;
        }
        last = now;
        if (deadline < now - period) deadline = now;
        deadline += period;
        if (deadline - now >= 0.001) SDL_Delay((Uint32)((deadline - now) * 1000.0));
    }
done:
    if (getenv("WHIRLWOOD_STARTUP_PROBE"))
        fprintf(stderr, "whirlwood-probe frames %ld %ld %ld %.2f\n", intervals, over20, over33, worst);
}

int main(int argc, char** argv) {
    SDL_Window* window;
    SDL_Renderer* renderer;
    SDL_Event event;
    int running = 1;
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
    if (argc > 1 && strcmp(argv[1], "--animate") == 0) {
        Animate(renderer);
    } else {
        while (running && SDL_WaitEvent(&event))
            if (event.type == SDL_QUIT) running = 0;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
