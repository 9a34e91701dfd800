// The English texts of the libraries below the window (network sessions, replay files, the music), shown in the
// player's language.
#pragma once

#include <QString>

#include <string>

namespace marvoke {

// The libraries without Qt compose their messages in English from fixed phrases and values (an address, a
// tick, a file name). This finds the phrase a message was made from among those of its context ("Network",
// "Replay", "Music"), translates it and puts the values back, each itself translated where it is a phrase of
// its own (a reason inside a message). A message from no known phrase is shown as it came, in English.
QString librarytext(const char* context, const std::string& english);

}  // namespace marvoke
