/*
 * Implements Field as a view onto one column of a Query: reads, old values, modified flags and
 * assignments all go to the owning Query by the field's column index, so no row data lives in the
 * Field. convert brings an incoming value to the field's type, accepting Brazilian-style texts,
 * and throws DatabaseError when it cannot. textOf applies the display format, while asString and
 * the other as* readers give default texts and plain numbers.
 */
#include "platform/data/Field.h"

#include "platform/data/DisplayFormat.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"

namespace platform::data {

namespace {

DatabaseError conversionError(const QVariant& value, const Field& field)
{
    // A secret field's message names only the field and leaves out the rejected value.
    if (field.isSecret()) return DatabaseError(QStringLiteral("Valor inválido para o campo '%1'.").arg(field.name()));
    return DatabaseError(
        QStringLiteral("'%1' não é um valor válido para o campo '%2'.").arg(value.toString(), field.name()));
}

}  // namespace

Field::Field(Query* dataSet, int index, const QString& name, FieldType type, int size)
    : dataSet_(dataSet), index_(index), name_(name), type_(type), size_(size)
{
}

QVariant Field::value() const
{
    return dataSet_->currentValue(index_);
}

QVariant Field::oldValue() const
{
    return dataSet_->currentOldValue(index_);
}

bool Field::isModified() const
{
    return dataSet_->currentModified(index_);
}

void Field::setValue(const QVariant& value)
{
    dataSet_->setFieldValue(*this, value);
}

QVariant Field::convert(const QVariant& value) const
{
    // Null or invalid input becomes a null of the field's own type rather than an untyped
    // QVariant.
    if (!value.isValid() || value.isNull()) return QVariant(metaTypeOf(type_));
    FieldType target = type_;
    // A field of unknown type takes its type from the value itself.
    if (target == FieldType::Unknown) target = fieldTypeOfValue(value);
    const bool isText = value.metaType().id() == QMetaType::QString;
    // A boolean goes in as 1 or 0 for every target that is not text.
    if (value.metaType().id() == QMetaType::Bool && target != FieldType::String && target != FieldType::Memo)
        return toFieldValue(QVariant(value.toBool() ? 1 : 0), target);
    switch (target) {
    case FieldType::Int8:
    case FieldType::Int16:
    case FieldType::Int32:
    case FieldType::Int64:
    case FieldType::Float: {
        if (!isText) {
            bool ok = false;
            value.toDouble(&ok);
            if (!ok) throw conversionError(value, *this);
            return toFieldValue(value, target);
        }
        const QString t = value.toString().trimmed();
        if (t.isEmpty()) return QVariant(metaTypeOf(target));
        double d = 0;
        if (!parseNumber(t, d)) throw conversionError(value, *this);
        if (isIntegerType(target)) {
            // Integer targets refuse fractions: "12,5" into an Int32 field throws, and so does
            // "1.234", since parseNumber reads it as 1.234. Int8, Int16 and Int32 all come back as
            // int.
            if (d != double(qint64(d))) throw conversionError(value, *this);
            return target == FieldType::Int64 ? QVariant(qint64(d)) : QVariant(int(d));
        }
        return QVariant(d);
    }
    case FieldType::DateTime: {
        // Input that is not text is converted by toFieldValue and must still give a valid
        // date-time, or the conversion throws.
        if (!isText) {
            const QVariant v = toFieldValue(value, target);
            if (!v.toDateTime().isValid()) throw conversionError(value, *this);
            return v;
        }
        const QString t = value.toString().trimmed();
        if (t.isEmpty()) return QVariant(metaTypeOf(target));
        const QDateTime d = parseDateTimeText(t);
        if (!d.isValid()) throw conversionError(value, *this);
        return QVariant(d);
    }
    case FieldType::String:
    case FieldType::Memo:
        // The suite's database keeps no empty texts: an empty text is null there.
        if (isText && value.toString().isEmpty()) return QVariant(metaTypeOf(target));
        // A floating number put into a text field is written as its default text, so 2.5 becomes
        // "2,5".
        if (value.metaType().id() == QMetaType::Double || value.metaType().id() == QMetaType::Float)
            return QVariant(defaultNumberText(value.toDouble()));
        return toFieldValue(value, target);
    case FieldType::Blob:
    case FieldType::Unknown: break;
    }
    return toFieldValue(value, target);
}

QString Field::textOf(const QVariant& v) const
{
    if (!v.isValid() || v.isNull()) return {};
    switch (type_) {
    case FieldType::Int8:
    case FieldType::Int16:
    case FieldType::Int32:
    case FieldType::Int64:
        // Without a display format, integers print as bare digits with no grouping.
        if (displayFormat_.isEmpty()) return QString::number(v.toLongLong());
        return formatNumber(double(v.toLongLong()), displayFormat_);
    case FieldType::Float: return formatNumber(v.toDouble(), displayFormat_);
    case FieldType::DateTime: return formatDateTime(v.toDateTime(), displayFormat_);
    case FieldType::Blob: return QStringLiteral("(BLOB)");
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Unknown: break;
    }
    // Text and untyped fields follow the value's runtime type, so a double or date-time still goes
    // through the display format.
    switch (v.metaType().id()) {
    case QMetaType::Double: return formatNumber(v.toDouble(), displayFormat_);
    case QMetaType::QDateTime: return formatDateTime(v.toDateTime(), displayFormat_);
    default: return v.toString();
    }
}

QString Field::asString() const
{
    const QVariant v = value();
    if (v.isNull()) return {};
    // Ignores the display format and always gives DisplayFormat's default texts.
    switch (type_) {
    case FieldType::Float: return defaultNumberText(v.toDouble());
    case FieldType::DateTime: return defaultDateTimeText(v.toDateTime());
    case FieldType::Int8:
    case FieldType::Int16:
    case FieldType::Int32:
    case FieldType::Int64: return QString::number(v.toLongLong());
    default: break;
    }
    if (v.metaType().id() == QMetaType::Double) return defaultNumberText(v.toDouble());
    if (v.metaType().id() == QMetaType::QDateTime) return defaultDateTimeText(v.toDateTime());
    return v.toString();
}

qint64 Field::asLargeInt() const
{
    const QVariant v = value();
    if (v.isNull()) return 0;
    if (v.metaType().id() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        if (t.isEmpty()) return 0;
        double d = 0;
        // A text value must hold a whole number, so "12,5" throws. A stored double is rounded
        // instead, 2.5 giving 3.
        if (!parseNumber(t, d) || d != double(qint64(d))) throw conversionError(v, *this);
        return qint64(d);
    }
    if (v.metaType().id() == QMetaType::Double) return qRound64(v.toDouble());
    return v.toLongLong();
}

int Field::asInt() const
{
    // Narrows the 64-bit reading by a plain cast.
    return int(asLargeInt());
}

double Field::asFloat() const
{
    const QVariant v = value();
    if (v.isNull()) return 0;
    if (v.metaType().id() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        if (t.isEmpty()) return 0;
        double d = 0;
        if (!parseNumber(t, d)) throw conversionError(v, *this);
        return d;
    }
    return v.toDouble();
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (v.isNull()) return {};
    // Unlike convert, an unreadable text here gives an invalid date-time instead of throwing.
    if (v.metaType().id() == QMetaType::QString) return parseDateTimeText(v.toString());
    return v.toDateTime();
}

}  // namespace platform::data
