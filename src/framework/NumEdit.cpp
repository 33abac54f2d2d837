/*
 * TNumEdit keeps the number in value_ and rebuilds its text from it. On focus in it shows the
 * plain form with a comma decimal. On focus out it parses the text into value_ and redisplays it,
 * grouped in pt-BR style when ShowSeparator is on. keyPressEvent judges each printable key against
 * the text as it would be once the selection is replaced.
 */
#include "framework/NumEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>

namespace framework {

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char('.');
}

// Keeps the digits and turns the first separator into a point, dropping later separators and other
// characters. "1.234,5" becomes "1.2345", or 1.2345, which is why Value() does not parse grouped
// text. Text with no digits gives 0.
double parse(const QString& text)
{
    QString digits;
    bool seenSeparator = false;
    for (const QChar c : text) {
        if (c.isDigit()) digits += c;
        else if (isSeparator(c) && !seenSeparator) {
            digits += QLatin1Char('.');
            seenSeparator = true;
        }
    }
    const double v = digits.toDouble();
    return text.trimmed().startsWith(QLatin1Char('-')) ? -v : v;
}

}  // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight);
    showValue();
}

void TNumEdit::setDecimals(int decimals)
{
    // A negative count becomes 0, which stops the separator key from being accepted.
    decimals_ = std::max(0, decimals);
    showValue();
}

void TNumEdit::setShowSeparator(bool show)
{
    showSeparator_ = show;
    showValue();
}

double TNumEdit::Value() const
{
    // Unfocused with separators, the text holds thousands dots: the value is the one last read.
    if (showSeparator_ && !hasFocus()) return value_;
    return parse(text());
}

void TNumEdit::setValue(double value)
{
    value_ = value;
    showValue();
}

QString TNumEdit::plainText(double value) const
{
    // Fixed decimals with a comma: 1234.5 with 2 decimals gives "1234,50".
    QString s = QString::number(value, 'f', decimals_);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

void TNumEdit::showValue()
{
    // The pt-BR locale groups with points and uses a comma decimal: 1234.5 shows as "1.234,50".
    if (showSeparator_ && !hasFocus()) setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(value_, 'f', decimals_));
    else setText(plainText(value_));
}

void TNumEdit::focusInEvent(QFocusEvent* e)
{
    setText(plainText(value_));
    QLineEdit::focusInEvent(e);
}

void TNumEdit::focusOutEvent(QFocusEvent* e)
{
    // The text is read into value_ before the base handler runs. showValue runs last and rebuilds
    // the text from that value.
    value_ = parse(text());
    QLineEdit::focusOutEvent(e);
    showValue();
}

void TNumEdit::refuse()
{
    QApplication::beep();
    emit keyRefused();
}

void TNumEdit::keyPressEvent(QKeyEvent* e)
{
    const QString typed = e->text();
    // Editing and moving keys, and short-cuts, keep their usual work.
    if (typed.isEmpty() || !typed.at(0).isPrint() || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const QChar c = typed.at(0);
    QString current = text();
    int cursor = cursorPosition();
    if (hasSelectedText()) {
        // What is typed replaces the selection: judge the key against the text without it.
        current.remove(selectionStart(), selectedText().size());
        cursor = selectionStart();
    }
    const int separator = [&] {
        for (int i = 0; i < current.size(); ++i)
            if (isSeparator(current.at(i))) return i;
        return -1;
    }();

    // The sign toggles on the real text, not the selection-trimmed copy. The cursor moves by one
    // so it stays beside the same character.
    if (c == QLatin1Char('-')) {
        const int at = cursorPosition();
        if (text().startsWith(QLatin1Char('-'))) {
            setText(text().mid(1));
            setCursorPosition(std::max(0, at - 1));
        } else {
            setText(QLatin1Char('-') + text());
            setCursorPosition(at + 1);
        }
        return;
    }
    if (c.isDigit()) {
        // Refuses a digit after the separator when the decimals are full. With Decimals 2, text
        // "12,34" and the cursor at 5, the separator is at 2 and 5-2-1=2≥2, so the key is refused.
        if (separator >= 0 && cursor > separator && current.size() - separator - 1 >= decimals_) {
            refuse();
            return;
        }
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (isSeparator(c)) {
        // Refuses a separator when no decimals are allowed, when one is already present, or when
        // too many digits would follow it. With "12345", the cursor at 1 and Decimals 2, 5-1=4>2,
        // so the key is refused.
        if (decimals_ == 0 || separator >= 0 || current.size() - cursor > decimals_) {
            refuse();
            return;
        }
        QLineEdit::keyPressEvent(e);
        return;
    }
    refuse();
}

}  // namespace framework
