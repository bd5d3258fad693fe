#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/GraphicsFacts.h"
#include "engine/render/Painter.h"
#include "engine/render/Stage.h"

struct SDL_Surface;
struct SDL_Window;

namespace kolbrix {

class SpriteCache;

/// The window and all that is on the graphics card. An engine service. A headless engine makes it only for a capture,
/// and then draws off screen. Throws a `FatalError` when there is no display to open.
class Renderer : public Object {
public:
    Renderer();
    ~Renderer() override;

    SDL_Window* Window() const { return window_; }
    const GraphicsFacts& Facts() const { return facts_; }
    /// Those of the renderer that is open, or else of one opened for a moment, as a headless engine draws only for a
    /// capture. The device stays the same, so that is done once a run. Zero figures when none can be opened.
    static GraphicsFacts DeviceFacts();

    /// Draws into the window, without showing it yet.
    void Draw(const std::vector<Placement>& placements);
    void Present();
    /// Writes the present frame as a PNG of `multiple` times the screen's size. False when it cannot.
    bool Capture(const std::string& file, int multiple = 1);
    int LastDrawCalls() const { return painter_->drawCalls; }

    /// Its pixels are premultiplied, and undefined until they are filled.
    Texture CreateTexture(int width, int height);
    static void Fill(const Texture& texture, int x, int y, const SDL_Surface& pixels);
    /// Draws what is waiting to be drawn, so that a texture may be overwritten or released.
    void Flush() { painter_->Flush(); }
    void Release(Texture& texture);

    /// A step for a scene's background load that reads a large picture ahead of time. Idle without a window.
    static Action Preload(std::string pictureName);

private:
    void Paint(const std::vector<Placement>& placements, Vec2 targetSize);
    void PaintOnce(const std::vector<Placement>& placements, Vec2 targetSize);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    GraphicsFacts facts_;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<Painter> painter_;
};

}  // namespace kolbrix
