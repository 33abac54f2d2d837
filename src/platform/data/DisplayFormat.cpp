/*
 * Turns numbers and date-times into display text by the picture formats the header describes, and
 * reads typed text back. formatNumber picks a ';' section by the value's sign and passes it to
 * formatSection. That function measures the placeholders in one pass, rounds with roundedDigits,
 * then writes digits, separators and literals in a second pass. formatDateTime translates a
 * picture into Qt's format syntax for QDateTime to render. Pictures use ',' and '.' as markers,
 * but the output always uses '.' for thousands and ',' for decimals.
 */
#include "platform/data/DisplayFormat.h"

#include <QStringList>

#include <cmath>

namespace platform::data {

namespace {

constexpr QChar kThousands = QLatin1Char('.');
constexpr QChar kDecimal = QLatin1Char(',');

bool isQuote(QChar c)
{
    return c == QLatin1Char('\'') || c == QLatin1Char('"');
}

// Splits a format into its ";" sections, quotes respected.
QStringList sections(const QString& format)
{
    // Quote characters stay in each piece for formatSection to handle; an empty format still
    // yields one empty section, so secs[0] always exists.
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            out << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    out << cur;
    return out;
}

// Digits of |value| rounded half away from zero to `decimals` places: integer digits
// without leading zeros, and exactly `decimals` fraction digits.
void roundedDigits(double value, int decimals, QString& intDigits, QString& fracDigits)
{
    double scaled = value;
    const double factor = std::pow(10.0, decimals);
    // Rounds half away from zero. For example, 0.125 to 2 places scales to 12.5, which rounds to
    // 13, giving int "" and frac "13" once the leading zero is stripped. From 4e15 up, the
    // rounding is left to QString::number.
    if (value * factor < 4.0e15) scaled = std::round(value * factor) / factor;
    QString s = QString::number(scaled, 'f', decimals);
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    intDigits = dot < 0 ? s : s.left(dot);
    fracDigits = dot < 0 ? QString() : s.mid(dot + 1);
    qsizetype lead = 0;
    while (lead < intDigits.size() && intDigits[lead] == QLatin1Char('0')) ++lead;
    intDigits.remove(0, lead);
}

QString formatSection(double absValue, bool negative, const QString& section)
{
    // Pass 1: measure the placeholders.
    int intPlaceholders = 0, firstIntZero = -1, decPlaceholders = 0, lastDecZero = -1;
    bool thousands = false, seenPoint = false;
    {
        QChar quote;
        for (QChar c : section) {
            if (!quote.isNull()) {
                if (c == quote) quote = QChar();
                continue;
            }
            if (isQuote(c)) quote = c;
            else if (c == QLatin1Char('.') && !seenPoint) seenPoint = true;
            else if (c == QLatin1Char(',') && !seenPoint) thousands = true;
            else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
                if (seenPoint) {
                    if (c == QLatin1Char('0')) lastDecZero = decPlaceholders;
                    ++decPlaceholders;
                } else {
                    if (c == QLatin1Char('0') && firstIntZero < 0) firstIntZero = intPlaceholders;
                    ++intPlaceholders;
                }
            }
        }
    }
    // A section with no digit placeholders is pure literal text with its quotes removed, so a zero
    // section "'zero'" gives zero whatever the value.
    if (intPlaceholders == 0 && decPlaceholders == 0) {
        QString lit;
        QChar quote;
        for (QChar c : section) {
            if (!quote.isNull()) {
                if (c == quote) quote = QChar();
                else lit += c;
            } else if (isQuote(c)) {
                quote = c;
            } else {
                lit += c;
            }
        }
        return lit;
    }

    QString intDigits, fracDigits;
    roundedDigits(absValue, decPlaceholders, intDigits, fracDigits);
    // Digits from the first 0 onward are mandatory. "#,##0.00" has 4 integer placeholders with its
    // first 0 at index 3, so at least 1 integer digit is shown, and 0.5 becomes "0,50" rather than
    // ",50".
    const int minInt = firstIntZero < 0 ? 0 : intPlaceholders - firstIntZero;
    while (intDigits.size() < minInt) intDigits.prepend(QLatin1Char('0'));
    // Fraction places after the last 0 are optional: with "0.0#", 1.50 shows as "1,5", while 1.00
    // keeps one zero as "1,0".
    const int minDec = lastDecZero + 1;
    while (fracDigits.size() > minDec && fracDigits.endsWith(QLatin1Char('0'))) fracDigits.chop(1);
    // A value that rounds to all zeros gets no minus sign, so -0.001 with "0.00" shows "0,00".
    const bool isZero = intDigits.count(QLatin1Char('0')) == intDigits.size()
                        && fracDigits.count(QLatin1Char('0')) == fracDigits.size();

