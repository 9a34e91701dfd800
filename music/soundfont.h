// The General MIDI SoundFont the music plays with: where it is found, and the part of it that one tune sounds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "music/midipresets.h"

namespace marvoke {

namespace soundfontfiles {
// In order of preference: TimGM6mb (package timgm6mb-soundfont) is small; default-GM is whichever General MIDI
// SoundFont the system prefers; FluidR3 (package fluid-soundfont-gm) is large.
inline constexpr std::array<const char*, 3> names{"TimGM6mb.sf2", "default-GM.sf2", "FluidR3_GM.sf2"};
inline constexpr const char* systemFolder = "/usr/share/sounds/sf2";
}  // namespace soundfontfiles

// Where a SoundFont is looked for: the program's folder first, then the system's.
std::vector<std::string> soundFontFolders(const std::string& programFolder);

// Every SoundFont found, in order of preference: the folders in order, the names in order within each; one
// file found under two names or in two folders comes once.
std::vector<std::string> findSoundFonts(const std::vector<std::string>& folders);

// The first of findSoundFonts; empty when there is none.
std::string findSoundFont(const std::vector<std::string>& folders);

struct TrimmedSoundFont {
    std::vector<std::uint8_t> bytes;  // a complete SF2 file
    int presets = 0;
    int samples = 0;
};

// A SoundFont holding only the presets the wanted ones resolve to, with the synthesiser's own fallback
// (missing drum kit: kit 0; missing melodic bank: bank 0, then program 0), and their instruments and samples,
// all unchanged. Empty when the file is not a SoundFont 2 that can be cut apart safely: the caller then loads
// the whole file.
std::optional<TrimmedSoundFont> trimSoundFont(const std::string& path, std::span<const MidiPreset> wanted);

}  // namespace marvoke
