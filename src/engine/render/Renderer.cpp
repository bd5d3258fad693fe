#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Graphic.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Surface.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few blocks in its globals. Unloading it would make those look like leaks of ours.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// SDL's look for a session bus loses a block inside the bus library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

// A leak that is known and passed over is no news: standard error carries only what went wrong.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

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

void StartVideo(bool headless) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Asked first because the Wayland library adds a complaint of its own when it finds nothing. A relative socket
    // name is looked for in the runtime folder, so without one it names nothing.
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    const bool hasWayland = wayland && (wayland[0] == '/' || SDL_getenv("XDG_RUNTIME_DIR"));
    if (!driverChosen && !SDL_getenv("DISPLAY") && !hasWayland) {
        throw FatalError("cannot open a display: neither DISPLAY nor a usable WAYLAND_DISPLAY is set");
    }
    if (!driverChosen && !hasWayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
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
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen.width, screen.height, flags);
    if (!window_) Fail("cannot open a window");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_ || SDL_SetRenderDrawBlendMode(renderer_, PremultipliedBlend()) != 0) Fail("cannot draw with OpenGL");
    facts_ = GraphicsFacts::Read(renderer_);
    sprites_ = std::make_unique<SpriteCache>(*this);
    painter_ = std::make_unique<Painter>(renderer_, *sprites_);
}

Renderer::~Renderer() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GraphicsFacts Renderer::DeviceFacts() {
    if (const Renderer* open = Engine::Get().Find<Renderer>()) return open->Facts();
    static const GraphicsFacts probed = [] {
        try {
            return Renderer().Facts();
        } catch (const FatalError& error) {
            Log(std::string("the graphics device tells nothing: ") + error.what(), LogLevel::Warning);
            return GraphicsFacts();
        }
    }();
    return probed;
}

Texture Renderer::CreateTexture(int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) Fail("cannot make a texture");
    SDL_SetTextureBlendMode(texture, PremultipliedBlend());
    return {texture, {width, height}};
}

void Renderer::Fill(const Texture& texture, int x, int y, const SDL_Surface& pixels) {
    const SDL_Rect area{x, y, pixels.w, pixels.h};
    SDL_UpdateTexture(texture.uploaded, &area, pixels.pixels, pixels.pitch);
}

void Renderer::Release(Texture& texture) {
    Flush();
    if (texture.uploaded) SDL_DestroyTexture(std::exchange(texture.uploaded, nullptr));
}

Action Renderer::Preload(std::string pictureName) {
    return [name = std::move(pictureName)] {
        const Sprite picture = Sprite::Load(name);
        if (picture && !Engine::Get().options.headless) Service<Renderer>().sprites_->Locate(*picture, 1);
    };
}

void Renderer::Paint(const std::vector<Placement>& placements, Vec2 targetSize) {
    // A frame that shows sprites for the first time is drawn more than once: first to find them all, so that they can
    // be decoded side by side, then with them. When they fill the page, it starts afresh and loses those it held, which
    // the next round finds again; the last round decodes what is still missing as it goes.
    constexpr int kDeferringRounds = 3;
    for (int round = 0;; ++round) {
        sprites_->SetDeferring(round < kDeferringRounds);
        PaintOnce(placements, targetSize);
        if (!sprites_->HasDeferred()) break;
        painter_->Discard();
        sprites_->LoadDeferred();
    }
    sprites_->SetDeferring(false);
}

void Renderer::PaintOnce(const std::vector<Placement>& placements, Vec2 targetSize) {
    SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(renderer_);
    Painter& painter = *painter_;
    painter.Begin(targetSize);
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
    if (!sprites_->HasDeferred()) painter.Flush();
}

void Renderer::Draw(const std::vector<Placement>& placements) {
    Paint(placements, Screen::Get().Size());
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
