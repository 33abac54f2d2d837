/*
 * Turns SQL argument values into display text and registers these conversions as SQL functions on
 * a connection. toNumber and plainText put a value into a common form, and digitsOf keeps only the
 * digits of that text. digitsOnly and punctuate both build on digitsOf, and punctuate fills a mask
 * with those digits. numberToChar handles the TO_CHAR number formats made only of 0 and 9.
 * registerFormattingObjects binds each conversion to a name and argument count, and an absent
 * argument arrives as a null QVariant through a.value(i).
 */
#include "suite/objects/Formatting.h"

#include "suite/objects/ObjectsInternal.h"

#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <optional>

namespace suite::objects {

namespace {

// Integer and double types pass straight through. Any other value is read as trimmed text, and
// null or unparsable text gives nullopt.
std::optional<double> toNumber(const QVariant& v)
{
    if (v.isNull()) return std::nullopt;
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double: return v.toDouble();
    default: break;
    }
    QString t = v.toString().trimmed();
    // Reads a decimal comma as a point, so "0,75" becomes 0.75.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    return d;
}

// A value written out as the database would: integral numbers without a decimal part.
QString plainText(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::Double) {
        const double d = v.toDouble();
        // A whole double below 1e18 is printed through qint64, so 12345678901.0 gives
        // "12345678901" and not exponent notation. Any other double gets 10 decimals, and the
        // regex then strips trailing zeros and a bare point: 2.5 → "2.5000000000" → "2.5".
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e18) return QString::number(qint64(d));
        return QString::number(d, 'f', 10).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    }
    return v.toString();
}

QString digitsOf(const QVariant& v)
{
    const QString t = plainText(v);
    QString r;
    r.reserve(t.size());
    // Only ASCII 0-9 are kept, so "123.456.789-09" gives "12345678909" and signs and points are
    // dropped.
    for (const QChar c : t)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) r += c;
    return r;
}

// Pads the digits to the mask's digit count and fills the mask's '9' positions.
QVariant punctuate(const QVariant& value, const QString& mask)
{
    if (value.isNull()) return {};
    const QString digits = digitsOf(value);
    if (digits.isEmpty()) return {};
    // The width is the number of '9' slots in the mask: 11 for the CPF mask and 14 for the CNPJ
    // mask.
    const qsizetype width = mask.count(QLatin1Char('9'));
    // When there are more digits than slots, the bare digits are returned without punctuation.
    if (digits.size() > width) return digits;
    const QString padded = digits.rightJustified(width, QLatin1Char('0'));
    QString out;
    qsizetype k = 0;
    // Slots are filled left to right from the padded digits. For example, "1234567890" pads to
    // "01234567890" and prints as "012.345.678-90".
    for (const QChar m : mask) out += m == QLatin1Char('9') ? padded[k++] : m;
    return out;
}

}  // namespace

QVariant convertDayFractionToHours(const QVariant& value)
{
    const std::optional<double> d = toNumber(value);
    if (!d || !std::isfinite(*d) || *d < 0) return {};
    // The fraction is rounded to whole seconds before it is split. 0.5 → 43200 → "12:00:00", and
    // 1.25 → 108000 → "30:00:00". The width 2 is only a minimum, so hours of 100 or more print in
    // full.
    const qint64 seconds = std::llround(*d * 86400.0);
    const qint64 h = seconds / 3600;
    const qint64 m = (seconds % 3600) / 60;
    const qint64 s = seconds % 60;
    return QStringLiteral("%1:%2:%3")
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'));
}

QVariant digitsOnly(const QVariant& value)
{
    if (value.isNull()) return {};
    const QString d = digitsOf(value);
    if (d.isEmpty()) return {};
    return d;
}

QVariant formatCpf(const QVariant& value)
{
    return punctuate(value, QStringLiteral("999.999.999-99"));
}

QVariant formatCnpj(const QVariant& value)
{
    return punctuate(value, QStringLiteral("99.999.999/9999-99"));
}

namespace {

// Number formats made of 0 and 9 digits, as the suite's SQL uses them ('09', '0000'):
// a leading blank holds the sign's place, '0' positions always print a digit.
QVariant numberToChar(const QVariant& value, const QVariant& format)
{
    if (value.isNull()) return {};
    const QString fmt = format.toString();
    static const QRegularExpression digitsFormat(QStringLiteral("^[09]+$"));
    if (!digitsFormat.match(fmt).hasMatch()) return value.toString();
    // Rounds to the nearest integer, so decimals never reach the output.
    const qint64 n = qRound64(value.toDouble());
    QString digits = QString::number(qAbs(n));
    // When there are more digits than format positions, the result is fmt.size()+1 '#' signs: 123
    // with '09' gives "###".
    if (digits.size() > fmt.size()) return QString(fmt.size() + 1, QLatin1Char('#'));
    const qsizetype firstZero = fmt.indexOf(QLatin1Char('0'));
    // The forced digit count runs from the first '0' to the end: "09" → 1 and "0000" → 4. With no
    // '0' it is 1, so zero still prints "0".
    const qsizetype minDigits = firstZero < 0 ? 1 : fmt.size() - firstZero;
    digits = digits.rightJustified(minDigits, QLatin1Char('0'));
    // The sign slot is a blank or '-', followed by the digits right-aligned to the format width. 5
    // with '09' gives "  5", and -7 with '0000' gives "-0007".
    return QString(n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits.rightJustified(fmt.size(), QLatin1Char(' '));
}

}  // namespace

void registerFormattingObjects(Connection& c)
{
    namespace sq = platform::data::sqlite;
    sq::registerFunction(c, QStringLiteral("KORVA.CONVERTE_NUMERO_EM_HORAS"), 1,
                         [](CallContext&, const QVariantList& a) { return convertDayFractionToHours(a.value(0)); });
    sq::registerFunction(c, QStringLiteral("KORVA.SO_NUMERO"), 1,
                         [](CallContext&, const QVariantList& a) { return digitsOnly(a.value(0)); });
    sq::registerFunction(c, QStringLiteral("KORVA.FORMATA_CPF"), 1,
                         [](CallContext&, const QVariantList& a) { return formatCpf(a.value(0)); });
    sq::registerFunction(c, QStringLiteral("KORVA.FORMATA_CNPJ"), 1,
                         [](CallContext&, const QVariantList& a) { return formatCnpj(a.value(0)); });
    sq::registerFunction(c, QStringLiteral("TO_CHAR"), 2,
                         [](CallContext&, const QVariantList& a) { return numberToChar(a.value(0), a.value(1)); });
}

}  // namespace suite::objects
