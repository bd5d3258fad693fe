/*
 * Finds assets below the resource folder and reads them whole. Read goes through TryRead and that
 * through Locate, so both keep to the same path rules, and only Read turns a failure into a
 * FatalError.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace kolbrix::Resources {
namespace {

std::filesystem::path Folder() {
    // Asked anew on each call, so a changed option counts from the next read; the program's own
    // folder is looked up once.
    if (Engine::Exists() && !Engine::Get().options.resourceFolder.empty()) return Engine::Get().options.resourceFolder;
    static const std::unique_ptr<char, void (*)(void*)> programFolder(SDL_GetBasePath(), SDL_free);
    return std::filesystem::path(programFolder ? programFolder.get() : ".") / "assets";
}

}  // namespace

std::optional<std::string> Locate(std::string_view path) {
    const std::filesystem::path relative(path);
    // Compares whole steps: "a/../b" is refused even though it stays inside, while "a..b" passes.
    const bool climbs = std::any_of(relative.begin(), relative.end(), [](const auto& step) { return step == ".."; });
    if (path.empty() || climbs || relative.has_root_path() || path.find('\0') != std::string_view::npos) return {};
    return (Folder() / relative).string();
}

std::optional<std::string> TryRead(std::string_view path) {
    const std::optional<std::string> place = Locate(path);
    // With an error code, is_regular_file reports a failure as false instead of throwing.
    std::error_code ignored;
    if (!place || !std::filesystem::is_regular_file(*place, ignored)) return std::nullopt;
    const std::ifstream file(*place, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::string Read(std::string_view path) {
    std::optional<std::string> content = TryRead(path);
    if (!content) throw FatalError(fmt::format("cannot read the asset {}", Locate(path).value_or(std::string(path))));
    return std::move(*content);
}

}  // namespace kolbrix::Resources
