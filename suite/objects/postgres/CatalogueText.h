#pragma once
// The parts of the server's scripts that the parameter catalogue decides, filled in
// when a script is loaded, so that no script repeats a list the catalogue holds.

#include <QString>

namespace suite::objects::postgres {

// The script with {{SECRET_PARAMETER_COLUMNS}} replaced by a text array of the
// catalogue's secret columns (upper case, as the change log names columns).
QString withCatalogueText(const QString& script);

}  // namespace suite::objects::postgres
