// The enabling rules of the "Parâmetros Gerais" tab.

#include "editor/commercial/geral/TabGeral.h"

namespace editor {

void TabGeral::pageBuilt()
{
    // The load-list date limit: the days are typed only while the limit is on.
    rules().add({QStringLiteral("LIMITA_DATA_ROMANEIO"), {QStringLiteral("DIAS_DATA_ROMANEIO")}, RuleEffect::Enable});
}

}  // namespace editor
