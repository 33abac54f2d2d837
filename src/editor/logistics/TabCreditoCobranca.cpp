/*
 * Constructs the credit and collection tab. At save step 4 it refuses the save while the shown
 * HR_EXECUCAO_MAIOR_ACUMULO text is empty.
 */
#include "editor/logistics/TabCreditoCobranca.h"

#include "editor/shell/TabHost.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

namespace editor {

TabCreditoCobranca::TabCreditoCobranca(TabHost& host, QWidget* parent)
    : EditorTab(QStringLiteral("TabSheetCreditoCobranca"), QString::fromUtf8("Crédito e Cobrança"), host, parent)
{
}

bool TabCreditoCobranca::saveStep(int step)
{
    // The check reads the shown text, not the stored value. An empty text informs the user and
    // throws Abort.
    if (step != 4 || !host_.shownText(QStringLiteral("HR_EXECUCAO_MAIOR_ACUMULO")).isEmpty()) return true;
    platform::ui::showInformation(QStringLiteral("informe uma hora"));
    throw platform::data::Abort();
}

}  // namespace editor
