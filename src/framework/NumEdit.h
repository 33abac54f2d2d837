#pragma once
// TNumEdit: a one-line numeric field. It takes digits, one decimal separator
// ("," or ".", only when decimals are allowed and never more digits after it
// than Decimals), and "-" turns the sign over; any other key is refused with a
// beep. While focused it shows the plain number; otherwise, with
// ShowSeparator, the number with thousands separators.

#include <QLineEdit>

namespace framework {

class TNumEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TNumEdit(QWidget* parent = nullptr);

    int Decimals() const { return decimals_; }
    void setDecimals(int decimals);
    Qt::Alignment Alignment() const { return alignment(); }
    void setAlignmentOf(Qt::Alignment a) { setAlignment(a); }
    bool ShowSeparator() const { return showSeparator_; }
    void setShowSeparator(bool show);

    // The number typed: its digits, its decimal separator and a leading minus.
    double Value() const;
    void setValue(double value);

signals:
    // A key that the field does not take (the user hears a beep).
    void keyRefused();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void refuse();
    QString plainText(double value) const;
    void showValue();

    int decimals_ = 2;
    bool showSeparator_ = false;
    double value_ = 0;
};

}  // namespace framework
