#include "parameters/ui/U_CopiaParametros.h"

namespace parameters_ui {

TF_CopiaParametros::TF_CopiaParametros(QWidget* parent, platform::data::Connection&, qint64, const QStringList&, const QList<qint64>&)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TF_CopiaParametros"));
}

}  // namespace parameters_ui
