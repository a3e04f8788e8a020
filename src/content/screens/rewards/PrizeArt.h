// What makes a prize look like one: heaps of cash and gold, turning rays, and confetti.
#pragma once

#include "toolkit/screens/Node.h"

namespace vx::screens::PrizeArt {

inline constexpr Color Purple = Color::Hex(0x7B3FE4); ///< Marks the grand prizes.
inline constexpr int LargestHeap = 3;

void AddSprites();
/// Sprites of 160 by 120, from size 1 to LargestHeap.
std::string CashHeap(int size);
std::string GoldHeap(int size);

/// A glow with slowly turning rays. Give it a square size.
Node Rays(Color tint);
/// Throws confetti up from the middle of a widget.
void ThrowConfetti(Object& from);

} // namespace vx::screens::PrizeArt
