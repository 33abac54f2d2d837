/*
 * Builds a small export window on the consult form: the print button becomes "Salvar", and a
 * format list (Excel or PDF) and a path field with a browse button are added. The work itself goes
 * to a print form the window owns. Each show resets the format to Excel. The browse button only
 * fills the path. Saving reads the path and format and calls exportar_pdf or exportar_excel2.
 * Before saving, the caller sets Q_Registro or ppRelatorio; with neither set, saving does nothing.
 */
#include "framework/U_RelatorioExportarXE.h"

#include "framework/C_Print_FormXE.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace framework {

// The print form is made without a Qt parent, so print_ alone owns it and frees it with this
// window.
TF_RelatorioExportarXE::TF_RelatorioExportarXE(QWidget* parent, platform::data::Connection* connection)
    : TCF_Consult_FormXE(parent, connection), print_(std::make_unique<TF_Print_FormXE>(nullptr, connection))
{
    setObjectName(QStringLiteral("F_RelatorioExportarXE"));
    setWindowTitle(QStringLiteral("Exportar"));
    b_imprime->setText(QStringLiteral("&Salvar"));
    b_imprime->setToolTip(QStringLiteral("Salvar"));
    b_imprime->setStatusTip(QStringLiteral("Salvar"));
    b_imprime->setIcon(glyph(QStringLiteral("B_Grava")));

    auto* body = new QWidget(clientArea());
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(12, 10, 12, 12);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);

    grid->addWidget(new QLabel(QStringLiteral("Formato"), body), 0, 0);
    cxComboFormaExportar = new QComboBox(body);
    cxComboFormaExportar->setObjectName(QStringLiteral("cxComboFormaExportar"));
    cxComboFormaExportar->addItems({QStringLiteral("Excel"), QStringLiteral("PDF")});
    cxComboFormaExportar->setFixedWidth(120);
    grid->addWidget(cxComboFormaExportar, 1, 0, 1, 2, Qt::AlignLeft);

    grid->addWidget(new QLabel(QStringLiteral("Caminho"), body), 2, 0);
    caminho = new QLineEdit(body);
    caminho->setObjectName(QStringLiteral("caminho"));
    caminho->setMinimumWidth(360);
    grid->addWidget(caminho, 3, 0);
    b_arquivo = new QToolButton(body);
    b_arquivo->setObjectName(QStringLiteral("b_arquivo"));
    b_arquivo->setText(QStringLiteral("..."));
    b_arquivo->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(b_arquivo, 3, 1);
    clientLayout()->addWidget(body);

    connect(b_arquivo, &QAbstractButton::clicked, this, [this] { runHandler([this] { b_arquivoClick(); }); });
    setActiveControl(cxComboFormaExportar);
    // Runs FormShow on every show, so a reopened window starts again on Excel.
    OnShow = [this] { FormShow(); };
}

TF_RelatorioExportarXE::~TF_RelatorioExportarXE() = default;

void TF_RelatorioExportarXE::FormShow()
{
    cxComboFormaExportar->setCurrentIndex(0);
    cxComboFormaExportar->setFocus();
}

void TF_RelatorioExportarXE::b_arquivoClick()
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name picked without an extension gets .xlsx.
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // Opens the dialog on the path already in the field, if there is one.
    if (!caminho->text().isEmpty()) dialog.selectFile(caminho->text());
    // The dialog asks before replacing a file; the export asks again, as it does for a typed path.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Cancelling, or accepting with no file, leaves the field as it was.
    if (platform::ui::showModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    caminho->setText(dialog.selectedFiles().constFirst());
}

void TF_RelatorioExportarXE::b_imprimeClick()
{
    const QString path = caminho->text();
    if (path.isEmpty()) {
        platform::ui::showInformation(
            QString::fromUtf8("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
        caminho->setFocus();
        return;
    }
    // PDF always appends ".pdf", so "relatorio" is saved as "relatorio.pdf". It needs ppRelatorio
    // and ignores Q_Registro.
    if (cxComboFormaExportar->currentText() == QStringLiteral("PDF")) {
        if (ppRelatorio) print_->exportar_pdf(*ppRelatorio, path + QStringLiteral(".pdf"));
    } else if (Q_Registro) {
        print_->exportar_excel2(*Q_Registro, path);
    } else if (ppRelatorio) {
        print_->exportar_excel2(*ppRelatorio, path);
    }
}

}  // namespace framework
