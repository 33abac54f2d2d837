/*
 * Builds the "Certificado Inspeção Sanitária" tab. It has a hand-built page with the certificate
 * printing columns and a read-only grid of the company's observations. Q_Certificado_Inspecao,
 * through DS_Certificado_Inspecao, feeds both the grid and a single lazily made dialog. Showing
 * step 14 loads the company's rows. The Adiciona, Modifica and Exclui buttons, a grid double-click
 * and a pop-up menu all lead to the three click handlers. Each handler passes the query to the
 * dialog's NovoRegistro, AlteraRegistro or ExcluiRegistro.
 */
#include "editor/logistics/certificado/TabCertificadoInspecao.h"

#include "editor/common/PageForm.h"
#include "editor/logistics/certificado/CertificadoInspecaoDialog.h"
#include "editor/shell/PageBuilder.h"
#include "editor/shell/TabHost.h"
#include "framework/C_Global_FormXE.h"
#include "framework/Controls.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/DBGrid.h"
#include "session/DatabaseRoutines.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {

using platform::data::Query;
using platform::data::u;

TabCertificadoInspecao::TabCertificadoInspecao(TabHost& host, QWidget* parent)
    : EditorTab(QStringLiteral("TabSheetCertificado"), u("Certificado Inspeção Sanitária"), host, parent)
{
    // The query belongs to the tab and uses the host's connection; it stays closed until step 14
    // or an add opens it.
    Q_Certificado_Inspecao = new Query(&host.connection(), this);
    Q_Certificado_Inspecao->setObjectName(QStringLiteral("Q_Certificado_Inspecao"));
    // The whole body is read and written: a body longer than what the list shows must
    // survive a change of the general observation.
    Q_Certificado_Inspecao->setSql(QStringLiteral("SELECT ID_PARAMETROS_OBS_CERTIFICADO,\n"
                                                  "       CODIGO_EMPRESA,\n"
                                                  "       OBSERVACAO_GERAL,\n"
                                                  "       OBSERVACAO_CORPO\n"
                                                  "  FROM KORVA_VEN.PARAMETROS_OBS_CERTIFICADO\n"
                                                  " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                                  "/* Clausula WHERE */\n"
                                                  "/* Clausula ORDER BY */\n"
                                                  " ORDER BY ID_PARAMETROS_OBS_CERTIFICADO"));
    // The company parameter is typed as Float so the company value is bound as a number, both here
    // and in showStep.
    Q_Certificado_Inspecao->paramByName(QStringLiteral("CODIGO_EMPRESA")).setDataType(platform::data::FieldType::Float);
    // With cached updates the changes are held in the query. UpdateTable and KeyFields below tell
    // it which table and key to write them to.
    Q_Certificado_Inspecao->setCachedUpdates(true);
    Q_Certificado_Inspecao->setUpdateTable(QStringLiteral("KORVA_VEN.PARAMETROS_OBS_CERTIFICADO"));
    Q_Certificado_Inspecao->setKeyFields(QStringLiteral("ID_PARAMETROS_OBS_CERTIFICADO"));
    // Each new observation gets its key from the sequence and is stamped with the host's company,
    // so a new row matches the WHERE of this query.
    Q_Certificado_Inspecao->onNewRecord = [this](Query& q) {
        q.fieldByName(QStringLiteral("ID_PARAMETROS_OBS_CERTIFICADO"))
            .setValue(session::ProximaSequencia(QStringLiteral("KORVA_VEN.SQ_PARAMETROS_OBS_CERTIFICADO")));
        q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(host_.company());
    };
    DS_Certificado_Inspecao = new platform::data::DataSource(Q_Certificado_Inspecao, this);
    DS_Certificado_Inspecao->setObjectName(QStringLiteral("DS_Certificado_Inspecao"));
}

void TabCertificadoInspecao::showStep(int step)
{
    // Only step 14 (re)loads the observations; showStep is also called directly from the add
    // handler.
    if (step != 14) return;
    // Closing before rebinding makes open() read the rows of the company current now.
    Q_Certificado_Inspecao->close();
    Q_Certificado_Inspecao->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(host_.company());
    Q_Certificado_Inspecao->open();
}

TF_ParametrosVendaDetalheCertificadoInspecao& TabCertificadoInspecao::observationDialog()
{
    // Created on first use and reused afterwards. It is parented to the host's owner window and
    // bound to DS_Certificado_Inspecao, so it always edits the query's current row.
    if (!dialog_) dialog_ = new TF_ParametrosVendaDetalheCertificadoInspecao(host_.ownerWindow(), DS_Certificado_Inspecao);
    return *dialog_;
}

