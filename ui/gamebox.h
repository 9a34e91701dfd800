// The game's message boxes: titled with the game's name, with one plain OK button, deleted once closed.
#pragma once

#include <QMessageBox>
#include <QString>

namespace marvoke {

// Parented to owner so it never outlives the window. Some desktops' styles put a check-mark icon on a
// dialog's OK button; the game's boxes show the word alone.
QMessageBox* newGameBox(QMessageBox::Icon icon, const QString& text, QWidget* owner);
// The same for a box made elsewhere (of a class of its own): the plain OK button, the deletion once closed, the
// text shown as plain text and the owner window's font.
void makeGameBox(QMessageBox* box);

}  // namespace marvoke
