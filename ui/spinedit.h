// An integer spin edit that takes any typed digits and signs and reads as its text held to its range.
#pragma once

#include <QSpinBox>

namespace marvoke {

class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    // The number the text shows, held to the range; text that is not a number reads as the minimum.
    int Value() const;

    // Reads text as the box would: exposed so the rule can be checked without a widget.
    static int readValue(const QString& text, int minimum, int maximum);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    void focusOutEvent(QFocusEvent* event) override;
    StepEnabled stepEnabled() const override;
    void stepBy(int steps) override;
};

}  // namespace marvoke