void TabCertificadoInspecao::buildPage(PageBuilder& builder)
{
    // This page is built entirely by hand; EditorTab::buildPage is not called, so no generated
    // columns appear here.
    auto* layout = new QVBoxLayout(this);
    auto* printing = new QGroupBox(u("Parâmetros de Impressão"), this);
    printing->setObjectName(QStringLiteral("GroupBoxImpressao"));
    // PageForm takes controls from the builder for each listed parameter column and places them in
    // the printing group box.
    PageForm form(builder, printing);
    form.add("SERIE_CERTIFICADO");
    form.add("GRAUS_CERTIFICADO");
    form.add("VIAS_CERTIFICADO");
    form.add("INFORMAR_NUMERO_SIF");
    form.add("IMP_DT_PROD_VAL_TP_CONSERVACAO");
    printing->setMaximumWidth(640);
    layout->addWidget(printing);

    auto* notes = new QGroupBox(u("Observações"), this);
    notes->setObjectName(QStringLiteral("GroupBoxObservacoes"));
    auto* notesLayout = new QVBoxLayout(notes);
    auto* buttons = new QHBoxLayout;
    // Makes one text-only tool button in the notes box and adds it to the button row, left to
    // right in call order.
    const auto button = [&](const char* name, const char* caption) {
        auto* b = new QToolButton(notes);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromLatin1(caption));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(90);
        buttons->addWidget(b);
        return b;
    };
    btnAdicionaCertificado = button("btnAdicionaCertificado", "Adiciona");
    btnModificaCertificado = button("btnModificaCertificado", "Modifica");
    btnExcluiCertificado = button("btnExcluiCertificado", "Exclui");
    // The stretch keeps the three buttons packed on the left.
    buttons->addStretch(1);
    notesLayout->addLayout(buttons);
    cxGridCertificado = new platform::ui::DBGrid(notes);
    cxGridCertificado->setObjectName(QStringLiteral("cxGridCertificado"));
    cxGridCertificado->setDataSource(DS_Certificado_Inspecao);
    cxGridCertificado->setColumns({platform::ui::GridColumn(QStringLiteral("ID_PARAMETROS_OBS_CERTIFICADO"), QStringLiteral("Código"), 80),
                                   platform::ui::GridColumn(QStringLiteral("OBSERVACAO_GERAL"), u("Observação Geral"), 380),
                                   platform::ui::GridColumn(QStringLiteral("OBSERVACAO_CORPO"), u("Observação Corpo"), 380)});
    // The grid is only for viewing and choosing a row; rows are changed through the dialog.
    cxGridCertificado->setReadOnly(true);
    cxGridCertificado->setRowSelect(true);
    cxGridCertificado->horizontalHeader()->setStretchLastSection(true);
    notesLayout->addWidget(cxGridCertificado, 1);
    layout->addWidget(notes, 1);

    // Connects a button to a member handler and runs each click through framework::runHandler.
    const auto onClick = [this](QToolButton* b, void (TabCertificadoInspecao::*handler)()) {
        connect(b, &QToolButton::clicked, this, [this, handler] { framework::runHandler([this, handler] { (this->*handler)(); }); });
    };
    onClick(btnAdicionaCertificado, &TabCertificadoInspecao::btnAdicionaCertificadoClick);
    onClick(btnModificaCertificado, &TabCertificadoInspecao::btnModificaCertificadoClick);
    onClick(btnExcluiCertificado, &TabCertificadoInspecao::btnExcluiCertificadoClick);
    // A double-click on a record acts exactly like pressing Modifica.
    connect(cxGridCertificado, &platform::ui::DBGrid::recordDoubleClicked, btnModificaCertificado, &QToolButton::click);
    connect(cxGridCertificado, &platform::ui::DBGrid::titleClicked, this, [this](int, const QString& field) {
        // A title click hands the data source and the clicked field name to
        // TCF_DetailGridXE::CliqueTitulo.
        framework::runHandler([this, field] { framework::TCF_DetailGridXE::CliqueTitulo(DS_Certificado_Inspecao, field); });
    });

    // The menu's items click their buttons while these are enabled.
    PopupMenuCertificado = new framework::PopupMenu(QStringLiteral("PopupMenuCertificado"), cxGridCertificado);
    // Adds one menu action and routes it to its target button; the shortcut works wherever the
    // grid or its children have focus.
    const auto item = [this](const char* name, const char* caption, const QKeySequence& keys, QToolButton* target) {
        connect(PopupMenuCertificado->addItem(QString::fromLatin1(name), QString::fromLatin1(caption), keys), &QAction::triggered, target,
                [target] {
                    if (target->isEnabled()) target->click();
                });
    };
    item("Adiciona1", "Ad&iciona", QKeySequence(Qt::Key_Insert), btnAdicionaCertificado);
    // Return triggers Modifica, Insert triggers Adiciona and Ctrl+Delete triggers Exclui.
    item("Modifica1", "Modi&fica", QKeySequence(Qt::Key_Return), btnModificaCertificado);
    item("Exclui1", "Excl&ui", QKeySequence(Qt::CTRL | Qt::Key_Delete), btnExcluiCertificado);
    PopupMenuCertificado->attachTo(cxGridCertificado, Qt::WidgetWithChildrenShortcut);
}

void TabCertificadoInspecao::btnAdicionaCertificadoClick()
{
    // An observation belongs to a stored parameter row.
    if (host_.isInsert()) host_.saveRowAndEdit();
    // The page may be added to before step 14 was ever shown, so the query is opened here first
    // for the host's company.
    if (!Q_Certificado_Inspecao->isActive()) showStep(14);
    // The dialog appends the row; onNewRecord fills in the key and the company.
    observationDialog().NovoRegistro(*Q_Certificado_Inspecao);
}

void TabCertificadoInspecao::btnModificaCertificadoClick()
{
    // With the list closed or empty there is no row to change, so the click does nothing.
    if (!Q_Certificado_Inspecao->isActive() || Q_Certificado_Inspecao->isEmpty()) return;
    observationDialog().AlteraRegistro(*Q_Certificado_Inspecao);
}

void TabCertificadoInspecao::btnExcluiCertificadoClick()
{
    // Same guard as Modifica: nothing is deleted from a closed or empty list.
    if (!Q_Certificado_Inspecao->isActive() || Q_Certificado_Inspecao->isEmpty()) return;
    observationDialog().ExcluiRegistro(*Q_Certificado_Inspecao, true, 0);
}

}  // namespace editor
