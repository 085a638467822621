#pragma once

namespace wick::device {

/// The native library "vkplugins" and the Java analytics class. Both journal every event. The library also keeps the
/// newest in a spool on the device, and sends them on in batches, but only once a real address has been configured.
void InstallAnalytics();

}  // namespace wick::device
