// Texts that come from outside the game (a peer, a file's name or content, a setting read from disk, a device's
// name) shown as they are: never read as markup, and never longer than the screen can take.
#pragma once

#include <QString>

class QLabel;
class QMessageBox;

namespace marvoke {

namespace shown {
constexpr int maxChars = 600;  // a few lines of a status line or a box; a longer text loses its middle
constexpr int maxBreaks = 8;   // line breaks kept; later ones become spaces
}  // namespace shown

// Where a long line may break besides spaces.
enum class Wrap { words, paths };

// The text bounded: at most maxChars characters (the middle of a longer one gives way to "…", so both its start
// and its end, a file's name, stay), at most maxBreaks line breaks, and every other control character a space.
QString boundedText(const QString& text, int limit = shown::maxChars);

// Shows the text in the label or the box as plain text, bounded. With Wrap::paths a long path may break after
// each '/', so a line ends between two folder names rather than in the middle of one.
void showPlainText(QLabel* label, const QString& text, Wrap wrap = Wrap::words);
void showPlainText(QMessageBox* box, const QString& text);

}  // namespace marvoke
