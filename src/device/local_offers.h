#pragma once

namespace wick::device {

/// An offers service that connects in the next frame, journals what it is told, and has no offers to make.
void InstallLocalOffers();

}  // namespace wick::device
