/*
 * Implements the credit and collection sub-dialogs: a company grid whose "Incluir" toggle is
 * written to the company table at once, and two reprocessing dialogs that collect a customer code
 * and dates and then call a stored routine. The company query keeps cached updates. A change to
 * the flag field triggers an immediate UPDATE, and every post then commits the cached change.
 * ReprocessarDialog builds the shared customer row and waiting panel. Each subclass inserts its
 * date row at the top of that form and supplies B_ReprocessarClick, which checks the dates before
 * calling reprocess. FormShow, hooked to OnShow, resets the dates and the customer each time the
 * dialog is shown.
 */
#include "editor/logistics/credito/CreditoDialogs.h"

#include "editor/common/LookupInstance.h"
#include "framework/Controls.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dialect.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Glyphs.h"
#include "session/DatabaseRoutines.h"

#include <QApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

namespace editor {

using platform::data::Query;
using platform::data::u;

namespace {

// Text shown in place of a customer name whenever the code is reset to 0.
const QString kAll = QStringLiteral("<Todos>");

// Date editor with a calendar pop-up and day/month/year display, used for every date field of the
// two reprocessing dialogs.
QDateEdit* dateEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return edit;
}

// Passes a date to a routine as that day at 00:00, so the parameter is a date-time rather than a
// bare date.
QVariant dayValue(const QDate& day)
{
    return QDateTime(day, QTime(0, 0));
}

}  // namespace

// ---- companies taking part ----

TF_ParametrosVendaDetalheParticipaCreditoCobranca::TF_ParametrosVendaDetalheParticipaCreditoCobranca(QWidget* parent)
    : TCF_Single_FormXE(parent)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalheParticipaCreditoCobranca"));
    setWindowTitle(u("Participa Crédito e Cobrança"));
    resize(620, 420);
    // Lists only companies that are not a branch of another company (no FILIAL row points to
    // them), ordered by code.
    Q_EmpresaFilial = new Query(connection(), this);
    Q_EmpresaFilial->setObjectName(QStringLiteral("Q_EmpresaFilial"));
    Q_EmpresaFilial->setSql(QStringLiteral("SELECT E.CODIGO_EMPRESA \"Codigo\", E.RAZAO_SOCIAL \"Razão_Social\", E.CGC,\n"
                                           "       E.PARTICIPA_CREDITO_COBRANCA\n"
                                           "  FROM KORVA_FIS.EMPRESA E\n"
                                           " WHERE NOT EXISTS (SELECT 1 FROM KORVA_FIS.FILIAL F\n"
                                           "                    WHERE F.CODIGO_EMPRESA_FILIAL = E.CODIGO_EMPRESA)\n"
                                           " ORDER BY E.CODIGO_EMPRESA"));
    // The box writes its own statement; the list's cache only keeps what is shown.
    Q_EmpresaFilial->setCachedUpdates(true);
    // Only the flag column writes to the database; the grid makes every other column read-only.
    Q_EmpresaFilial->onFieldChange = [this](platform::data::Field& f) {
        if (f.name().compare(QStringLiteral("PARTICIPA_CREDITO_COBRANCA"), Qt::CaseInsensitive) == 0) IncluirChange();
    };
    // Commits each posted row into the query's cache right after the post.
    Q_EmpresaFilial->onAfterPost = [](Query& q) { q.commitUpdates(); };
    DS_EmpresaFilial = new platform::data::DataSource(Q_EmpresaFilial, this);
    cxGridEmpresaFilial = new platform::ui::DBGrid(clientArea());
    cxGridEmpresaFilial->setObjectName(QStringLiteral("cxGridEmpresaFilial"));
    cxGridEmpresaFilial->setDataSource(DS_EmpresaFilial);
    platform::ui::GridColumn code(u("Codigo"), QStringLiteral("Filial"), 60);
    code.readOnly = true;
    platform::ui::GridColumn name(u("Razão_Social"), u("Razão Social"), 300);
    name.readOnly = true;
    platform::ui::GridColumn cgc(QStringLiteral("CGC"), QStringLiteral("CGC"), 140);
    cgc.readOnly = true;
    // The only editable column; a cell counts as checked when the field holds "1".
    platform::ui::GridColumn include(QStringLiteral("PARTICIPA_CREDITO_COBRANCA"), QStringLiteral("Incluir"), 60);
    include.checkedValue = QStringLiteral("1");
    cxGridEmpresaFilial->setColumns({code, name, cgc, include});
    cxGridEmpresaFilial->horizontalHeader()->setStretchLastSection(true);
    clientLayout()->addWidget(cxGridEmpresaFilial, 1);
}

void TF_ParametrosVendaDetalheParticipaCreditoCobranca::IncluirChange()
{
    // Any flag value other than 1 is stored as 0. The company is the current row's "Codigo", read
    // as a float.
    const platform::data::Field& f = Q_EmpresaFilial->fieldByName(QStringLiteral("PARTICIPA_CREDITO_COBRANCA"));
    connection()->exec(QStringLiteral("UPDATE KORVA_FIS.EMPRESA\n"
                                      "   SET PARTICIPA_CREDITO_COBRANCA = :PARTICIPA\n"
                                      " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                       {{QStringLiteral("PARTICIPA"), f.asFloat() == 1 ? 1 : 0},
                        {QStringLiteral("CODIGO_EMPRESA"), Q_EmpresaFilial->fieldByName(u("Codigo")).asFloat()}});
}

