#pragma once

namespace wick::device {

/// Stands the sample adverts behind all three networks. They need no server and collect nothing. The device setting
/// `adverts` is `fill`, `none` (nothing is ever ready) or `fail` (ready, but every show fails); `adverts.POKKT` and
/// the like set one network apart. While the device is unreachable every network is as `none`.
void InstallSampleAdverts();

}  // namespace wick::device
