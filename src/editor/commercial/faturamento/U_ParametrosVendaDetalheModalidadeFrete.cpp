/*
 * Builds the detail dialog for one freight modality. It places three controls, all bound to the
 * given modality data source, in a form inside the base dialog's client area. Typing in them
 * changes that source's current row, and the dialog holds no copy of the values.
 */
#include "editor/commercial/faturamento/U_ParametrosVendaDetalheModalidadeFrete.h"

#include "platform/data/Text.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBEdit.h"

#include <QFormLayout>
#include <QLabel>

namespace editor {

using platform::data::u;

TF_ParametrosVendaDetalheModalidadeFrete::TF_ParametrosVendaDetalheModalidadeFrete(QWidget* parent, platform::data::DataSource* modalities)
    : TCF_DetailGridXE(parent)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalheModalidadeFrete"));
    setWindowTitle(QStringLiteral("Detalhes Modalidade Frete"));
    auto* body = new QWidget(clientArea());
    auto* form = new QFormLayout(body);
    edtCodigo = new platform::ui::DBEdit(modalities, QStringLiteral("CODIGO_MODALIDADE_FRETE"), body);
    edtCodigo->setObjectName(QStringLiteral("edtCodigoModalidade"));
    // The code is capped at two characters and kept narrow.
    edtCodigo->setMaxLength(2);
    edtCodigo->setMaximumWidth(60);
    edtDescricao = new platform::ui::DBEdit(modalities, QStringLiteral("DESCRICAO"), body);
    edtDescricao->setObjectName(QStringLiteral("edtDescricaoModalidade"));
    edtDescricao->setMinimumWidth(320);
    // Captions and stored values pair by position: choosing "Próprio" writes "P", "Terceiro"
    // writes "T" and "-" writes "X" into TIPO_TRANSPORTE.
    rgTipoTransporte = new platform::ui::DBRadioGroup(modalities, QStringLiteral("TIPO_TRANSPORTE"), QStringLiteral("Tipo Transporte"),
                                                      {u("Próprio"), QStringLiteral("Terceiro"), QStringLiteral("-")},
                                                      {QStringLiteral("P"), QStringLiteral("T"), QStringLiteral("X")}, body);
    rgTipoTransporte->setObjectName(QStringLiteral("rgTipoTransporte"));
    rgTipoTransporte->setColumns(3);
    form->addRow(u("Código"), edtCodigo);
    form->addRow(u("Descrição"), edtDescricao);
    // Added as a full-width row with no form label, since the group carries its own "Tipo
    // Transporte" title.
    form->addRow(rgTipoTransporte);
    clientLayout()->addWidget(body);
    clientLayout()->addStretch(1);
    // Handed to the base dialog as its first tab field.
    FirstTabField = edtCodigo;
    resize(460, 220);
}

}  // namespace editor
