/*
 * Turns stored parameter values into the text users read, and decides when two stored values are
 * the same setting. valueText picks its format from the column's kind, using helpers that read
 * numbers and date-times from either typed values or text. recordValueText feeds it the code and
 * descriptions already present in a record row. ValueTexts instead looks the description up in the
 * reference's table and caches each answer per column and value. sameValue uses the same parsing,
 * so comparisons agree with what the texts show.
 */
#include "parameters/ValueText.h"

#include "platform/data/Connection.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>

#include <cmath>
#include <optional>

namespace parameters {

namespace {

// Null, invalid and whitespace-only values all count as blank, so a stored "  " behaves like no
// value at all.
bool isBlank(const QVariant& v)
{
    return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty();
}

// A number read back as text or as a number: its value, when it is one.
std::optional<double> numberOf(const QVariant& v)
{
    if (isBlank(v)) return std::nullopt;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (ok) return d;
    return std::nullopt;
}

// Stored values of a flag or of a list are compared as numbers when both read as numbers
// ("1" and "1.0" are the same setting), otherwise as texts.
bool sameStored(const QVariant& a, const QString& b)
{
    const std::optional<double> x = numberOf(a);
    bool ok = false;
    const double y = b.toDouble(&ok);
    // A stored 1.0 against "1" parses on both sides and compares equal. "S" against "s" parses on
    // neither side and differs by case.
    if (x && ok) return *x == y;
    return a.toString().trimmed() == b;
}

// With a scale, the number is formatted with Brazilian Portuguese separators: 1234.5 with scale 2
// gives "1.234,50". A whole number without scale prints as a plain integer, so 1234.0 gives
// "1234". Text that is not a number comes back unchanged.
QString numberText(const QVariant& v, int scale)
{
    const std::optional<double> d = numberOf(v);
    if (!d) return v.toString();
    const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    if (scale > 0) return pt.toString(*d, 'f', scale);
    // The 1e15 bound keeps the qint64 cast exact. Larger whole numbers and fractions fall through
    // to the 15-significant-digit form.
    if (*d == std::floor(*d) && std::fabs(*d) < 1e15) return QString::number(qint64(*d));
    return pt.toString(*d, 'g', 15);
}

// Date-times come from the engines as values or as ISO-like texts.
QDateTime dateTimeOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    if (v.typeId() == QMetaType::QDate) return v.toDate().startOfDay();
    QString s = v.toString().trimmed();
    // Replacing the space lets the "yyyy-MM-dd HH:mm:ss" form some engines return parse as ISO.
    s.replace(QLatin1Char(' '), QLatin1Char('T'));
    QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!dt.isValid()) dt = QDateTime::fromString(s, Qt::ISODate);
    // As a last resort the first ten characters are read as a date alone, which accepts texts with
    // a suffix ISO parsing rejected. An invalid result makes callers fall back to the raw text.
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
        if (d.isValid()) dt = d.startOfDay();
    }
    return dt;
}

// A description read from a look-up table may be a date (a job's next run): it reads as the
// user reads dates, not in the engine's own format.
QString descriptionText(const QVariant& v)
{
    // The pattern admits a date alone, or with hours and minutes and optional seconds and
    // fraction. Other strings, such as a numeric description, stay as plain text.
    static const QRegularExpression isoDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}([ T]\\d{2}:\\d{2}(:\\d{2}(\\.\\d+)?)?)?$"));
    const bool isDate = v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate
                        || (v.typeId() == QMetaType::QString && isoDate.match(v.toString().trimmed()).hasMatch());
    if (!isDate) return v.toString().trimmed();
    const QDateTime dt = dateTimeOf(v);
    if (!dt.isValid()) return v.toString().trimmed();
    // Midnight is shown as a date alone, so a value with no time part does not gain "00:00".
    return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy")) : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

