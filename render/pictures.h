// The window's own pictures: its icon, the picture on the settings page and the cassette on the
// "Select another midi." button.
#pragma once

#include <QImage>

namespace marvoke {

// 32 x 32, 16 colours at most: a ship like the game's before a broad-leaved tree, on white.
[[nodiscard]] QImage windowIcon();
// 101 x 165, for the picture box Image1 on the settings page.
[[nodiscard]] QImage settingsPicture();
// 17 x 17 with an alpha channel: the cassette's magenta background is transparent.
[[nodiscard]] QImage cassettePicture();

}  // namespace marvoke
