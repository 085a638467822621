#pragma once

#include <string_view>

namespace wick::plugins {

/// A device setting, and the value it has when nobody sets it.
struct SettingWithDefault {
    std::string_view name;
    std::string_view defaultValue;
};

/// Shared with the servers and with the data enciphered by the bake step. Never log their values.
inline constexpr SettingWithDefault kLibraryKey{"cipherKey", "Tq8;Wb#Ke2Lp.Gx5/Hd7?Rn4Vc9Ys1Mz"};
inline constexpr SettingWithDefault kLibraryIv{"cipherIv", "oX-7QwHt6Bs3Pyca"};
inline constexpr SettingWithDefault kQrKey{"qrCipherKey", "Qw8#nPz!Le2Vd7Rm@Hy5;Tc1Xg9.Ka3b"};
inline constexpr SettingWithDefault kQrIv{"qrCipherIv", "Zp4-Wn7eJq2Tk8Mx"};

}  // namespace wick::plugins
