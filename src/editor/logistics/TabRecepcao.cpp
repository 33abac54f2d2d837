/*
 * Builds the "Recepção de Produtos" tab. It keeps the page the base class generates and, when the
 * host supplies an observation data source, adds a group box below it. The box holds a 70-pixel
 * memo bound to that source's OBSERVACAO field, named with the shared editor name for the
 * returns-block observation.
 */
#include "editor/logistics/TabRecepcao.h"

#include "editor/shell/TabHost.h"
#include "parameters/SaveRules.h"
#include "platform/ui/DBControls.h"

#include <QGroupBox>
#include <QLayout>
#include <QVBoxLayout>

namespace editor {

TabRecepcao::TabRecepcao(TabHost& host, QWidget* parent)
    : EditorTab(QStringLiteral("TabSheet15"), QString::fromUtf8("Recepção de Produtos"), host, parent)
{
}

void TabRecepcao::buildPage(PageBuilder& builder)
{
    // The generated page is built first, so the observation box is appended below those controls.
    EditorTab::buildPage(builder);
    // With no observation source the box is left out entirely and the page stays exactly as
    // generated.
    if (!host_.observationSource()) return;
    auto* box = new QGroupBox(QString::fromUtf8("Observação do Bloqueio Automático de Etiquetas Recepcionadas por Devolução"), this);
    box->setObjectName(QStringLiteral("GroupBoxObservacaoBloqueioEtiquetas"));
    auto* boxLayout = new QVBoxLayout(box);
    auto* memo = new platform::ui::DBMemo(host_.observationSource(), QStringLiteral("OBSERVACAO"), box);
    memo->setObjectName(parameters::editorNames::kReturnsBlockObservation);
    memo->setFixedHeight(70);
    boxLayout->addWidget(memo);
    layout()->addWidget(box);
}

}  // namespace editor
