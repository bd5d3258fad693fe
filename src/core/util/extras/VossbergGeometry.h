#pragma once

#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/base/Math.h"

/// Rounding, geometry and ballistics, some of it in three dimensions with y up.
namespace kolbrix::VossbergUtils {

using Vec3 = glm::vec3;

/// Halves go to the even neighbour.
Vec2 RoundVector(Vec2 vector);
/// These three cut down to a multiple of 1 / `decimals`: pass 100 for two places.
float RoundFloatDecimals(float r, float decimals);
Vec2 RoundVector2(Vec2 vector, float decimals);
Vec3 RoundVector3(Vec3 vector, float decimals);

float FloatDistance(float a, float b);
float Remap(float value, float from1, float to1, float from2, float to2);
float DistanceLerp(Vec3 a, Vec3 b, float step);
float InverseLerp(Vec3 a, Vec3 b, Vec3 value);
/// From 0..360 degrees to -180..180.
float SimplifyAngle(float angle);
Vec3 SimplifyEuler(Vec3 euler);

/// The point at `t` degrees on a circle about the z axis.
Vec3 FindPointInRadius(Vec3 center, float radius, float t);
Vec3 GetProjectionPointRay(Vec3 point, Vec3 origin, Vec3 end);
Vec3 GetProjectionPointSegment(Vec3 point, Vec3 origin, Vec3 end);
/// Whether `b` points to the left of `a`.
bool IsLeft(Vec2 a, Vec2 b);

/// The throw, raised by `angle` radians, that lands on `target`. Zero when no throw at that angle does.
Vec3 CalculateVelocityToPosition(Vec3 source, Vec3 target, float angle);
Vec3 CalculatePositionAtTime(Vec3 initialVelocity, float time);
Vec3 CalculateVelocityAtTime(Vec3 initialVelocity, float time, float angle);

struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<std::array<std::size_t, 3>> triangles;
};

float CalculateSurfaceArea(const TriangleMesh& mesh);

/// How much of each ground texture shows in each cell of a terrain. Cells run along x, then along z.
struct WeightMap {
    Vec3 origin{0};
    Vec3 size{1};
    int columns = 1;
    int rows = 1;
    std::vector<std::vector<float>> cells;
};

/// Both throw `std::out_of_range` for a point beside the terrain.
const std::vector<float>& GetTextureMix(const WeightMap& terrain, Vec3 worldPos);
int GetMainTexture(const WeightMap& terrain, Vec3 worldPos);

struct PixelGrid {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

/// A quarter turn one way, or with `reverse` the other.
PixelGrid rotateTexture(const PixelGrid& image, bool reverse);
std::vector<Color> rotateTextureGrid(const std::vector<Color>& tex, int wid, int hi, bool reverse);

}  // namespace kolbrix::VossbergUtils
