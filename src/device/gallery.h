#pragma once

namespace wick::device {

/// The phone's photo gallery, which is the folder "Gallery" under the data folder, and its list of installed
/// applications.
void InstallGallery();

}  // namespace wick::device
