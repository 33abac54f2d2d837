// The enabling rules of the "Frete" tab.

#include "editor/logistics/frete/TabFrete.h"

#include "editor/common/LookupInstance.h"
#include "platform/data/Query.h"

namespace editor {

using platform::data::Query;

void TabFrete::pageBuilt()
{
    // The CT-e transmission settings matter only while freight bills are electronic.
    rules().add({QStringLiteral("UTILIZA_CTE"), {QStringLiteral("GroupBoxCTe")}, RuleEffect::Enable});
    // The delivery fee is charged by sector with its expense type; without it the type is
    // read-only and, while editing, cleared with its description.
    rules().add({QStringLiteral("TAXA_ENTREGA_SETOR"), {QStringLiteral("DESPESA_TAXA_ENTREGA")}, RuleEffect::ReadOnly, {}, false,
                 [](Query& row, bool on) {
                     if (on) return;
                     for (const char* column : {"DESCRICAO_DESPESA_TAXA_ENTREGA", "DESPESA_TAXA_ENTREGA", "CODIGO_DESPESA_TAXA_ENTREGA"})
                         setRowValue(row, QString::fromLatin1(column), QVariant());
                 }});
    // Planned against realised freight: its category and complement expense are kept while
    // the check is off, only out of reach.
    rules().add({QStringLiteral("VALIDAR_FRETE_PREV_REALIZADO"),
                 {QStringLiteral("CATEGORIA_ENTRADA_FRETE"), QStringLiteral("TIPO_DESPESA_COMPLEMENTO"), QStringLiteral("APROVAR_FRETE_DIVERGENTE")},
                 RuleEffect::Enable});
    attachOwnExits();
    applyChartCaptions();
}

}  // namespace editor
