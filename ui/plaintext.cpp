// Plain, bounded texts in labels and boxes.
#include "ui/plaintext.h"

#include <QLabel>
#include <QMessageBox>

namespace marvoke {

namespace {

// Cuts a text to its limit, flattens its control characters and hands it to a label or message box
// as plain text. Both showPlainText overloads go through boundedText; the path breaks are added
// after it and so do not count towards the limit.
constexpr QChar ellipsis(0x2026);
constexpr QChar zeroWidthSpace(0x200B);

// Keeps a cut from splitting a character that takes two UTF-16 units.
qsizetype cutBefore(const QString& s, qsizetype at)
{
    return at > 0 && at < s.size() && s.at(at).isLowSurrogate() ? at - 1 : at;
}

qsizetype cutAfter(const QString& s, qsizetype at)
{
    return at > 0 && at < s.size() && s.at(at).isLowSurrogate() ? at + 1 : at;
}

}  // namespace

QString boundedText(const QString& text, int limit)
{
    QString out;
    out.reserve(std::min<qsizetype>(text.size(), limit));
    if (text.size() > limit) {
        const qsizetype head = cutBefore(text, (limit - 1) / 2);
        // With a limit of 600 the head gets 299 units and the tail 300, which with the ellipsis
        // makes 600. A surrogate pair on either cut is dropped whole, so the result can only get
        // shorter.
        const qsizetype tail = cutAfter(text, text.size() - (limit - 1 - (limit - 1) / 2));
        out = text.left(head) + ellipsis + text.mid(tail);
    } else {
        out = text;
    }
    int breaks = 0;
    for (QChar& c : out) {
        if (c == QChar('\n') && breaks < shown::maxBreaks) {
            ++breaks;
        } else if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                   c == QChar::ParagraphSeparator || c == QChar('\n')) {
            c = QChar(' ');
        }
    }
    return out;
}

void showPlainText(QLabel* label, const QString& text, Wrap wrap)
{
    label->setTextFormat(Qt::PlainText);
    QString shownText = boundedText(text);
    if (wrap == Wrap::paths) {
        shownText.replace(QChar('/'), QString(QChar('/')) + zeroWidthSpace);
    }
    label->setText(shownText);
}

void showPlainText(QMessageBox* box, const QString& text)
{
    box->setTextFormat(Qt::PlainText);
    box->setText(boundedText(text));
}

}  // namespace marvoke
