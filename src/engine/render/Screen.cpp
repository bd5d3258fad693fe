/*
 * Takes the starting size and notch from the engine's options; one notch width serves both side
 * insets.
 */
#include "engine/render/Screen.h"

#include "engine/Engine.h"

namespace kolbrix {

Screen::Screen()
    : width(Engine::Get().options.width),
      height(Engine::Get().options.height),
      insetLeft(static_cast<float>(Engine::Get().options.notch)),
      insetRight(insetLeft) {}

Screen& Screen::Get() {
    return Service<Screen>();
}

}  // namespace kolbrix
