/*
 * Maps declared column types and untyped values to field types, picks the QMetaType that holds
 * each field type, and converts raw engine values into that type. mapFieldType and
 * fieldTypeOfValue choose a FieldType. toFieldValue then uses metaTypeOf for typed nulls and
 * parseDateTime for date texts, so a field's values and its nulls share one QMetaType.
 */
#include "platform/data/FieldType.h"

#include <QDateTime>

namespace platform::data {

FieldType mapFieldType(const ColumnInfo& info)
{
    if (!info.known) return FieldType::Unknown;
    const SqlType& t = info.type;
    switch (t.base) {
    case SqlType::Base::Number:
        // Any decimal places make a float whatever the precision, e.g. NUMBER(3,1) gives Float,
        // not Int16.
        if (t.scale > 0) return FieldType::Float;
        if (t.precision == 0) return FieldType::Float;  // NUMBER without precision: the driver's default
        // The digit count picks the narrowest integer: precision 5 passes the 2 and 4 limits and
        // lands in Int32, and 9 or more digits become Int64.
        if (t.precision <= 2) return FieldType::Int8;
        if (t.precision <= 4) return FieldType::Int16;
        if (t.precision <= 8) return FieldType::Int32;
        return FieldType::Int64;
    case SqlType::Base::Varchar: return FieldType::String;
    case SqlType::Base::LongText: return FieldType::Memo;
    case SqlType::Base::Blob: return FieldType::Blob;
    case SqlType::Base::Date: return FieldType::DateTime;
    }
    // Reached only for a base value outside the cases listed above.
    return FieldType::Unknown;
}

FieldType fieldTypeOfValue(const QVariant& value)
{
    // Unsigned ints and shorts share Int32, and any type not listed here, booleans included,
    // becomes String.
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort: return FieldType::Int32;
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return FieldType::Int64;
    case QMetaType::Double:
    case QMetaType::Float: return FieldType::Float;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime: return FieldType::DateTime;
    case QMetaType::QByteArray: return FieldType::Blob;
    default: return FieldType::String;
    }
}

QMetaType metaTypeOf(FieldType type)
{
    switch (type) {
    case FieldType::Int8:
    case FieldType::Int16:
    // All three narrow integer types are held as plain int; only the field type records the width.
    case FieldType::Int32: return QMetaType(QMetaType::Int);
    case FieldType::Int64: return QMetaType(QMetaType::LongLong);
    case FieldType::Float: return QMetaType(QMetaType::Double);
    case FieldType::DateTime: return QMetaType(QMetaType::QDateTime);
    case FieldType::Blob: return QMetaType(QMetaType::QByteArray);
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Unknown: break;
    }
    // String, Memo and Unknown fall through to QString.
    return QMetaType(QMetaType::QString);
}

bool isIntegerType(FieldType type)
{
    return type == FieldType::Int8 || type == FieldType::Int16 || type == FieldType::Int32 || type == FieldType::Int64;
}

namespace {

QDateTime parseDateTime(const QString& s)
{
    // Formats are tried in order and the first that yields a valid date-time wins; a date alone
    // gives midnight, and the ISO parse with milliseconds is the last resort.
    static const char* const formats[] = {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss",
                                          "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-dd"};
    for (const char* f : formats) {
        QDateTime d = QDateTime::fromString(s, QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    return QDateTime::fromString(s, Qt::ISODateWithMs);
}

}  // namespace

QVariant toFieldValue(const QVariant& raw, FieldType type)
{
    // A null input returns a null of the field's QMetaType, so a null Int32 stays a null int
    // rather than an invalid QVariant.
    if (raw.isNull()) return QVariant(metaTypeOf(type));
    switch (type) {
    case FieldType::Int8:
    case FieldType::Int16:
    case FieldType::Int32:
        if (raw.metaType().id() == QMetaType::Int) return raw;
        // Doubles are rounded, not truncated: 2.6 becomes 3.
        if (raw.metaType().id() == QMetaType::Double) return QVariant(int(qRound64(raw.toDouble())));
        // Other types go through QVariant::toInt, which gives 0 for text it cannot read.
        return QVariant(raw.toInt());
    case FieldType::Int64:
        if (raw.metaType().id() == QMetaType::LongLong) return raw;
        if (raw.metaType().id() == QMetaType::Double) return QVariant(qRound64(raw.toDouble()));
        return QVariant(raw.toLongLong());
    case FieldType::Float:
        if (raw.metaType().id() == QMetaType::Double) return raw;
        return QVariant(raw.toDouble());
    case FieldType::DateTime:
        switch (raw.metaType().id()) {
        case QMetaType::QDateTime: return raw;
        // A date alone becomes the start of that day.
        case QMetaType::QDate: return QVariant(raw.toDate().startOfDay());
        case QMetaType::QString: {
            QDateTime d = parseDateTime(raw.toString());
            // Unparsable date text becomes a null QDateTime rather than an invalid value.
            return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime));
        }
        default: return QVariant(raw.toDateTime());
        }
    case FieldType::Blob: return QVariant(raw.toByteArray());
    case FieldType::String:
    case FieldType::Memo:
        if (raw.metaType().id() == QMetaType::QString) return raw;
        if (raw.metaType().id() == QMetaType::Double) {
            // Integral doubles read as integers ("12", not "12.0").
            const double d = raw.toDouble();
            // 12.0 survives the round trip through qint64 and gives "12"; 12.5 does not and gives
            // "12.5", with up to 15 significant digits.
            if (d == double(qint64(d))) return QVariant(QString::number(qint64(d)));
            return QVariant(QString::number(d, 'g', 15));
        }
        return QVariant(raw.toString());
    case FieldType::Unknown: break;
    }
    // Unknown returns the raw value unchanged.
    return raw;
}

}  // namespace platform::data
