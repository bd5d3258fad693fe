#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/Stage.h"

struct SDL_Surface;
struct SDL_Window;

namespace kolbrix {

/// The window and all that is on the graphics card. An engine service. A headless engine makes it only for a capture,
/// and then draws off screen. Throws a `FatalError` when there is no display to open.
class Renderer : public Object {
public:
    Renderer();
    ~Renderer() override;

    SDL_Window* Window() const { return window_; }

    /// Draws into the window, without showing it yet.
    void Draw(const std::vector<Placement>& placements);
    void Present();
    /// Writes the present frame as a PNG of `multiple` times the screen's size. False when it cannot.
    bool Capture(const std::string& file, int multiple = 1);
    int LastDrawCalls() const { return painter_->drawCalls; }

    /// Reads and uploads a texture unless it is there already.
    void Use(Texture& texture);
    /// For the glyph cache: a blank texture, the filling of a part of it, and its end.
    void CreateBlank(Texture& texture, int side);
    static void Fill(Texture& texture, int x, int y, const SDL_Surface& premultiplied);
    void Release(Texture& texture);

    /// Steps for a scene's background load that read the textures whose file names start with one of `prefixes`.
    /// Without a window there are none.
    static std::vector<Action> PreloadSteps(const std::vector<std::string>& prefixes);

private:
    void Paint(const std::vector<Placement>& placements, Vec2 targetSize);
    void ReleaseIdlePictures();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
};

}  // namespace kolbrix
