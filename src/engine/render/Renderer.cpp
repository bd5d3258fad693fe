#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>
#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Graphic.h"
#include "engine/render/Screen.h"
#include "engine/render/Surface.h"
#include "engine/resources/Resources.h"

namespace kolbrix {
namespace {

constexpr SDL_Color kBackground{0x17, 0x11, 0x3A, 0xFF};

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

[[noreturn]] void Fail(std::string_view what) {
    throw FatalError(fmt::format("{}: {}", what, SDL_GetError()));
}

template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// SDL has no mipmaps of its own, and without them a face on a small card shimmers.
void AddMipmaps(SDL_Texture* texture) {
    constexpr int kSmallestLevel = 2;  // as far as the atlas's gutters reach
    constexpr float kSharpen = -0.35F;
    auto* generate = GlFunction<void(GLenum)>("glGenerateMipmap");
    auto* set = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    if (!generate || !set || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestLevel);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpen);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    generate(GL_TEXTURE_2D);
    SDL_GL_UnbindTexture(texture);
}

void StartVideo(bool headless) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Asked first because the Wayland library adds a complaint of its own when it finds nothing.
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!driverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        throw FatalError("cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    if (!driverChosen && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open a display");
    // With no display SDL falls back to drawing for nobody, which only a test would ask for.
    if (!driverChosen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        throw FatalError("cannot open a display: neither X11 nor Wayland answers");
    }
}

Affine WorldToPixels(const Camera& camera, Vec2 targetSize) {
    const Rect view = camera.View();
    const Vec2 scale = targetSize / view.Size() * Vec2(1, -1);
    return Affine::From(-Vec2(view.min.x, view.max.y) * scale, 0, scale);
}

}  // namespace

Renderer::Renderer() {
    const bool headless = Engine::Get().options.headless;
    const Screen& screen = Screen::Get();
    StartVideo(headless);
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen.width, screen.height, flags);
    if (!window_) Fail("cannot open a window");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_ || SDL_SetRenderDrawBlendMode(renderer_, PremultipliedBlend()) != 0) Fail("cannot draw with OpenGL");
    painter_ = std::make_unique<Painter>(renderer_);
    Service<SpriteLibrary>();
}

Renderer::~Renderer() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Renderer::CreateBlank(Texture& texture, int side) {
    const Surface blank = MakeSurface(side, side);
    texture.uploaded = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STATIC, side, side);
    if (!texture.uploaded) Fail("cannot make a texture");
    texture.size = Vec2(static_cast<float>(side));
    SDL_SetTextureBlendMode(texture.uploaded, PremultipliedBlend());
    Fill(texture, 0, 0, *blank);
}

void Renderer::Fill(Texture& texture, int x, int y, const SDL_Surface& premultiplied) {
    const SDL_Rect area{x, y, premultiplied.w, premultiplied.h};
    SDL_UpdateTexture(texture.uploaded, &area, premultiplied.pixels, premultiplied.pitch);
}

void Renderer::Release(Texture& texture) {
    painter_->Flush();
    SDL_DestroyTexture(std::exchange(texture.uploaded, nullptr));
}

void Renderer::Use(Texture& texture) {
    texture.lastDrawnInFrame = Engine::Get().clock.frame;
    if (texture.uploaded) return;
    Surface loaded(IMG_Load(Resources::Locate(texture.file).value_or("").c_str()));
    if (!loaded) Fail("cannot read the picture " + texture.file);
    const Surface pixels = ToPremultiplied(std::move(loaded));
    texture.uploaded = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
    if (!texture.uploaded) Fail("cannot make a texture of " + texture.file);
    texture.size = {static_cast<float>(pixels->w), static_cast<float>(pixels->h)};
    SDL_SetTextureBlendMode(texture.uploaded, PremultipliedBlend());
    Fill(texture, 0, 0, *pixels);
    // Backdrops are never drawn much smaller than they are, and would pay a third more memory for nothing.
    constexpr int kWidestWithMipmaps = 512;
    if (texture.file.starts_with("atlas/") || pixels->w <= kWidestWithMipmaps) AddMipmaps(texture.uploaded);
}

std::vector<Action> Renderer::PreloadSteps(const std::vector<std::string>& prefixes) {
    std::vector<Action> steps;
    if (Engine::Get().options.headless) return steps;
    for (auto& entry : Service<SpriteLibrary>().Textures()) {
        Texture* texture = &entry.second;
        const auto matches = [texture](const std::string& prefix) { return texture->file.starts_with(prefix); };
        if (std::ranges::any_of(prefixes, matches))
            steps.emplace_back([texture] { Service<Renderer>().Use(*texture); });
    }
    return steps;
}

void Renderer::ReleaseIdlePictures() {
    // Only a stadium is large enough to matter; this keeps a tour of them from piling up.
    constexpr float kLargeWidth = 2048;
    constexpr long kIdleFrames = 30L * 60 * 2;
    const long frame = Engine::Get().clock.frame;
    for (auto& [file, texture] : Service<SpriteLibrary>().Textures()) {
        const bool isIdle = frame - texture.lastDrawnInFrame > kIdleFrames;
        const bool isLarge = texture.size.x > kLargeWidth && file.starts_with("pictures/");
        if (texture.uploaded && isLarge && isIdle) Release(texture);
    }
}

void Renderer::Paint(const std::vector<Placement>& placements, Vec2 targetSize) {
    SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(renderer_);
    Painter& painter = *painter_;
    painter.drawCalls = 0;
    const Camera* camera = nullptr;
    for (const Placement& placement : placements) {
        if (placement.camera != camera) {
            camera = placement.camera;
            painter.worldToPixels = WorldToPixels(*camera, targetSize);
        }
        // What a mask hides by more than its own size cannot reach in, shadows and outlines included.
        const Rect bounds = placement.world.Bounds(placement.rect);
        const Rect reach{bounds.min - bounds.Size(), bounds.max + bounds.Size()};
        const bool hidden = placement.clip && bounds.Size().x > 0 && !placement.clip->Overlaps(reach);
        if (hidden || placement.tint.a <= 0) continue;
        for (const auto& component : placement.node->Components()) {
            Graphic* graphic = component->IsRunning() ? component->AsGraphic() : nullptr;
            if (!graphic || graphic->color.a <= 0) continue;
            painter.SetClip(placement.clip ? std::optional(painter.worldToPixels.Bounds(*placement.clip))
                                           : std::nullopt);
            painter.toPixels = painter.worldToPixels * placement.world;
            painter.tint = placement.tint;
            graphic->Draw(painter, placement.rect);
        }
    }
    painter.Flush();
}

void Renderer::Draw(const std::vector<Placement>& placements) {
    Paint(placements, Screen::Get().Size());
    ReleaseIdlePictures();
}

void Renderer::Present() {
    SDL_RenderPresent(renderer_);
}

bool Renderer::Capture(const std::string& file, int multiple) {
    const int width = Screen::Get().width * multiple;
    const int height = Screen::Get().height * multiple;
    const std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> target(
        SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, width, height), SDL_DestroyTexture);
    if (!target || SDL_SetRenderTarget(renderer_, target.get()) != 0) return false;
    Paint(Service<Stage>().Collect(), Screen::Get().Size() * static_cast<float>(multiple));
    const Surface picture = MakeSurface(width, height);
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, kPixelFormat, picture->pixels, picture->pitch) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    return read && IMG_SavePNG(picture.get(), file.c_str()) == 0;
}

}  // namespace kolbrix
