/*
 * Shows the stations allowed for one shipping kind and adds a chosen station to that list. The
 * kind given at construction fixes the spec, the window title, the search and the flags written on
 * add, so one instance never mixes kinds.
 */
#include "editor/logistics/expedicao/TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.h"

#include "editor/common/CompanyList.h"
#include "editor/common/LookupInstance.h"
#include "platform/data/Text.h"
#include "platform/ui/DBGrid.h"

namespace editor {

using platform::data::u;

TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao(QWidget* parent,
                                                                                                       platform::data::Connection* connection,
                                                                                                       StationKind kind,
                                                                                                       const QVariant& company)
    : ExpedicaoListDialog(parent, new CompanyList(stationList(kind), connection, nullptr),
                          {platform::ui::GridColumn(QStringLiteral("ESTACAO"), QStringLiteral("Nome Computador"), 200),
                           platform::ui::GridColumn(QStringLiteral("NOME_ALIAS"), u("Estação de Trabalho"))}),
      v_caixaria(kind)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalheEstacoesTrabalhoExpedicao"));
    setWindowTitle(kind == StationKind::Box ? u("Estações de Trabalho Permitidas - Caixaria")
                                            : u("Estações de Trabalho Permitidas - Carne com Osso"));
    // Parenting the list to the dialog ties its lifetime to the window; reopen then reads the
    // company's rows into the grid.
    list().setParent(this);
    list().reopen(company);
}

void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::add()
{
    const QVariant station = openWordSearch(stationSearchSql(v_caixaria, list().company()), 3, 2, 1);
    // A null result means the search closed without a choice, and nothing is written.
    if (station.isNull()) return;
    // Exactly one flag is set: a Box row gets PERMITE_CAIXARIA 1 and PERMITE_CARNE_COM_OSSO 0, the
    // reverse for BoneIn, so a station allowed for both kinds holds two rows.
    list().add({{QStringLiteral("ID_PARAMETRO_BALANCA"), station},
                {QStringLiteral("PERMITE_CAIXARIA"), v_caixaria == StationKind::Box ? 1 : 0},
                {QStringLiteral("PERMITE_CARNE_COM_OSSO"), v_caixaria == StationKind::Box ? 0 : 1}});
}

}  // namespace editor