// ---- reprocessing ----

ReprocessarDialog::ReprocessarDialog(QWidget* parent) : TCF_Single_FormXE(parent)
{
    resize(520, 200);
    // Placed before B_Sair. The click reaches the subclass's B_ReprocessarClick through the pure
    // virtual, wrapped by runHandler.
    B_Reprocessar = new framework::SpeedButton(QStringLiteral("B_Reprocessar"), QStringLiteral("&Reprocessar"), QStringLiteral("Reprocessar"), ToolBar1);
    ToolBar1->insertBefore(B_Reprocessar, B_Sair);
    connect(B_Reprocessar, &QAbstractButton::clicked, this, [this] { framework::runHandler([this] { B_ReprocessarClick(); }); });

    // Holds a QFormLayout that subclasses fetch back through form_->layout() to insert their date
    // rows at row 0, above the customer row.
    form_ = new QWidget(clientArea());
    auto* form = new QFormLayout(form_);
    edtCliente = new QLineEdit(form_);
    edtCliente->setObjectName(QStringLiteral("edtCliente"));
    edtCliente->setMaximumWidth(100);
    btnCliente = new QToolButton(form_);
    btnCliente->setObjectName(QStringLiteral("btnCliente"));
    btnCliente->setIcon(platform::ui::searchGlyph());
    lblNomeCliente = new QLabel(kAll, form_);
    lblNomeCliente->setObjectName(QStringLiteral("lblNomeCliente"));
    auto* customerRow = new QHBoxLayout;
    customerRow->addWidget(edtCliente);
    customerRow->addWidget(btnCliente);
    customerRow->addWidget(lblNomeCliente, 1);
    form->addRow(QStringLiteral("Cliente"), customerRow);
    clientLayout()->addWidget(form_);
    // Stays hidden until reprocess shows it for the length of one routine call.
    PanelAguarde = new QLabel(QStringLiteral("Reprocessando, aguarde..."), clientArea());
    PanelAguarde->setObjectName(QStringLiteral("PanelAguarde"));
    PanelAguarde->setAlignment(Qt::AlignCenter);
    PanelAguarde->setFrameShape(QFrame::Panel);
    PanelAguarde->hide();
    clientLayout()->addWidget(PanelAguarde);
    clientLayout()->addStretch(1);

    // Starts at 0, which edtClienteExit and the label treat as every customer.
    edtCliente->setText(QStringLiteral("0"));
    connect(btnCliente, &QToolButton::clicked, this, [this] { framework::runHandler([this] { btnClienteClick(); }); });
    connect(edtCliente, &QLineEdit::editingFinished, this, [this] { framework::runHandler([this] { edtClienteExit(); }); });
    // F3 inside the customer field presses the search button. WidgetShortcut keeps the key active
    // only while that field has focus.
    auto* f3 = new QAction(edtCliente);
    f3->setShortcut(QKeySequence(Qt::Key_F3));
    f3->setShortcutContext(Qt::WidgetShortcut);
    edtCliente->addAction(f3);
    connect(f3, &QAction::triggered, btnCliente, &QToolButton::click);
}

double ReprocessarDialog::customer() const
{
    return edtCliente->text().trimmed().toDouble();
}

void ReprocessarDialog::btnClienteClick()
{
    edtCliente->setFocus();
    // A null result leaves the field untouched. Otherwise the chosen value replaces the text and
    // is checked at once by edtClienteExit, which fills in the name.
    const QVariant chosen = openWordSearch(QStringLiteral("SELECT CODIGO_CLIENTE \"Código\", RAZAO_SOCIAL \"Razão Social\",\n"
                                                          "       NOME_FANTAZIA \"Fantasia\"\n"
                                                          "  FROM KORVA_FIN.CLIENTE\n"
                                                          " ORDER BY CODIGO_CLIENTE"),
                                           1, 2, 3);
    if (chosen.isNull()) return;
    edtCliente->setText(chosen.toString());
    edtClienteExit();
}

void ReprocessarDialog::edtClienteExit()
{
    bool number = false;
    const qint64 code = edtCliente->text().trimmed().toLongLong(&number);
    // Text that is not a whole number, such as "abc" or "12.5", is reset to "0" with the
    // all-customers label, the same as an explicit 0.
    if (!number || code == 0) {
        edtCliente->setText(QStringLiteral("0"));
        lblNomeCliente->setText(kAll);
        return;
    }
    // A valid code shows the customer's NOME_FANTAZIA as looked up in KORVA_FIN.CLIENTE.
    lblNomeCliente->setText(session::BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("NOME_FANTAZIA"),
                                                QStringLiteral("CODIGO_CLIENTE"), code, {})
                                .toString());
}

