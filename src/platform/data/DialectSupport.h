/*
 * Helpers the engine dialects share for building statement text and for typing result columns.
 * requireIdentifier and placeholders check and assemble the names and bind lists placed into
 * statements. parseDeclaredType and infoFromRecord turn a declared type text or a driver's field
 * into a ColumnInfo, and declaredTypeName writes a SqlType in the text form parseDeclaredType
 * reads.
 */
#pragma once
// Pieces shared by the engine dialects (not part of the public interface).

#include "platform/data/Dialect.h"

#include <QRegularExpression>
#include <QSqlField>
#include <QSqlRecord>

namespace platform::data::detail {

// Names that code places into statement text (sequences, procedures) are plain identifiers.
inline void requireIdentifier(const QString& name)
{
    // Up to three dotted parts, each starting with a letter or underscore and then letters,
    // digits, _, $ or #: "KORVA.PKG_KORVA.SET_EMPRESA" passes, while "a.b.c.d" or a name with a
    // space or quote throws before it reaches statement text.
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*){0,2}$"));
    if (!ident.match(name).hasMatch()) throw DatabaseError(QStringLiteral("Nome inválido: %1").arg(name));
}

// Bind markers for a parameter list: {"job", "p_nextDate"} gives ":job, :p_nextDate", and an empty
// list gives an empty text.
inline QString placeholders(const QStringList& names)
{
    QStringList p;
    for (const QString& n : names) p << QLatin1Char(':') + n;
    return p.join(QStringLiteral(", "));
}

// Reads "NUMBER(8)", "NUMBER(15,2)", "VARCHAR2(100)", "DATE", "CLOB", "INTEGER", ... back into a SqlType.
inline ColumnInfo parseDeclaredType(const QString& declared)
{
    ColumnInfo info;
    const QString t = declared.trimmed().toUpper();
    if (t.isEmpty()) return info;
    // Group 1 is the base name, matched lazily so spaces before the parenthesis stay out; groups 2
    // and 3 are the optional precision and scale. A missing group reads as 0, so "NUMBER(15,2)"
    // gives 15 and 2, and "NUMBER" gives 0 and 0.
    static const QRegularExpression re(QStringLiteral("^([A-Z0-9 ]+?)\\s*(?:\\(\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\))?$"));
    const auto m = re.match(t);
    if (!m.hasMatch()) return info;
    const QString base = m.captured(1);
    const int p = m.captured(2).toInt();
    const int s = m.captured(3).toInt();
    info.known = true;
    if (base == QLatin1String("NUMBER") || base == QLatin1String("NUMERIC") || base == QLatin1String("DECIMAL")) {
        info.type = SqlType::number(p, s);
    } else if (base.contains(QLatin1String("INT"))) {
        // Tested before the CHAR branch, so any base containing INT (INTEGER, BIGINT, SMALLINT)
        // becomes an 18-digit integer.
        info.type = SqlType::number(18);
    } else if (base == QLatin1String("REAL") || base.startsWith(QLatin1String("DOUBLE")) || base == QLatin1String("FLOAT")) {
        // Precision 0 with scale 1 marks a floating value with no declared digits; infoFromRecord
        // uses the same marker.
        info.type = SqlType::number(0, 1);
    } else if (base == QLatin1String("DATE") || base.startsWith(QLatin1String("TIMESTAMP")) || base == QLatin1String("DATETIME")) {
        info.type = SqlType::date();
    } else if (base == QLatin1String("CLOB") || base == QLatin1String("TEXT") || base == QLatin1String("LONG")) {
        info.type = SqlType::longText();
    } else if (base == QLatin1String("BLOB")) {
        info.type = SqlType::blob();
    } else if (base.contains(QLatin1String("CHAR"))) {
        info.type = SqlType::varchar(p);
    } else {
        // known was set before the branches, so only an unrecognised base ends with known false
        // and the type left at its default.
        info.known = false;
    }
    return info;
}

// Column information from the driver's record (server engines report precision and scale).
inline ColumnInfo infoFromRecord(const QSqlRecord& record, int column)
{
    ColumnInfo info;
    const QSqlField f = record.field(column);
    if (!f.isValid()) return info;
    info.known = true;
    switch (f.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        info.type = SqlType::number(f.length() > 0 ? int(f.length()) : 0, f.precision() > 0 ? int(f.precision()) : 0);
        // When the driver reports no length, the number(0, p) built just above is replaced: a
        // double becomes the floating marker number(0, 1), an integer an 18-digit number.
        if (f.metaType().id() == QMetaType::Double && f.length() <= 0) info.type = SqlType::number(0, 1);
        if (f.metaType().id() != QMetaType::Double && f.length() <= 0) info.type = SqlType::number(18);
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime: info.type = SqlType::date(); break;
    case QMetaType::QByteArray: info.type = SqlType::blob(); break;
    default: info.type = SqlType::varchar(f.length() > 0 ? int(f.length()) : 0); break;
    }
    return info;
}


// A column type as the suite declares it (NUMBER, VARCHAR2, DATE, CLOB, BLOB); the
// embedded engine keeps these declarations and reads them back.
inline QString declaredTypeName(const SqlType& t)
{
    switch (t.base) {
    case SqlType::Base::Number:
        // Precision 0 gives a bare NUMBER and drops the scale, so the floating marker number(0, 1)
        // is written as NUMBER and reads back as number(0, 0).
        if (t.precision == 0) return QStringLiteral("NUMBER");
        if (t.scale == 0) return QStringLiteral("NUMBER(%1)").arg(t.precision);
        return QStringLiteral("NUMBER(%1,%2)").arg(t.precision).arg(t.scale);
    case SqlType::Base::Varchar: return QStringLiteral("VARCHAR2(%1)").arg(t.precision > 0 ? t.precision : 4000);
    case SqlType::Base::Date: return QStringLiteral("DATE");
    case SqlType::Base::LongText: return QStringLiteral("CLOB");
    case SqlType::Base::Blob: return QStringLiteral("BLOB");
    }
    return QStringLiteral("VARCHAR2(4000)");
}

}  // namespace platform::data::detail
