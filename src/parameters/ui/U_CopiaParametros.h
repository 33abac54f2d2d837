#pragma once
// Copying chosen parameters of one company into the rows of other companies: a preview
// of what would change per company, then each target saved on its own through the save
// rules.

#include <QDialog>
#include <QList>
#include <QStringList>

namespace platform::data {
class Connection;
}

namespace parameters_ui {

class TF_CopiaParametros : public QDialog {
    Q_OBJECT

public:
    // source: the company whose values are copied; columns: the columns chosen (names of
    // the catalogue); targets: the companies proposed as targets (the user may change them).
    TF_CopiaParametros(QWidget* parent, platform::data::Connection& connection, qint64 source, const QStringList& columns,
                       const QList<qint64>& targets);
};

}  // namespace parameters_ui
