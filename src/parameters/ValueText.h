#pragma once
// How a stored value of a parameter column reads for the user outside the editor (in
// comparisons between companies, in the change history, in their reports): a flag as
// "Sim" / "Não", a value of a fixed list as its caption, a reference as its code and
// description, a job hour as HH:MM, a date as dd/MM/yyyy, a secret never in clear.

#include "parameters/ColumnCatalogue.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>

namespace platform::data {
class Connection;
}

namespace parameters {

// What a secret's value reads as, whatever it holds ("" when it holds nothing).
QString maskedSecretText();

// The text of a value on its own. A reference reads as its code followed by the
// description when one is given ("12 - Transportadora Sul"); without one, as the code.
QString valueText(const Column& column, const QVariant& value, const QString& description = {});

// The text of the column in a row of the record query (MainTable's statement): a
// reference takes its description from the description fields of the same row, and its
// code from the field the editor types it into when there is one (the table's number
// rather than its internal key).
QString recordValueText(const Column& column, const std::function<QVariant(const QString& field)>& field);

// Whether two stored values of the column are the same setting (a flag's null is off,
// numbers compare by value whatever their text, texts exactly).
bool sameValue(const Column& column, const QVariant& a, const QVariant& b);

// Texts of values read back from somewhere other than the row (the change log holds
// every value as text): a reference's description is looked up in its table by the
// key, once per value.
class ValueTexts {
public:
    explicit ValueTexts(platform::data::Connection& c) : c_(c) {}
    QString text(const Column& column, const QVariant& value);
    // The description of a reference's value ("" when none is found).
    QString description(const Column& column, const QVariant& value);

private:
    struct Found {
        QVariant code;  // the code the user types, when it is not the key
        QString description;
    };
    Found lookUp(const Column& column, const QVariant& value);

    platform::data::Connection& c_;
    QHash<QString, Found> found_;  // "COLUMN\x1fvalue" -> what the look-up table says
};

}  // namespace parameters
