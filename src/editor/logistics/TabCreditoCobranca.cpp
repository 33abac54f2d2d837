#include "editor/logistics/TabCreditoCobranca.h"

namespace editor {

TabCreditoCobranca::TabCreditoCobranca(QWidget* parent) : EditorTab(QStringLiteral("TabSheetCreditoCobranca"), QStringLiteral("Crédito e Cobrança"), parent) {}

void TabCreditoCobranca::SelecionaBloqueioDesbloqueio()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabCreditoCobranca::SincronizaAtivacoes()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabCreditoCobranca::ReabreListasCredito()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabCreditoCobranca::AplicaRegrasCobranca()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabCreditoCobranca::PostaPendentes()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabCreditoCobranca::FechaAnaliseCredito()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

}  // namespace editor
