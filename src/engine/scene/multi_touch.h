#pragma once

namespace wick {

/// On at first. While it is off, a finger that comes down beside another is ignored until it lifts.
void SetMultiTouchEnabled(bool enabled);

}  // namespace wick
