// The game's message boxes with their plain OK button.
#include "ui/gamebox.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QIcon>

#include "ui/plaintext.h"

namespace marvoke {

QMessageBox* newGameBox(QMessageBox::Icon icon, const QString& text, QWidget* owner)
{
    // The text only once the box shows plain text: set before, it would be read as markup first.
    auto* box = new QMessageBox(icon, QGuiApplication::applicationDisplayName(), QString(), QMessageBox::Ok, owner);
    makeGameBox(box);
    showPlainText(box, text);
    return box;
}

void makeGameBox(QMessageBox* box)
{
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    // A box is a window of its own and would take the desktop's dialog font, wider than the window's.
    if (const QWidget* owner = box->parentWidget()) {
        box->setFont(owner->window()->font());
    }
}

}  // namespace marvoke