QString hourOfDayFraction(double fraction)
{
    // The day fraction is rounded to whole minutes. For example, 0.75 gives 1080 minutes and so
    // "18:00".
    int minutes = int(std::lround(fraction * 24.0 * 60.0));
    // C++ % can be negative, so the result is wrapped into 0..1439. 1.0 wraps to "00:00", and
    // -0.25 gives -360, which becomes 1080, "18:00".
    minutes = ((minutes % 1440) + 1440) % 1440;
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString maskedSecretText()
{
    // The mask has a fixed length, whatever the secret holds.
    return QStringLiteral("********");
}

QString valueText(const Column& column, const QVariant& value, const QString& description)
{
    // Secrets are masked before the kind is looked at, so no other formatting ever sees their
    // value.
    if (column.secret) return isBlank(value) ? QString() : maskedSecretText();
    switch (column.kind) {
    case ColumnKind::Flag:
        // A flag that is not on is off, null included.
        return !isBlank(value) && sameStored(value, column.checkedValue) ? QStringLiteral("Sim") : QStringLiteral("Não");
    case ColumnKind::Code:
        if (isBlank(value)) return {};
        for (const CodeValue& code : column.codes)
            if (sameStored(value, code.value)) return code.caption;
        // A stored value missing from the fixed list shows as its own trimmed text rather than as
        // empty.
        return value.toString().trimmed();
    case ColumnKind::DayFraction: {
        const std::optional<double> d = numberOf(value);
        // A value that is not a number reads as empty here, unlike the date kinds, which show the
        // raw text.
        return d ? hourOfDayFraction(*d) : QString();
    }
    case ColumnKind::Time: {
        const QDateTime dt = dateTimeOf(value);
        return dt.isValid() ? dt.toString(QStringLiteral("HH:mm")) : value.toString();
    }
    case ColumnKind::Date: {
        const QDateTime dt = dateTimeOf(value);
        if (!dt.isValid()) return value.toString();
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy")) : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    }
    case ColumnKind::Key:
    case ColumnKind::Number:
        if (isBlank(value)) return {};
        return numberText(value, column.type.scale);
    case ColumnKind::Reference: {
        if (isBlank(value)) return {};
        // A numeric code prints without scale, so 12.0 reads as "12". The description is appended
        // only when it is non-blank.
        const QString code = column.type.base == platform::data::SqlType::Base::Number ? numberText(value, 0) : value.toString().trimmed();
        return description.trimmed().isEmpty() ? code : code + QStringLiteral(" - ") + description.trimmed();
    }
    case ColumnKind::Text:
    case ColumnKind::LongText:
        return value.toString();
    }
    return value.toString();
}

QString recordValueText(const Column& column, const std::function<QVariant(const QString& field)>& field)
{
    const QVariant value = field(column.name);
    // Only a non-secret, non-blank reference that has a look-up needs other fields of the row;
    // everything else goes straight to valueText.
    if (column.kind != ColumnKind::Reference || !column.lookup || column.secret || isBlank(value))
        return valueText(column, value);
    QStringList parts;
    QVariant shownCode = value;
    for (const Description& d : column.lookup->descriptions) {
        const QVariant v = field(d.alias);
        if (d.alias == column.lookup->codeEntry) {
            // A non-blank code-entry field replaces the key as the shown code, and is never
            // treated as a description.
            if (!isBlank(v)) shownCode = v;
            continue;
        }
        const QString text = v.toString().trimmed();
        // A description that only repeats the code says nothing more.
        if (!text.isEmpty() && !sameStored(value, text) && !parts.contains(text)) parts << text;
    }
    return valueText(column, shownCode, parts.join(QStringLiteral(" / ")));
}

bool sameValue(const Column& column, const QVariant& a, const QVariant& b)
{
    // Flags compare by their shown text, so null, "0" and any value other than the checked one are
    // all the same off setting.
    if (column.kind == ColumnKind::Flag) return valueText(column, a) == valueText(column, b);
    const bool blankA = isBlank(a), blankB = isBlank(b);
    // One blank and one non-blank value differ; two blanks are the same.
    if (blankA || blankB) return blankA == blankB;
    const std::optional<double> x = numberOf(a), y = numberOf(b);
    if (column.type.base == platform::data::SqlType::Base::Number && x && y) return std::fabs(*x - *y) < 1e-9;
    if (column.type.base == platform::data::SqlType::Base::Date) return dateTimeOf(a) == dateTimeOf(b);
    // Anything else compares by exact, untrimmed text.
    return a.toString() == b.toString();
}

QString ValueTexts::description(const Column& column, const QVariant& value)
{
    return lookUp(column, value).description;
}

ValueTexts::Found ValueTexts::lookUp(const Column& column, const QVariant& value)
{
    if (column.kind != ColumnKind::Reference || !column.lookup || isBlank(value)) return {};
    // The key is the column name and the trimmed value, so "12" and " 12 " share an entry. Empty
    // results are cached as well, so the table is queried at most once per key for the life of
    // this object.
    const QString key = column.name + QChar(0x1f) + value.toString().trimmed();
    const auto cached = found_.constFind(key);
    if (cached != found_.constEnd()) return *cached;

    // The code the user types (when it is not the key itself) first, then the descriptions.
    QStringList select;
    bool hasCodeEntry = false;
    for (const Description& d : column.lookup->descriptions)
        if (d.alias == column.lookup->codeEntry) {
            // Prepending puts the code-entry column at index 0, which the reading loop below skips
            // and reads separately.
            select.prepend(QStringLiteral("L.") + d.sourceColumn);
            hasCodeEntry = true;
        } else {
            select << QStringLiteral("L.") + d.sourceColumn;
        }
    Found found;
    if (!select.isEmpty()) {
        // The look-up table and columns come from the catalogue; only the value is bound.
        QSqlQuery q = c_.exec(QStringLiteral("SELECT %1 FROM %2 L WHERE L.%3 = :valor")
                                  .arg(select.join(QStringLiteral(", ")), column.lookup->table, column.lookup->keyColumn),
                              {{QStringLiteral("valor"), value}});
        if (q.next()) {
            QStringList parts;
            for (int i = hasCodeEntry ? 1 : 0; i < select.size(); ++i) {
                const QString part = descriptionText(q.value(i));
                // Each part goes through descriptionText, so a date reads as dd/MM/yyyy. Blank
                // parts, repeats and parts equal to the key are dropped, as in recordValueText.
                if (!part.isEmpty() && !sameStored(value, part) && !parts.contains(part)) parts << part;
            }
            found.description = parts.join(QStringLiteral(" / "));
            // code stays invalid when there is no code-entry column or it is blank; text() then
            // shows the key instead.
            if (hasCodeEntry && !isBlank(q.value(0))) found.code = q.value(0);
        }
    }
    found_.insert(key, found);
    return found;
}

QString ValueTexts::text(const Column& column, const QVariant& value)
{
    // Checking the secret first means no look-up query runs for a secret column.
    if (column.secret) return isBlank(value) ? QString() : maskedSecretText();
    const Found found = lookUp(column, value);
    return valueText(column, found.code.isValid() ? found.code : value, found.description);
}

}  // namespace parameters
