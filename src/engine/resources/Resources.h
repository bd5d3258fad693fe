// The baked assets, by path below the resource folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kolbrix::Resources {

/// The file's place on disk. None for a path that is absolute or would leave the resource folder.
std::optional<std::string> Locate(std::string_view path);

/// None when there is no such file.
std::optional<std::string> TryRead(std::string_view path);

/// For what the game cannot run without: throws a `FatalError` that names the file.
std::string Read(std::string_view path);

}  // namespace kolbrix::Resources
