// The file-open dialog: a file filter and the chosen file name, shown by a chooser that tests can replace.
#include "ui/opendialog.h"

#include <QFileDialog>

namespace marvoke {

TOpenDialog::TOpenDialog(QObject* parent) : QObject(parent), chooser_(systemDialog) {}

bool TOpenDialog::Execute(QWidget* parent)
{
    const QString chosen = chooser_(parent, filter_);
    if (chosen.isEmpty()) {
        return false;
    }
    fileName_ = chosen;
    return true;
}

QString TOpenDialog::systemDialog(QWidget* parent, const QString& filter)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Any typed name is taken; opening it reports a missing file.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace marvoke
