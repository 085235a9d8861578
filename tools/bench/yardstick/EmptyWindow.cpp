// The least that any program with a window like the game's must do. It shows one black frame and waits to be ended.
#include <SDL.h>
#include <unistd.h>

#include <cstdio>

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("empty", 0, 0, 640, 1136, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer == nullptr) return 1;
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::puts("first frame");
  std::fflush(stdout);
  pause();
}
