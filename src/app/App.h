#pragma once

#include <string>

#include "engine/Engine.h"

namespace kolbrix {

class Scenes;

inline constexpr const char* kBootScene = "Boot";
inline constexpr const char* kSplashScene = "0_SplashScreen";
inline constexpr const char* kMenuScene = "1_Menu";
inline constexpr const char* kRegisterScene = "5-Register";

/// Wires the game into a new engine and loads its first scene. Throws a `FatalError` when that cannot be done.
void LaunchGame(Engine& engine, const std::string& scene = kSplashScene);

void OpenFirstScene(Scenes& scenes, const std::string& scene);
void RegisterScenes();
void RegisterTemplates();

}  // namespace kolbrix
