// The game's message boxes with their plain OK button.
#include "ui/gamebox.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QIcon>

namespace marvoke {

QMessageBox* newGameBox(QMessageBox::Icon icon, const QString& text, QWidget* owner)
{
    auto* box = new QMessageBox(icon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, owner);
    makeGameBox(box);
    return box;
}

void makeGameBox(QMessageBox* box)
{
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    box->setAttribute(Qt::WA_DeleteOnClose);
}

}  // namespace marvoke