    QString out;
    if (negative && !isZero) out += QLatin1Char('-');
    const qsizetype L = intDigits.size();
    auto emitDigit = [&](qsizetype i) {
        out += intDigits[i];
        const qsizetype fromRight = L - 1 - i;
        // A separator follows each digit whose distance from the right end is a positive multiple
        // of 3.
        if (thousands && fromRight > 0 && fromRight % 3 == 0) out += kThousands;
    };
    int intSeen = 0, decSeen = 0;
    bool inDecimals = false;
    QChar quote;
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            else out += c;
            continue;
        }
        if (isQuote(c)) {
            quote = c;
        } else if (c == QLatin1Char('.') && !inDecimals) {
            inDecimals = true;
            // The decimal comma appears only when a fraction digit survives the trimming, so
            // "0.##" shows 3 as "3".
            if (!fracDigits.isEmpty()) out += kDecimal;
        } else if (c == QLatin1Char(',') && !inDecimals) {
            // grouping switch only
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (inDecimals) {
                if (decSeen < fracDigits.size()) out += fracDigits[decSeen];
                ++decSeen;
            } else {
                // Placeholder k (from the left) stands for the digit at position
                // intPlaceholders-1-k from the right; the first one takes every extra digit.
                const qsizetype pos = intPlaceholders - 1 - intSeen;
                // For example, 1234567.891 with "#,##0.00" gives intDigits "1234567": the first of
                // 4 placeholders emits "1.234." and the other three one digit each, giving
                // "1.234.567,89". For 5, only the last placeholder has a digit, giving "5,00".
                if (intSeen == 0) {
                    for (qsizetype i = 0; i < L - pos; ++i) emitDigit(i);
                } else if (pos < L) {
                    emitDigit(L - 1 - pos);
                }
                ++intSeen;
            }
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

QString formatNumber(double value, const QString& format)
{
    if (format.isEmpty()) return defaultNumberText(value);
    const QStringList secs = sections(format);
    // A non-empty negative section formats the magnitude with no '-' added, so that section must
    // carry its own sign text; otherwise section 0 is used with a '-' prefix. -0.0 is not below
    // zero, so it never gets a sign.
    if (value < 0 && secs.size() > 1 && !secs[1].isEmpty()) return formatSection(-value, false, secs[1]);
    if (value == 0 && secs.size() > 2 && !secs[2].isEmpty()) return formatSection(0, false, secs[2]);
    return formatSection(std::fabs(value), value < 0, secs[0]);
}

QString defaultNumberText(double value)
{
    // Whole values under 1e15 print as plain integer digits (42.0 gives "42"). Other values use up
    // to 15 significant digits with no grouping, so 1234.5 gives "1234,5".
    if (value == std::trunc(value) && std::fabs(value) < 1e15) return QString::number(qint64(value));
    QString s = QString::number(value, 'g', 15);
    s.replace(QLatin1Char('.'), kDecimal);
    return s;
}

QString defaultDateTimeText(const QDateTime& value)
{
    if (!value.isValid()) return {};
    if (value.time() == QTime(0, 0)) return value.toString(QStringLiteral("dd/MM/yyyy"));
    return value.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QString formatDateTime(const QDateTime& value, const QString& format)
{
    if (!value.isValid()) return {};
    if (format.isEmpty()) return defaultDateTimeText(value);
    // Translate the picture into Qt's syntax, letters outside tokens quoted.
    QString qt;
    // An h run sets this and every other letter token clears it, but literals leave it as is. So
    // in "dd/mm/yyyy hh:mm" the first mm becomes month MM, and the one after "hh:" becomes minutes
    // mm.
    bool afterHour = false;
    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = format[i];
        if (isQuote(c)) {
            const qsizetype end = format.indexOf(c, i + 1);
            const QString lit = format.mid(i + 1, (end < 0 ? n : end) - i - 1);
            // Text in either quote character becomes a Qt single-quoted literal with inner
            // apostrophes doubled; an unclosed quote runs to the end of the picture.
            qt += QLatin1Char('\'') + QString(lit).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
            i = end < 0 ? n : end + 1;
            continue;
        }
        const QChar lc = c.toLower();
        qsizetype run = 1;
        while (i + run < n && format[i + run].toLower() == lc) ++run;
        switch (lc.unicode()) {
        case 'd': qt += QString(qMin<qsizetype>(run, 4), QLatin1Char('d')); afterHour = false; break;
        case 'y': qt += run <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy"); afterHour = false; break;
        case 'm':
            qt += QString(qMin<qsizetype>(run, afterHour ? 2 : 4), afterHour ? QLatin1Char('m') : QLatin1Char('M'));
            afterHour = false;
            break;
        case 'n': qt += QString(qMin<qsizetype>(run, 2), QLatin1Char('m')); afterHour = false; break;
        case 'h': qt += QString(qMin<qsizetype>(run, 2), QLatin1Char('H')); afterHour = true; break;
        case 's': qt += QString(qMin<qsizetype>(run, 2), QLatin1Char('s')); afterHour = false; break;
        case 'z': qt += run >= 3 ? QStringLiteral("zzz") : QStringLiteral("z"); afterHour = false; break;
        default:
            for (qsizetype k = 0; k < run; ++k) {
                // Other letters are quoted one by one so Qt does not read them as its own tokens;
                // non-letters pass through unchanged.
                if (c.isLetter()) qt += QLatin1Char('\'') + c + QLatin1Char('\'');
                else qt += c;
            }
        }
        i += run;
    }
    return value.toString(qt);
}

bool parseNumber(const QString& text, double& out)
{
    QString t = text.trimmed();
    if (t.isEmpty()) return false;
    // Only a text with a comma is read the Brazilian way, its dots dropped as grouping: "1.234,56"
    // gives 1234.56, but "1.234" alone gives 1.234.
    if (t.contains(kDecimal)) {
        t.remove(kThousands);
        t.replace(kDecimal, QLatin1Char('.'));
    }
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (ok) out = d;
    return ok;
}

QDateTime parseDateTimeText(const QString& text)
{
    const QString t = text.trimmed();
    static const char* const formats[] = {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy",
                                          "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss",
                                          "yyyy-MM-dd"};
    // The first pattern that yields a valid date-time wins; ISO with milliseconds is the last try,
    // and an empty text ends invalid.
    for (const char* f : formats) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    return QDateTime::fromString(t, Qt::ISODateWithMs);
}

}  // namespace platform::data
