// The enabling rules of the "Integração" tab, and its named handlers that are more than data.

#include "editor/integration/integracao/TabIntegracao.h"

#include "editor/shell/TabHost.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Query.h"

#include <QSet>

namespace editor {

void TabIntegracao::pageBuilt()
{
    // The route planner and the monitoring service decide which panels and pages show; the
    // billing tab's default freight modality shares the handler (it changes nothing here).
    static const QSet<QString> layoutColumns = {QStringLiteral("LAYOUT_EXPORTACAO_DADOS"), QStringLiteral("LAYOUT_INTEGRACAO"),
                                                QStringLiteral("TIPO_MONITORAMENTO"), QStringLiteral("FRETE_PADRAO")};
    connect(host_.rowSource(), &platform::data::DataSource::fieldChanged, this, [this](platform::data::Field* field) {
        if (!field) return;
        const QString name = field->name().toUpper();
        if (layoutColumns.contains(name)) cbxLayoutIntegracaoCloseUp();
        if (name == QLatin1String("ID_API_RAVEX")) showRavexApiName();
    });
    connect(host_.rowSource(), &platform::data::DataSource::dataSetChanged, this, [this] {
        cbxLayoutIntegracaoCloseUp();
        showRavexApiName();
    });
    cbxLayoutIntegracaoCloseUp();
    showRavexApiName();

    declareSafeTraceRules();
    declareMultiCteRules();
}

}  // namespace editor
