#include "editor/commercial/TabFaturamento.h"

namespace editor {

TabFaturamento::TabFaturamento(QWidget* parent) : EditorTab(QStringLiteral("TabSheetFaturamento"), QStringLiteral("Faturamento"), parent) {}

void TabFaturamento::VerificaTipoNF()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabFaturamento::AplicaRegrasFaturamento()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabFaturamento::SelecionaSubPaginas()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabFaturamento::AbreListasFaturamento()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabFaturamento::FechaListasFaturamento()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabFaturamento::PostaGeraSaidaEstoque()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabFaturamento::PostaContingencia()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabFaturamento::ReabreAutorizacoes()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

}  // namespace editor
