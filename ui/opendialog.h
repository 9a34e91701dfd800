// The file-open dialog: a file filter and the chosen file name, shown by a chooser that tests can replace.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace marvoke {

class TOpenDialog : public QObject {
    Q_OBJECT
public:
    // Returns the chosen file, or an empty string when the user cancels.
    using Chooser = std::function<QString(QWidget* parent, const QString& filter)>;

    explicit TOpenDialog(QObject* parent = nullptr);

    // In Qt's form: "midi (*.mid)" shows as "midi" and lists the files matching *.mid.
    QString Filter() const { return filter_; }
    void setFilter(const QString& filter) { filter_ = filter; }
    QString FileName() const { return fileName_; }

    // Shows the dialog modally; true when a file was chosen, FileName() then holds it.
    bool Execute(QWidget* parent);
    void setChooser(Chooser chooser) { chooser_ = std::move(chooser); }

    // The system's file dialog with its default title and starting folder; the name may be typed in.
    static QString systemDialog(QWidget* parent, const QString& filter);

private:
    QString filter_;
    QString fileName_;
    Chooser chooser_;
};

}  // namespace marvoke
