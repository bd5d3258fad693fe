#pragma once

namespace kolbrix {

class SkeletonAnimation;
struct PlayerInfo;

/// The folder of the footballers' skeleton data.
inline constexpr const char* kSkeletonFolder = "Skelrig/";

/// Starts `head` afresh with a footballer's face, and its colours on tracks 0 to 2. The two numbers are those in the
/// accessories' skin names, the wardrobe's index plus one; below 2 there is none, and a star wears neither.
void ComposeHead(SkeletonAnimation& head, const PlayerInfo& player, int glassesIndex, int hatIndex);

}  // namespace kolbrix
