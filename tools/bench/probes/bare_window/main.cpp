// The baseline of the first-frame, peak-memory and peak-rss figures: the least that opens a window and draws in it.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return EXIT_FAILURE;
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    // It stays until its input ends, so that its memory can be read.
    std::puts("drawn");
    std::fflush(stdout);
    std::getchar();
    std::_Exit(EXIT_SUCCESS);
}
