#pragma once
// Provisional list window: the companies the session's user may work in. It
// stands where the parameters list will be and is as small as a real window can be.

#include "platform/data/Connection.h"

#include <QWidget>

class QTableWidget;

namespace host {

class EmpresasPermitidasWindow : public QWidget {
    Q_OBJECT

public:
    // Reads the companies at once; throws DatabaseError when the statement fails.
    explicit EmpresasPermitidasWindow(platform::data::Connection& connection, QWidget* parent = nullptr);

    QTableWidget* grid() const { return grid_; }

private:
    QTableWidget* grid_;
};

}  // namespace host
