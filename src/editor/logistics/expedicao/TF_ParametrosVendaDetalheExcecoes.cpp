/*
 * Shows the company's excepted products and adds one chosen through a search of bone-in products
 * not yet excepted.
 */
#include "editor/logistics/expedicao/TF_ParametrosVendaDetalheExcecoes.h"

#include "editor/common/CompanyList.h"
#include "editor/common/LookupInstance.h"
#include "editor/logistics/expedicao/ExpedicaoLists.h"
#include "platform/data/Text.h"
#include "platform/ui/DBGrid.h"
#include "session/DatabaseRoutines.h"

namespace editor {

using platform::data::u;

TF_ParametrosVendaDetalheExcecoes::TF_ParametrosVendaDetalheExcecoes(QWidget* parent, platform::data::Connection* connection,
                                                                     const QVariant& company)
    : ExpedicaoListDialog(parent, new CompanyList(exceptionList(), connection, nullptr),
                          {platform::ui::GridColumn(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Produto"), 90),
                           platform::ui::GridColumn(QStringLiteral("DESCRICAO"), u("Descrição"))})
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalheExcecoes"));
    setWindowTitle(u("Confirmação de Peso na Expedição de Tendal - Exceções"));
    // The list, created without a parent in the initializer, is parented to the dialog here, and
    // reopen reads the company's exceptions.
    list().setParent(this);
    list().reopen(company);
}

void TF_ParametrosVendaDetalheExcecoes::add()
{
    const QVariant code = openWordSearch(exceptionProductSearchSql(list().company()), 1, 2, 1);
    // A null code means no product was chosen, and nothing is written.
    if (code.isNull()) return;
    // The search yields a product code, but the exception row stores SEQUENCIAL_PRODUTO (the
    // spec's select joins PRODUTO on it), so the code is looked up in KORVA_VEN.PRODUTO first.
    const QVariant product =
        session::BuscaValor(QStringLiteral("KORVA_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("CODIGO_PRODUTO"), code);
    list().add({{QStringLiteral("SEQUENCIAL_PRODUTO"), product}});
}

}  // namespace editor
