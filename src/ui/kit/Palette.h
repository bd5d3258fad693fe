// The game's colours, and the order in which whole layers of the interface lie on one another.
#pragma once

#include "engine/base/Math.h"

namespace kolbrix::palette {

inline constexpr Color kInk = Color::Hex(0x1B1440);
inline constexpr Color kWell = Color::Hex(0x17113A);
inline constexpr Color kPaper = Color::Hex(0xFFFBEE);
/// Secondary text on paper, and on dark panels.
inline constexpr Color kFadedInk = Color::Hex(0x6B5C94);
inline constexpr Color kMist = Color::Hex(0xCFC9FF);
/// Captions on dark panels: lighter than the mist, so that small words hold against the violet.
inline constexpr Color kNote = Color::Hex(0xE6E2FF);
inline constexpr Color kGold = Color::Hex(0xFFE766);
inline constexpr Color kOrange = Color::Hex(0xFF9F35);
inline constexpr Color kGreen = Color::Hex(0x76E046);
inline constexpr Color kBlue = Color::Hex(0x45B0FA);
inline constexpr Color kCyan = Color::Hex(0x7FE9FF);
inline constexpr Color kViolet = Color::Hex(0xAB6FFA);
inline constexpr Color kCoral = Color::Hex(0xF85F63);
inline constexpr Color kGrey = Color::Hex(0xA7AAC8);

}  // namespace kolbrix::palette

/// Values for `Node::sortingOrder` of a layer's root; screens themselves are 0. Orders add up down the tree.
namespace kolbrix::layer {

inline constexpr int kTopBars = 100;
/// A dialog that keeps the currency bar in sight over its shade, and so lies over every screen but under the bars.
inline constexpr int kUnderTopBars = kTopBars - 1;
/// Dialogs and whole screens that cover the top bars.
inline constexpr int kPopup = 200;
inline constexpr int kChest = 500;
inline constexpr int kReward = 700;
inline constexpr int kTutorial = 1000;
inline constexpr int kEffects = 1200;
inline constexpr int kToast = 1400;

}  // namespace kolbrix::layer
