// TSpinEdit: accepts digits and signs while typing and brings the text into range when it loses the focus.
#include "ui/spinedit.h"

#include <QLineEdit>
#include <algorithm>

namespace marvoke {

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent)
{
    setAccelerated(false);
}

int TSpinEdit::readValue(const QString& text, int minimum, int maximum)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        negative = t[i] == u'-';
        ++i;
    }
    if (i == t.size()) {
        return minimum;
    }
    // Accumulate in 64 bits and stop growing once far beyond any range, so long digit strings cannot overflow.
    long long magnitude = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < u'0' || t[i] > u'9') {
            return minimum;
        }
        magnitude = std::min(magnitude * 10 + (t[i].unicode() - u'0'), 1LL << 40);
    }
    const long long value = negative ? -magnitude : magnitude;
    return static_cast<int>(std::clamp<long long>(value, minimum, maximum));
}

int TSpinEdit::Value() const
{
    return readValue(lineEdit()->text(), minimum(), maximum());
}

QValidator::State TSpinEdit::validate(QString& input, int& /*pos*/) const
{
    const bool onlyDigitsAndSigns = std::all_of(input.cbegin(), input.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-';
    });
    return onlyDigitsAndSigns ? QValidator::Acceptable : QValidator::Invalid;
}

int TSpinEdit::valueFromText(const QString& text) const
{
    return readValue(text, minimum(), maximum());
}

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    const int held = Value();
    QSpinBox::focusOutEvent(event);
    setValue(held);
    lineEdit()->setText(textFromValue(held));
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    // Text the box does not show as its value (a typed 9 in 1..5) can always be stepped: the step puts it right.
    if (lineEdit()->text() != textFromValue(value())) {
        return StepUpEnabled | StepDownEnabled;
    }
    return QSpinBox::stepEnabled();
}

void TSpinEdit::stepBy(int steps)
{
    setValue(Value());
    QSpinBox::stepBy(steps);
    // At an end of the range the step changes no value, so the text is set to the value stepped to.
    lineEdit()->setText(textFromValue(value()));
}

}  // namespace marvoke
