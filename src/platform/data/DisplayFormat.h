#pragma once
// Text of field values as the screens show them, with Brazilian separators
// (thousands ".", decimals ","). Numeric display formats use the classic
// picture syntax: "0" a mandatory digit, "#" an optional digit, "." the decimal
// point, "," anywhere before it turns on thousands grouping, quoted or other
// characters are copied as they stand, and up to three sections separated by
// ";" serve positive, negative and zero values ("##0.00", "R$###,###,##0.00",
// ",0.00", "###,###,##0.000").

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace platform::data {

// A number through a numeric display format.
QString formatNumber(double value, const QString& format);

// A date-time through a date display format ("dd/mm/yyyy hh:nn:ss": "m" after
// "h" and "n" are minutes).
QString formatDateTime(const QDateTime& value, const QString& format);

// Default texts: integers as digits, floating point with a decimal comma and up
// to 15 significant digits, date-times as "dd/MM/yyyy" (midnight) or
// "dd/MM/yyyy HH:mm:ss".
QString defaultNumberText(double value);
QString defaultDateTimeText(const QDateTime& value);

// Reads a number typed the Brazilian way ("1.234,56", "12,5") or the plain way
// ("1234.56"). Returns false for anything else.
bool parseNumber(const QString& text, double& out);

// Reads "dd/MM/yyyy[ HH:mm[:ss]]" or an ISO date-time. Invalid when neither fits.
QDateTime parseDateTimeText(const QString& text);

}  // namespace platform::data