void ReprocessarDialog::reprocess(const QString& routine, const QStringList& names, const QVariantList& values)
{
    PanelAguarde->show();
    // Lets the panel paint before the blocking call, while still ignoring clicks and keys during
    // the wait.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The guard hides the panel however the call ends, including when exec leaves by an exception.
    const auto hide = qScopeGuard([this] { PanelAguarde->hide(); });
    platform::data::Params params;
    // Pairs names and values by position. values.value(i) gives an empty QVariant when fewer
    // values than names are passed.
    for (int i = 0; i < names.size(); ++i) params.push_back({names[i], values.value(i)});
    // The connection's dialect builds the call statement from the routine and parameter names,
    // with the parameters then bound by name.
    connection()->exec(connection()->dialect().callProcedure(routine, names), params);
}

TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::TF_ParametrosVendaDetalheReprocessarMaiorAcumulo(QWidget* parent)
    : ReprocessarDialog(parent)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalheReprocessarMaiorAcumulo"));
    setWindowTitle(u("Reprocessar Maior Acúmulo"));
    edtDataInicio = dateEdit(QStringLiteral("edtDataInicio"), form_);
    edtDataFim = dateEdit(QStringLiteral("edtDataFim"), form_);
    auto* period = new QHBoxLayout;
    period->addWidget(edtDataInicio);
    period->addWidget(new QLabel(QStringLiteral("até"), form_));
    period->addWidget(edtDataFim);
    period->addStretch(1);
    // Row 0 puts the period above the customer row built by the base class.
    static_cast<QFormLayout*>(form_->layout())->insertRow(0, u("Período"), period);
    OnShow = [this] { FormShow(); };
}

QDate TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::proposedDay(const QDate& serverDay)
{
    // Qt numbers the days Monday=1 to Sunday=7. Sunday goes back 3 days to Thursday. Monday goes
    // back 4 to Thursday, and Tuesday goes back 4 to Friday. Every other day goes back 2, so
    // Wednesday gives Monday and Saturday gives Thursday.
    switch (serverDay.dayOfWeek()) {
    case Qt::Sunday: return serverDay.addDays(-3);
    case Qt::Monday:
    case Qt::Tuesday: return serverDay.addDays(-4);
    default: return serverDay.addDays(-2);
    }
}

void TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::FormShow()
{
    // Start and end both get the same proposed day, counted from the server's date rather than the
    // local clock.
    const QDate day = proposedDay(session::DataServidor().date());
    edtDataInicio->setDate(day);
    edtDataFim->setDate(day);
    edtCliente->setText(QStringLiteral("0"));
    lblNomeCliente->setText(kAll);
}

void TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::B_ReprocessarClick()
{
    const QDate today = QDate::currentDate();
    // The check uses the local machine's date. A start or end on today or later is refused, so the
    // latest day accepted is yesterday.
    if (edtDataInicio->date() >= today || edtDataFim->date() >= today) {
        platform::ui::showInformation(u("Não é permitido reprocessar datas igual ou superior a data de hoje. Por favor, informe outro "
                                        "período e repita a operação!"));
        return;
    }
    reprocess(QStringLiteral("KORVA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE"),
              {QStringLiteral("CLIENTE"), QStringLiteral("DATA_INICIO"), QStringLiteral("DATA_FIM")},
              {customer(), dayValue(edtDataInicio->date()), dayValue(edtDataFim->date())});
    // Reached only after reprocess returns, so the message follows a completed call.
    platform::ui::showInformation(u("Reprocessamento concluído com sucesso!"));
}

TF_ParametrosVendaDetalheReprocessarMaiorExposicao::TF_ParametrosVendaDetalheReprocessarMaiorExposicao(QWidget* parent)
    : ReprocessarDialog(parent)
{
    setObjectName(QStringLiteral("F_ParametrosVendaDetalheReprocessarMaiorExposicao"));
    setWindowTitle(u("Reprocessar Maior Exposição Cliente"));
    edtDataBase = dateEdit(QStringLiteral("edtDataBase"), form_);
    edtDataBase->setMaximumWidth(130);
    static_cast<QFormLayout*>(form_->layout())->insertRow(0, QStringLiteral("Data Base"), edtDataBase);
    OnShow = [this] { FormShow(); };
}

void TF_ParametrosVendaDetalheReprocessarMaiorExposicao::FormShow()
{
    // The base date is proposed as the server's own date, which the check below accepts.
    edtDataBase->setDate(session::DataServidor().date());
    edtCliente->setText(QStringLiteral("0"));
    lblNomeCliente->setText(kAll);
}

void TF_ParametrosVendaDetalheReprocessarMaiorExposicao::B_ReprocessarClick()
{
    // Only a date after today is refused, so today itself may be reprocessed, unlike the
    // accumulation dialog.
    if (edtDataBase->date() > QDate::currentDate()) {
        platform::ui::showInformation(u("Atenção! Não é permitido reprocessar informando uma Data maior que a data do sistema."));
        return;
    }
    reprocess(QStringLiteral("KORVA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO"),
              {QStringLiteral("CLIENTE"), QStringLiteral("DATA_BASE")}, {customer(), dayValue(edtDataBase->date())});
    platform::ui::showInformation(u("Reprocessamento concluído com sucesso!"));
}

}  // namespace editor
