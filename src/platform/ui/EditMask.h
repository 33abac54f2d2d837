#pragma once
// Edit masks in the classic notation the screens are described with, e.g.
// "!90:00;1;_" or "99/99/9999": the picture, then whether the literals are kept in
// the value ("1", the default, or "0"), then the character shown for an empty position
// ("_" by default). Picture characters: 0 digit, 9 optional digit, # optional digit or
// sign, L letter, l optional letter, A letter or digit, a optional letter or digit,
// C any character, c optional character, > upper case, < lower case, <> no case
// change, \ takes the next character literally, ! (leading blanks trimmed) is
// ignored; everything else is a literal.

#include <QChar>
#include <QString>
#include <QVector>

namespace platform::ui {

class EditMask {
public:
    EditMask() = default;
    explicit EditMask(const QString& classic);

    bool isEmpty() const { return picture_.isEmpty(); }
    const QString& classic() const { return classic_; }
    // The same mask as a QLineEdit input mask (blank character included).
    const QString& inputMask() const { return inputMask_; }
    bool savesLiterals() const { return saveLiterals_; }
    QChar blank() const { return blank_; }

    // The value of a masked text as shown by the edit (blanks shown as the blank
    // character): empty when no position was filled; otherwise the text with the
    // literals kept or dropped as the mask says.
    QString valueOf(const QString& shownText) const;

private:
    QString classic_;
    QString picture_;
    QString inputMask_;
    QVector<bool> literal_;  // per shown position
    bool saveLiterals_ = true;
    QChar blank_ = QLatin1Char('_');
};

}  // namespace platform::ui
