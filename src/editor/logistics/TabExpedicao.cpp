#include "editor/logistics/TabExpedicao.h"

namespace editor {

TabExpedicao::TabExpedicao(QWidget* parent) : EditorTab(QStringLiteral("TabSheetExpedicao"), QStringLiteral("Expedição"), parent) {}

void TabExpedicao::MostraEtiquetaRastreio()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabExpedicao::ReabreLayoutsEtiqueta()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabExpedicao::HabilitaDesabilitaSubNiveisExpedicao()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabExpedicao::ReabreListasExpedicao()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabExpedicao::HabilitaBotoesGrade()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabExpedicao::ExpandirItens()
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

void TabExpedicao::FocaLinha(const QString&)
{
    // Comes with the tab's own controls; the generated page needs nothing here.
}

}  // namespace editor
