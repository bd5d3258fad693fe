/*
 * Turns one SVG sheet into image files and the manifest entries that describe them. Bake loads the
 * sheet, checks its includes, then has IsolateDrawings list the drawings and rewrite the document
 * in memory; the renderer is opened on that rewritten text, so these steps cannot change places.
 * Each drawing is rendered as a whole box, and Store trims it, saves it and completes its entry.
 * Size, trim, pivot and slice are in box units, while `pixels` counts what was kept of the bitmap.
 * Errors are exceptions, to which BakeSheet adds the sheet's path.
 */
#include "Sheet.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include "Atlas.h"
#include "Bitmap.h"
#include "Rim.h"

namespace kolbrix::bake {
namespace {

constexpr int kLargestPicture = 4096;
/// A picture with more pixels is baked again at half the size, and so on, so that where it is shown small the game
/// reads a small copy. Once on the same scale as the game's limit for a sprite on its shared page.
constexpr long kLargestUnhalved = 500'000;

// ReadDrawing fills in what the SVG states and IsolateDrawings the layer; image, bytes, pixels and
// trim wait for Store.
struct Drawing {
    Entry entry;
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::string layer;  // the id of the group that moves it to the origin
};

template <class T>
using GOwner = std::unique_ptr<T, decltype(&g_object_unref)>;

[[noreturn]] void Fail(const pugi::xml_node& node, const std::string& what) {
    throw std::runtime_error("drawing \"" + std::string(node.attribute("id").value()) + "\": " + what);
}

// Takes over the error, which may be null. Its text is copied before g_clear_error frees it.
[[noreturn]] void Fail(GError* error) {
    std::string message = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    std::erase(message, '\n');
    throw std::runtime_error(message);
}

// Reads exactly Count numbers parted by white space. A missing attribute reads as empty text and
// fails, as do a unit, as in "20px", and a number too many.
template <std::size_t Count>
std::array<double, Count> Numbers(const pugi::xml_node& node, const char* attribute) {
    std::array<double, Count> numbers{};
    std::istringstream text(node.attribute(attribute).value());
    for (double& number : numbers) text >> number;
    std::string rest;
    if (!text || text >> rest) Fail(node, attribute + (" needs " + std::to_string(Count)) + " number(s)");
    return numbers;
}

// Looks at the text of the path alone: "ui/../logo" is refused although it ends inside, and so is
// "ui/", whose last step is empty.
bool StaysInsideFolder(const std::filesystem::path& path) {
    for (const auto& step : path) {
        if (step == ".." || step == "." || step.empty()) return false;
    }
    return path.is_relative();
}

Entry ReadEntry(const pugi::xml_node& node) {
    Entry entry;
    // empty() asks whether the attribute is absent, not whether its text is: data-sprite="" still
    // counts as a sprite, and then fails for its empty name.
    entry.awaitsPacking = !node.attribute("data-sprite").empty();
    if (entry.awaitsPacking && node.attribute("data-picture")) Fail(node, "is both a sprite and a picture");
    entry.name = node.attribute(entry.awaitsPacking ? "data-sprite" : "data-picture").value();
    if (entry.name.empty()) Fail(node, "has an empty name");
    if (!entry.awaitsPacking && !StaysInsideFolder(entry.name)) Fail(node, "its path leaves the resource folder");

    const double width = Numbers<1>(node, "width")[0];
    const double height = Numbers<1>(node, "height")[0];
    entry.size = {width, height};
    entry.pivot = node.attribute("data-pivot") ? Numbers<2>(node, "data-pivot") : std::array{width / 2, height / 2};
    if (node.attribute("data-slice")) {
        const auto [left, top, right, bottom] = entry.slice.emplace(Numbers<4>(node, "data-slice"));
        const bool negative = left < 0 || top < 0 || right < 0 || bottom < 0;
        // Slices are insets from the four edges. In a box 100 wide, left 60 and right 50 overlap
        // and are refused; 60 and 40 just fit.
        if (negative || left + right > width || top + bottom > height) Fail(node, "its slices do not fit its box");
    }
    return entry;
}

Drawing ReadDrawing(const pugi::xml_node& node) {
    Drawing drawing;
    drawing.entry = ReadEntry(node);
    const double scale = node.attribute("data-scale") ? Numbers<1>(node, "data-scale")[0] : 1.0;
    // A box 101 wide at scale 0.5 gives 50.5, which rounds to 51. Render makes up for the rounding
    // by scaling each axis by its own pixels per unit.
    const double width = std::round(drawing.entry.size[0] * scale);
    const double height = std::round(drawing.entry.size[1] * scale);
    if (scale <= 0 || width < 1 || height < 1 || width > kLargestPicture || height > kLargestPicture) {
        Fail(node, "must bake to between 1 and " + std::to_string(kLargestPicture) + " pixels a side");
    }
    drawing.pixelWidth = static_cast<int>(width);
    drawing.pixelHeight = static_cast<int>(height);
    return drawing;
}

// Lists the drawings and rewrites the sheet so that each can be drawn alone at the origin. The renderer's scratch
// surfaces are then as small as one drawing, not as large as the sheet.
std::vector<Drawing> IsolateDrawings(pugi::xml_node root) {
    std::vector<Drawing> drawings;
    std::set<std::string> names;
    // The node set is complete before the loop moves anything, so the moves do not disturb the
    // search.
    for (const pugi::xpath_node& found : root.select_nodes(".//*[@data-sprite or @data-picture]")) {
        const pugi::xml_node node = found.node();
        if (node.parent() != root || std::string(node.name()) != "svg") Fail(node, "must be an <svg> under the root");
        Drawing& drawing = drawings.emplace_back(ReadDrawing(node));
        if (!names.insert(drawing.entry.name).second) Fail(node, "the name \"" + drawing.entry.name + "\" is taken");

        drawing.layer = "baked-layer-" + std::to_string(drawings.size());
        const std::string shift = std::to_string(-Numbers<1>(node, "x")[0]) + " " +  //
                                  std::to_string(-Numbers<1>(node, "y")[0]);
        // The group is put before the node and the node then moved into it, which keeps the
        // document order. A drawing at x 300, y 40 gets translate(-300.000000 -40.000000).
        pugi::xml_node layer = root.insert_child_before("g", node);
        layer.append_attribute("id") = drawing.layer.c_str();
        layer.append_attribute("transform") = ("translate(" + shift + ")").c_str();
        layer.append_move(node);
    }
    // Left in place, the root's viewBox would fit the whole sheet into the box that Render passes
    // as the viewport, on top of the shift to the origin.
    for (const char* attribute : {"width", "height", "viewBox"}) root.remove_attribute(attribute);
    return drawings;
}

GOwner<RsvgHandle> OpenRenderer(const pugi::xml_document& document, const std::string& path) {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    // The stream reads this text in place, without a copy, so `text` has to outlive it.
    const std::string_view svg = text.view();
    const GOwner<GInputStream> stream(g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr),
                                      g_object_unref);
    // Includes are looked for beside this file, and nowhere above it.
    const GOwner<GFile> base(g_file_new_for_path(path.c_str()), g_object_unref);
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_stream_sync(stream.get(), base.get(), {}, nullptr, &error);
    if (!handle) Fail(error);
    return {handle, g_object_unref};
}

// Cairo's pixels are premultiplied and Bitmap's are not. Adding alpha / 2 rounds to nearest: a
// channel of 100 at alpha 128 gives 25564 / 128 = 199, which Bitmap::Save turns back into 100.
Pixel Unpremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::min((((argb >> shift) & 255U) * 255U + alpha / 2) / alpha, 255U));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Bitmap Render(RsvgHandle* renderer, const Drawing& drawing) {
    const int width = drawing.pixelWidth;
    const int height = drawing.pixelHeight;
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(width) * height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* canvas = cairo_create(surface);
    const RsvgRectangle box{0, 0, drawing.entry.size[0], drawing.entry.size[1]};
    cairo_scale(canvas, width / box.width, height / box.height);
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_layer(renderer, canvas, ("#" + drawing.layer).c_str(), &box, &error);
    // Both are released before the check, so that a failed drawing does not leak them, and before
    // `argb` is read below.
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    if (!drawn) Fail(error);

    Bitmap bitmap(width, height);
    auto source = argb.begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.At(x, y) = Unpremultiplied(*source++);
    }
    return bitmap;
}

