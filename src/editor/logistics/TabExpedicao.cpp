/*
 * Loads and checks the "Expedição" tab of the parameters editor. When step 41 is shown, it reads
 * whether this workstation's scale may address a cold room, keyed by terminal name and company,
 * into permite_enderecar_camara. Saving step 6 and closing the tab both run the customer-label
 * check first. Saving also requires a chamber when the separation area is used, and a
 * pallet-weighing label layout when pallet weighing is active. Each refusal shows a warning and
 * moves focus to the field that is missing.
 */
#include "editor/logistics/TabExpedicao.h"

#include "editor/shell/TabHost.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"
#include "platform/data/Text.h"

namespace editor {

namespace {

using platform::data::u;

// Warning shown by labelLayoutMissing; the \r inside it breaks the line in the message box.
const char* const kLabelMessage = "O parâmetro \"Forma Impressão\" do Grupo \"Imprimir Etiqueta de Identificação do Cliente a cada "
                                  "caixa Expedida\" \rfoi marcado como Imprime Por Produto ou Por Usuário, mas não foi informado o "
                                  "layout da etiqueta. Por favor verifique!";

}  // namespace

TabExpedicao::TabExpedicao(TabHost& host, QWidget* parent)
    : EditorTab(QStringLiteral("TabSheetExpedicao"), u("Expedição"), host, parent)
{
    // The query belongs to the tab and uses the host's connection; it is opened only when step 41
    // is shown.
    Q_PermiteCamara = new platform::data::Query(&host.connection(), this);
    Q_PermiteCamara->setObjectName(QStringLiteral("Q_PermiteCamara"));
    Q_PermiteCamara->setSql(QStringLiteral("SELECT permite_enderecar_camara\n"
                                           "  FROM korva_pcp.parametro_balanca\n"
                                           " WHERE estacao = :p_estacao\n"
                                           "   AND codigo_empresa = :codigo_empresa"));
}

void TabExpedicao::showStep(int step)
{
    // Only step 41 loads the cold-room setting; every other step leaves nomeTerminal and
    // permite_enderecar_camara as they were.
    if (step != 41) return;
    // The workstation and whether its scale may address a cold room.
    nomeTerminal = session::NomeComputadorCliente();
    // Closed before the parameters are rebound, so the open that follows reads the current station
    // and company instead of keeping an earlier result.
    Q_PermiteCamara->close();
    Q_PermiteCamara->paramByName(QStringLiteral("p_estacao")).setAsString(nomeTerminal);
    Q_PermiteCamara->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(host_.company().toDouble());
    Q_PermiteCamara->open();
    // A station with no parameter_balanca row counts as not allowed (0) rather than failing.
    permite_enderecar_camara = Q_PermiteCamara->isEmpty() ? 0 : Q_PermiteCamara->fieldByName(QStringLiteral("permite_enderecar_camara")).asInt();
}

bool TabExpedicao::labelLayoutMissing()
{
    // The check passes when the print flag is "N" or the layout is filled in. Any other flag value
    // with a null layout, including a null flag, is refused.
    if (host_.rowValue(QStringLiteral("IMPRIME_ETQ_CLIENTE_EXPEDICAO")).toString() == QLatin1String("N")
        || !host_.rowValue(QStringLiteral("LAYOUT_ETQ_CLIENTE_EXPEDICAO")).isNull())
        return false;
    platform::ui::showWarning(u(kLabelMessage));
    host_.focusColumn(QStringLiteral("LAYOUT_ETQ_CLIENTE_EXPEDICAO"));
    return true;
}

bool TabExpedicao::saveStep(int step)
{
    // Only step 6 is validated; every other step is accepted as it is.
    if (step != 6) return true;
    // The label check runs first, so its message and focus take priority over the two checks
    // below.
    if (labelLayoutMissing()) return false;
    // An empty chamber id counts as missing: toString() of a null value is empty, and so is an
    // empty string.
    if (host_.rowValue(QStringLiteral("UTILIZA_AREA_SEPARACAO")).toInt() == 1
        && host_.rowValue(QStringLiteral("ID_CAMARA_SEPARACAO")).toString().isEmpty()) {
        platform::ui::showWarning(u("Ao marcar o parâmetro \"Utiliza Área de Separação\" é obrigatório informar o campo \"Câmara\"."));
        host_.focusColumn(QStringLiteral("ID_CAMARA_SEPARACAO"));
        return false;
    }
    if (host_.rowValue(QStringLiteral("ATIVAR_PESO_PALLET_EXPEDICAO")).toInt() == 1
        && host_.rowValue(QStringLiteral("ID_ETIQUETA_PESAGEM_PALLET")).toString().isEmpty()) {
        platform::ui::showWarning(u("Ao marcar o parâmetro \"Ativar pesagem de Pallet's antes da Expedição\" é obrigatório informar "
                                    "o campo \"Layout Etiqueta Pesagem Pallet\"."));
        host_.focusColumn(QStringLiteral("ID_ETIQUETA_PESAGEM_PALLET"));
        return false;
    }
    return true;
}

bool TabExpedicao::canClose()
{
    // Uses the same check as saving, so the tab cannot be left while the customer label is set to
    // print but has no layout.
    return !labelLayoutMissing();
}

}  // namespace editor
