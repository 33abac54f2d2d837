/*
 * Builds the detail dialog used to add, modify and delete one certificate observation. All three
 * controls are bound to the data source the caller passes in, so they edit whatever row is current
 * in the query behind it. The code shows ID_PARAMETROS_OBS_CERTIFICADO as read-only and cannot
 * take focus, and two memos edit the general and body observations. The form is placed in the
 * client area and focus starts on the general observation. Record handling such as new, modify and
 * delete comes from TCF_DetailGridXE.
 */
#include "editor/logistics/certificado/CertificadoInspecaoDialog.h"

#include "platform/data/Text.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBEdit.h"

#include <QFormLayout>
#include <QLabel>

namespace editor {

using platform::data::u;

TF_ParametrosVendaDetalheCertificadoInspecao::TF_ParametrosVendaDetalheCertificadoInspecao(QWidget* parent, platform::data::DataSource* source)
    : TCF_DetailGridXE(parent)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalheCertificadoInspecao"));
    setWindowTitle(u("Detalhes Observação Certificado Inspeção Sanitária"));
    setSizeable(true);
    resize(640, 420);
    auto* form = new QFormLayout;
    DBEditCodigo = new platform::ui::DBEdit(source, QStringLiteral("ID_PARAMETROS_OBS_CERTIFICADO"), clientArea());
    DBEditCodigo->setObjectName(QStringLiteral("DBEditCodigo"));
    // The code is not typed by the user: it is shown read-only and skipped by keyboard focus, so
    // the key value cannot be changed from the dialog.
    DBEditCodigo->setDataReadOnly(true);
    DBEditCodigo->setFocusPolicy(Qt::NoFocus);
    DBEditCodigo->setMaximumWidth(110);
    form->addRow(QStringLiteral("Código"), DBEditCodigo);
    DBMemoObservacaoGeral = new platform::ui::DBMemo(source, QStringLiteral("OBSERVACAO_GERAL"), clientArea());
    DBMemoObservacaoGeral->setObjectName(QStringLiteral("DBMemoObservacaoGeral"));
    form->addRow(u("Observação Geral"), DBMemoObservacaoGeral);
    DBMemoObservacaoCorpo = new platform::ui::DBMemo(source, QStringLiteral("OBSERVACAO_CORPO"), clientArea());
    DBMemoObservacaoCorpo->setObjectName(QStringLiteral("DBMemoObservacaoCorpo"));
    form->addRow(u("Observação Corpo"), DBMemoObservacaoCorpo);
    // A stretch factor of 1 lets the form, and so the memos, grow with the resizable dialog.
    clientLayout()->addLayout(form, 1);
    // The cursor opens in the general observation, since the code above it cannot receive focus.
    setActiveControl(DBMemoObservacaoGeral);
    bindFormEvents();
}

}  // namespace editor