// Cuts off the transparent margins, and notes in the entry where the rest lies in its box.
Bitmap Trim(const Bitmap& whole, Entry& entry) {
    // Slices are measured from the edges of the box, so a sliced drawing keeps its margins.
    const PixelRect kept = entry.slice ? PixelRect{0, 0, whole.Width(), whole.Height()} : whole.VisibleBounds();
    // At 200 units on 100 pixels a pixel is 2 units, so a crop that starts at column 3 gives a
    // trim of 6.
    const double unitsAcross = entry.size[0] / whole.Width();
    const double unitsDown = entry.size[1] / whole.Height();
    entry.pixels = {kept.width, kept.height};
    entry.trim = {kept.x * unitsAcross, kept.y * unitsDown, kept.width * unitsAcross, kept.height * unitsDown};
    return whole.Cropped(kept);
}

pugi::xml_document LoadXml(const std::filesystem::path& path) {
    pugi::xml_document document;
    // White space between tags is kept, since in SVG text it can be a visible gap between words.
    const pugi::xml_parse_result parsed = document.load_file(path.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (parsed) return document;
    throw std::runtime_error(parsed.description() + (" at byte " + std::to_string(parsed.offset)) + " of " +
                             path.filename().string());
}

// The renderer passes over an include that it cannot read, and the drawings would come out with holes.
void CheckIncludes(const pugi::xml_document& document, const std::filesystem::path& path) {
    // local-name() finds the element under whatever namespace prefix the sheet gives it.
    for (const pugi::xpath_node& include : document.select_nodes("//*[local-name() = 'include']")) {
        const std::string target = include.node().attribute("href").value();
        if (!StaysInsideFolder(target)) throw std::runtime_error("the include " + target + " leaves the folder");
        // Loaded just to see that it can be read and parsed; the result is dropped.
        LoadXml(path.parent_path() / target);
    }
}

// A sprite waits in `looseFile` to be packed; a picture goes straight to its place.
Entry Store(const Bitmap& whole, Entry entry, const std::string& looseFile, const std::string& assetFolder) {
    // Trimming comes first, so transparent margins do not count towards the limit for sprites.
    const Bitmap bitmap = Trim(whole, entry);
    if (entry.awaitsPacking) {
        if (std::max(bitmap.Width(), bitmap.Height()) > kLargestSprite) {
            throw std::runtime_error("\"" + entry.name + "\" is too large for the atlas; make it a data-picture");
        }
        entry.image = looseFile;
    } else {
        entry.image = "pictures/" + entry.name + ".qoi";
    }
    entry.opaque = bitmap.IsOpaque();
    // bytes[0] stays 0 for a picture, which has its file to itself; PackAtlas sets it for a
    // sprite.
    entry.bytes[1] = bitmap.Save(entry.awaitsPacking ? entry.image : assetFolder + "/" + entry.image);
    return entry;
}

// Each half is drawn afresh from the vector art, which is sharper than shrinking the larger copy.
void BakeHalves(RsvgHandle* renderer, Drawing drawing, const Entry& entry, const std::string& assetFolder,
                Manifest& manifest) {
    drawing.entry = entry;
    while (static_cast<long>(drawing.pixelWidth) * drawing.pixelHeight > kLargestUnhalved) {
        // Adding 1 rounds up, so 1001 becomes 501 and no side reaches 0. From 4096 by 4096 the
        // copies are 2048, 1024 and 512 a side, as 512 * 512 = 262144 is within the limit.
        drawing.pixelWidth = (drawing.pixelWidth + 1) / 2;
        drawing.pixelHeight = (drawing.pixelHeight + 1) / 2;
        // Suffixes add up, so the second copy ends in "@half@half".
        drawing.entry.name += "@half";
        manifest.push_back(Store(Render(renderer, drawing), drawing.entry, {}, assetFolder));
    }
}

Manifest Bake(const std::string& path, const std::string& looseFolder, const std::string& assetFolder) {
    const pugi::xml_document document = LoadXml(path);
    if (!document.child("svg")) throw std::runtime_error("the root is not an <svg>");
    CheckIncludes(document, path);

    // A sheet without data-rim reads as 0 and gets no rims.
    const double rimWidth = document.child("svg").attribute("data-rim").as_double();
    // The node is a handle, so the drawings are moved about within `document` itself, although
    // that is const here.
    const std::vector<Drawing> drawings = IsolateDrawings(document.child("svg"));
    const GOwner<RsvgHandle> renderer = OpenRenderer(document, path);
    Manifest manifest;
    for (const Drawing& drawing : drawings) {
        Entry entry = drawing.entry;
        entry.sheet = path;
        const std::string loose = looseFolder + "/" + drawing.layer;
        const Bitmap whole = Render(renderer.get(), drawing);
        manifest.push_back(Store(whole, entry, loose + ".qoi", assetFolder));
        if (rimWidth > 0) {
            const Bitmap rim = DrawRim(whole, rimWidth, entry);
            manifest.push_back(Store(rim, entry, loose + "-rim.png", assetFolder));
        }
        if (!entry.awaitsPacking) BakeHalves(renderer.get(), drawing, entry, assetFolder, manifest);
    }
    return manifest;
}

}  // namespace

Manifest BakeSheet(const std::string& path, const std::string& looseFolder, const std::string& assetFolder) {
    try {
        return Bake(path, looseFolder, assetFolder);
    } catch (const std::exception& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

}  // namespace kolbrix::bake
