#pragma once
// Text conversions of the suite's small stored functions (hours, taxpayer numbers,
// digits). Null in gives null out, as in the database.

#include <QVariant>

namespace suite::objects {

// A time given as a fraction of a day (hours / 24 + minutes / 1440) as "HH:MM:SS",
// rounded to the second; hours go past 23 for a day or more. Null, negative or
// non-numeric values give null.
QVariant convertDayFractionToHours(const QVariant& value);

// The digits of a text (or of a number written out); null when there are none.
QVariant digitsOnly(const QVariant& value);

// A taxpayer number with its punctuation: CPF "000.000.000-00" (11 digits),
// CNPJ "00.000.000/0000-00" (14 digits), zero-padded on the left. A number with
// more digits than the document has is returned as its digits.
QVariant formatCpf(const QVariant& value);
QVariant formatCnpj(const QVariant& value);

}  // namespace suite::objects
