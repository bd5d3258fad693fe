#pragma once

#include <string>

#include "engine/Engine.h"

namespace kolbrix {

inline constexpr const char* kSplashScene = "0_SplashScreen";
inline constexpr const char* kMenuScene = "1_Menu";

/// Wires the game into a new engine and loads its first scene. Throws a `FatalError` when that cannot be done.
void LaunchGame(Engine& engine, const std::string& scene = kSplashScene);

void RegisterScenes();
void RegisterTemplates();

}  // namespace kolbrix
