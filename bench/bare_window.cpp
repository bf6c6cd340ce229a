// The yardstick for the game's launch time and memory: a window with GL and audio open, and nothing in it.
// With an argument it also draws one texture of a single pixel. On a GL driver that runs on the CPU, that
// alone brings in a shader compiler, which no game can avoid.

#include <SDL.h>

int main(int argc, char** /*argv*/) {
  SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO);
  SDL_AudioSpec format{};
  format.freq = 44100;
  format.format = AUDIO_S16SYS;
  format.channels = 2;
  format.samples = 512;
  SDL_PauseAudioDevice(SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0), 0);

  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_Window* window =
      SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 1024, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);

  SDL_Texture* pixel =
      argc > 1 ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 1, 1)
               : nullptr;
  const SDL_Rect corner{0, 0, 1, 1};

  SDL_Event event{};
  do {
    SDL_SetRenderDrawColor(renderer, 185, 200, 210, 255);
    SDL_RenderClear(renderer);
    if (pixel) SDL_RenderCopy(renderer, pixel, nullptr, &corner);
    SDL_RenderPresent(renderer);
  } while (SDL_WaitEvent(&event) && event.type != SDL_QUIT);
  SDL_Quit();
}
