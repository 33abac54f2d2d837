/*
 * Turns a classic mask text into a QLineEdit input mask and reads the stored value back out of the
 * text an edit shows. The constructor splits the mask into the picture, the keep-literals flag and
 * the blank character. It then walks the picture once, writing the Qt mask and, for each shown
 * position, recording in literal_ whether that position is a literal. valueOf uses literal_ to
 * keep or drop literals. Case markers and '!' produce no shown position.
 */
#include "platform/ui/EditMask.h"

#include <QStringList>

namespace platform::ui {

namespace {

// Splits at the semicolons that are not escaped.
QStringList splitSections(const QString& s)
{
    // The list starts with one empty section, so characters before the first ';' have a place. For
    // example, "" gives [""] and "a;b" gives ["a","b"].
    QStringList out(QString{});
    for (int i = 0; i < s.size(); ++i) {
        // A backslash stays joined with the character after it, escape included, so "\;" reaches
        // the picture whole for the constructor to decode. A lone trailing backslash is added as
        // itself.
        if (s[i] == QLatin1Char('\\') && i + 1 < s.size()) {
            out.last() += s[i];
            out.last() += s[++i];
        } else if (s[i] == QLatin1Char(';')) {
            out << QString();
        } else {
            out.last() += s[i];
        }
    }
    return out;
}

bool isQtMaskChar(QChar c)
{
    return QStringLiteral("AaNnXx90Dd#HhBb<>!\\;[]{}").contains(c);
}

}  // namespace

EditMask::EditMask(const QString& classic) : classic_(classic)
{
    QStringList sections = splitSections(classic);
    // Only the last two sections can be options: a picture may itself hold a literal ";" escaped.
    if (sections.size() > 3) {
        const QString blank = sections.takeLast();
        const QString save = sections.takeLast();
        sections = QStringList{classic.left(classic.size() - blank.size() - save.size() - 2), save, blank};
    }
    picture_ = sections.value(0);
    // Any second section other than "0", an empty one included, keeps the literals.
    if (sections.size() > 1) saveLiterals_ = sections[1].trimmed() != QLatin1String("0");
    if (sections.size() > 2 && !sections[2].isEmpty()) blank_ = sections[2].at(0);

    QString qt;
    for (int i = 0; i < picture_.size(); ++i) {
        const QChar c = picture_[i];
        // Characters that Qt reads as mask codes get a backslash so they show as themselves. Each
        // literal adds one literal_ entry, just as each input does.
        auto literal = [&](QChar l) {
            if (isQtMaskChar(l)) qt += QLatin1Char('\\');
            qt += l;
            literal_ << true;
        };
        auto input = [&](char q) {
            qt += QLatin1Char(q);
            literal_ << false;
        };
        switch (c.unicode()) {
        case '!': break;
        case '<':
            // "<>" becomes Qt's '!', which turns case conversion off, and both characters are
            // consumed.
            if (i + 1 < picture_.size() && picture_[i + 1] == QLatin1Char('>')) {
                qt += QLatin1Char('!');
                ++i;
            } else {
                qt += QLatin1Char('<');
            }
            break;
        case '>': qt += QLatin1Char('>'); break;
        case '\\':
            if (i + 1 < picture_.size()) literal(picture_[++i]);
            break;
        case 'L': input('A'); break;
        case 'l': input('a'); break;
        case 'A': input('N'); break;
        case 'a': input('n'); break;
        case 'C': input('X'); break;
        case 'c': input('x'); break;
        // The digit codes swap: classic 0 (required) is Qt '9', and classic 9 (optional) is Qt
        // '0'.
        case '0': input('9'); break;
        case '9': input('0'); break;
        case '#': input('#'); break;
        case '_': literal(QLatin1Char(' ')); break;
        default: literal(c); break;
        }
    }
    // The fill character follows ';'. A picture of only '!' leaves qt empty, so inputMask_ stays
    // empty.
    if (!qt.isEmpty()) inputMask_ = qt + QLatin1Char(';') + blank_;
}

QString EditMask::valueOf(const QString& shown) const
{
    if (isEmpty()) return shown;
    QString out;
    bool filled = false;
    for (int i = 0; i < shown.size(); ++i) {
        // Positions past the end of literal_ count as input.
        const bool isLiteral = i < literal_.size() && literal_[i];
        if (isLiteral) {
            if (saveLiterals_) out += shown[i];
            continue;
        }
        // Example: with mask "99/99", the shown text "__/__" has no filled position and gives an
        // empty value, while "12/__" gives "12/__" when literals are kept.
        if (shown[i] != blank_ && shown[i] != QLatin1Char(' ')) filled = true;
        out += shown[i];
    }
    return filled ? out : QString();
}

}  // namespace platform::ui
