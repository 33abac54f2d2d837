#pragma once
// Values a parameter row starts from: the standard settings of a new row and the
// values read in place of null. The record (Record.h) applies them.

#include <QString>
#include <QVariant>
#include <QVector>

namespace parameters {

struct ColumnValue {
    QString column;
    QVariant value;  // null QVariant: the column is cleared
};

// The standard settings of a new row, one entry per column; all are columns of the
// catalogue except the computed UTILIZA_NOTIFICACAO_LIB_PRECO.
const QVector<ColumnValue>& newRowDefaults();

// Base columns read with a default when null (the value read, and written back when unchanged).
const QVector<ColumnValue>& nullReadDefaults();

}  // namespace parameters
