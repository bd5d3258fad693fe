/*
 * Stateless helpers for rounding, projection, throws, meshes and grids. The projections build on
 * InverseLerp, and the throw functions share one gravity constant along y. Grids are flat vectors,
 * indexed by row times width plus column.
 */
#include "core/util/extras/VossbergGeometry.h"

#include <stdexcept>

namespace kolbrix::VossbergUtils {
namespace {

constexpr float kGravity = -9.81F;
constexpr float kShortestDirection = 0.00001F;

}  // namespace

Vec2 RoundVector(Vec2 vector) {
    // Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return {std::nearbyint(vector.x), std::nearbyint(vector.y)};
}

float RoundFloatDecimals(float r, float decimals) {
    // Floor goes down, not towards zero: with 100, -1.234 gives -1.24.
    return std::floor(r * decimals) / decimals;
}

Vec2 RoundVector2(Vec2 vector, float decimals) {
    return {RoundFloatDecimals(vector.x, decimals), RoundFloatDecimals(vector.y, decimals)};
}

Vec3 RoundVector3(Vec3 vector, float decimals) {
    return {RoundVector2(vector, decimals), RoundFloatDecimals(vector.z, decimals)};
}

float FloatDistance(float a, float b) {
    return std::abs(a - b);
}

float Remap(float value, float from1, float to1, float from2, float to2) {
    return Lerp(from2, to2, (value - from1) / (to1 - from1));
}

float DistanceLerp(Vec3 a, Vec3 b, float step) {
    return glm::distance(a, b) / step;
}

float InverseLerp(Vec3 a, Vec3 b, Vec3 value) {
    // The fraction along a to b at which `value` projects, not limited to 0..1. From (0,0,0) to
    // (10,0,0), the point (5,3,0) gives 50 / 100 = 0.5. The ends must differ, or it divides zero
    // by zero.
    return glm::dot(value - a, b - a) / glm::dot(b - a, b - a);
}

float SimplifyAngle(float angle) {
    // One turn is taken off at most: 270 gives -90, and 180 stays.
    return angle > 180 ? angle - 360 : angle;
}

Vec3 SimplifyEuler(Vec3 euler) {
    return {SimplifyAngle(euler.x), SimplifyAngle(euler.y), SimplifyAngle(euler.z)};
}

Vec3 FindPointInRadius(Vec3 center, float radius, float t) {
    return center + Vec3(std::cos(Radians(t)), std::sin(Radians(t)), 0) * radius;
}

Vec3 GetProjectionPointRay(Vec3 point, Vec3 origin, Vec3 end) {
    return origin == end ? origin : Lerp(origin, end, InverseLerp(origin, end, point));
}

Vec3 GetProjectionPointSegment(Vec3 point, Vec3 origin, Vec3 end) {
    // This also catches origin == end, where the dot product is 0, before InverseLerp would divide
    // by zero.
    if (glm::dot(point - origin, end - origin) <= 0) return origin;
    return InverseLerp(origin, end, point) >= 1 ? end : GetProjectionPointRay(point, origin, end);
}

bool IsLeft(Vec2 a, Vec2 b) {
    return a.y * b.x - a.x * b.y < 0;
}

Vec3 CalculateVelocityToPosition(Vec3 source, Vec3 target, float angle) {
    const Vec3 offset = target - source;
    const float distance = std::hypot(offset.x, offset.z);
    const Vec3 aim(offset.x, distance * std::tan(angle), offset.z);
    // How far gravity must pull the throw below its straight line by the time it arrives. Flight
    // time is distance / (speed * cosine), and putting that into drop = g * t * t / 2 gives the
    // speed below. At 45 degrees to a level target 10 away, drop is 10 and the speed is the root
    // of 98.1, about 9.9.
    const float drop = aim.y - offset.y;
    // A target on or above the straight line would need a zero divisor or a negative root, and a
    // target straight below leaves no direction to normalize.
    if (drop <= 0 || glm::length(aim) <= kShortestDirection) return Vec3(0);
    const float cosine = std::cos(angle);
    return glm::normalize(aim) * std::sqrt(distance * distance * -kGravity / (2 * cosine * cosine * drop));
}

Vec3 CalculatePositionAtTime(Vec3 initialVelocity, float time) {
    // The result is an offset from the launch point, not a position in the world.
    return initialVelocity * time + Vec3(0, kGravity * time * time / 2, 0);
}

Vec3 CalculateVelocityAtTime(Vec3 initialVelocity, float time, float angle) {
    return initialVelocity * Vec3(std::cos(angle), std::sin(angle), std::cos(angle)) + Vec3(0, kGravity * time, 0);
}

float CalculateSurfaceArea(const TriangleMesh& mesh) {
    float doubled = 0;
    for (const auto& [a, b, c] : mesh.triangles) {
        const Vec3 corner = mesh.vertices.at(a);
        // The cross product's length is twice the triangle's area, hence the halving at the end.
        doubled += glm::length(glm::cross(mesh.vertices.at(b) - corner, mesh.vertices.at(c) - corner));
    }
    return doubled / 2;
}

const std::vector<float>& GetTextureMix(const WeightMap& terrain, Vec3 worldPos) {
    const Vec3 fraction = (worldPos - terrain.origin) / terrain.size;
    // Written as a negation so that NaN is rejected too. The upper bound is exclusive, which keeps
    // column and row inside the grid.
    if (!(fraction.x >= 0 && fraction.x < 1 && fraction.z >= 0 && fraction.z < 1)) {
        throw std::out_of_range("the point is not on the terrain");
    }
    const auto column = static_cast<std::size_t>(fraction.x * terrain.columns);
    const auto row = static_cast<std::size_t>(fraction.z * terrain.rows);
    return terrain.cells.at(row * terrain.columns + column);
}

int GetMainTexture(const WeightMap& terrain, Vec3 worldPos) {
    const std::vector<float>& mix = GetTextureMix(terrain, worldPos);
    // The first of equal weights wins, and an empty mix gives 0.
    return static_cast<int>(std::ranges::max_element(mix) - mix.begin());
}

PixelGrid rotateTexture(const PixelGrid& image, bool reverse) {
    return {image.height, image.width, rotateTextureGrid(image.pixels, image.width, image.height, reverse)};
}

std::vector<Color> rotateTextureGrid(const std::vector<Color>& tex, int wid, int hi, bool reverse) {
    std::vector<Color> turned(tex.size());
    for (int y = 0; y < hi; ++y) {
        for (int x = 0; x < wid; ++x) {
            const int column = reverse ? y : hi - 1 - y;
            const int row = reverse ? wid - 1 - x : x;
            // The turned rows are `hi` wide. In a grid 3 wide and 2 high, pixel 0 goes to index 1,
            // or with `reverse` to row 2, column 0, which is index 4.
            turned.at(row * hi + column) = tex.at(y * wid + x);
        }
    }
    return turned;
}

}  // namespace kolbrix::VossbergUtils
