// The route planner and trip monitoring pages of the "Integração" tab: which panels and
// which service page show, the folder buttons, the toll expense and the Ravex API.

#include "editor/integration/integracao/IntegracaoLookups.h"
#include "editor/integration/integracao/IntegracaoPage.h"
#include "editor/integration/integracao/TabIntegracao.h"

#include "editor/common/PageForm.h"
#include "editor/shell/PageBuilder.h"
#include "editor/shell/TabHost.h"
#include "framework/C_Global_FormXE.h"
#include "parameters/SaveRulesInternal.h"
#include "platform/data/DataSource.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/CodeLookupField.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FolderDialog.h"
#include "session/DatabaseRoutines.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {

using platform::data::Query;
using platform::data::u;

namespace {

// The Ravex and Apisul API fields open their list with the button only.
class WithoutSearchKey : public QObject {
public:
    using QObject::QObject;
    // Returning true consumes F3 before the code edit sees it, so F3 does nothing in this field;
    // every other event, other keys included, goes on through the base filter.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) return true;
        return QObject::eventFilter(watched, event);
    }
};

// Any key in the Ravex 1.0 export path opens the folder window (the field takes no typing);
// moving on with Tab still works.
class AnyKeyClicks : public QObject {
public:
    // The button is not owned by the filter. The filter's parent is the watched field, so the
    // filter is deleted together with that field.
    AnyKeyClicks(QToolButton* button, QObject* parent) : QObject(parent), button_(button) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only key presses are acted on. Focus, mouse and key-release events pass through
        // untouched.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Modifier keys must pass alone so that Shift+Tab still moves back. The Shift press
            // goes through as a modifier, and the Tab that follows counts as moving.
            const bool moving = key == Qt::Key_Tab || key == Qt::Key_Backtab;
            const bool modifier = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta;
            // Any other key clicks the folder button and is consumed, so no character reaches the
            // field. For example, typing "a" opens the folder window and leaves the text as it
            // was.
            if (!moving && !modifier) {
                button_->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // This is the folder button placed beside the same path field. The filter only clicks it and
    // never deletes it.
    QToolButton* button_;
};

// "Código PGR Padrão" takes digits and the editing keys Backspace, Ctrl+C, Ctrl+V and Ctrl+X.
class DigitsOnly : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Mouse, focus and every other non-key event pass unchanged through the base filter.
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys that type nothing (arrows, Delete, Tab, Enter) are no characters to refuse.
        if (key->text().isEmpty() || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Tab
            || key->key() == Qt::Key_Escape)
            return QObject::eventFilter(watched, event);
        // The text is non-empty here, so its first character is the key's typed character. The
        // checks below run in order, and the first match decides.
        const QChar c = key->text().at(0);
        // A digit passes only if it is plain ASCII. "5" passes, but Arabic-Indic three (U+0663) is
        // a digit to isDigit and is still refused, because its code is above 127.
        if (c.isDigit() && c.unicode() < 128) return false;
        // Backspace carries a non-empty control character as text, so it would be refused at the
        // end without this check.
        if (key->key() == Qt::Key_Backspace) return false;
        // Ctrl+C, Ctrl+V and Ctrl+X also carry control-character text, so they are let through by
        // key and modifier. Pasted text is not checked by this filter.
        if (key->modifiers().testFlag(Qt::ControlModifier)
            && (key->key() == Qt::Key_C || key->key() == Qt::Key_V || key->key() == Qt::Key_X))
            return false;
        // Everything left is eaten before the field sees it: letters, space, punctuation,
        // non-ASCII digits, and other Ctrl combinations such as Ctrl+A.
        return true;
    }
};

}  // namespace

// The button is created without a parent; the caller's addWithButton places it in a layout. The
// lambda keeps the raw column pointer, so column must outlive the button. Every call here passes a
// string literal.
QToolButton* TabIntegracao::folderButton(const char* name, const char* column)
{
    auto* button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QStringLiteral("..."));
    button->setToolTip(QStringLiteral("Selecionar a pasta"));
    // A click only passes the column name on. chooseFolder reads and writes that row column
    // itself.
    connect(button, &QToolButton::clicked, this, [this, column] { framework::runHandler([this, column] { chooseFolder(column); }); });
    return button;
}

platform::ui::CodeLookupField* TabIntegracao::ravexApiField(QWidget* parent, const char* edit, const char* button)
{
    // The route planner's and the monitoring's Ravex API are one column without a name of
    // its own in the row: each field shows the name under itself.
    auto* field = new platform::ui::CodeLookupField(host_.rowSource(), QStringLiteral("ID_API_RAVEX"), QString(), parent);
    // The description part is named after the edit plus "Nome". For example, "dbIdApiRav2" gives
    // "dbIdApiRav2Nome".
    field->setNames(QString::fromLatin1(edit), QString::fromLatin1(button), QString::fromLatin1(edit) + QStringLiteral("Nome"));
    field->setCodeWidth(90);
    field->codeEdit()->installEventFilter(new WithoutSearchKey(field));
    field->onSearch = [] {
        // The search takes its SQL, result field, default field and operator from the integration
        // API lookup instance.
        const LookupInstance& api = integrationApiLookup();
        return openWordSearch(api.searchSql, api.resultField, api.defaultField, api.defaultOperator);
    };
    // The name is looked up again on every exit from the code edit, not only when the code
    // changes.
    field->codeEdit()->onExit = [this] { showRavexApiName(); };
    return field;
}

// Fills TabSheet1 with the planner layout choice and a vertical stack of panels. Every panel is
// created visible here. cbxLayoutIntegracaoCloseUp later hides or shows them from
// LAYOUT_EXPORTACAO_DADOS, so the panel members must exist before it runs.
void TabIntegracao::buildRouting(PageBuilder& builder)
{
    QWidget* content = PageBuilder::scrollingContent(TabSheet1);
    auto* layout = new QVBoxLayout(content);

    PageForm top(builder, new QWidget(content));
    // The combo box is built by hand rather than through top.add. For that reason it is registered
    // with builder.addControl under its column below.
    cbxLayoutIntegracao = new platform::ui::DBLookupComboBox(top.page());
    cbxLayoutIntegracao->setObjectName(QStringLiteral("cbxLayoutIntegracao"));
    cbxLayoutIntegracao->bind(host_.rowSource(), QStringLiteral("LAYOUT_EXPORTACAO_DADOS"));
    // The list comes from Q_LayoutIntegracao through its CODIGO and DESCRICAO columns. The
    // DataSource is parented to this tab.
    cbxLayoutIntegracao->setListSource(new platform::data::DataSource(Q_LayoutIntegracao, this), QStringLiteral("CODIGO"),
                                       QStringLiteral("DESCRICAO"));
    cbxLayoutIntegracao->setMinimumWidth(220);
    cbxLayoutIntegracao->setMaximumWidth(300);
    builder.addControl(QStringLiteral("LAYOUT_EXPORTACAO_DADOS"), cbxLayoutIntegracao);
    top.layout()->addRow(captionLabel(u("Layout Integração"), "lblLayoutIntegracao", top.page()), cbxLayoutIntegracao);
    // Closing the list reruns the visibility handler, so the panels follow the chosen planner
    // right away.
    connect(cbxLayoutIntegracao, &platform::ui::DBLookupComboBox::closeUp, this,
            [this] { framework::runHandler([this] { cbxLayoutIntegracaoCloseUp(); }); });
    auto* choices = new QHBoxLayout;
    choices->addWidget(named(top.page(), builder, "ROTEIRIZAR_PEDIDOS", "rgRoteirizarPedido"));
    choices->addWidget(named(top.page(), builder, "ROTEIRIZAR_PEDIDOS_FILTRO", "rgRoteirizarPedidoFiltro"));
    choices->addStretch(1);
    top.layout()->addRow(choices);
    layout->addWidget(top.page());

    // Both file paths; the export path always, the import path under it.
    pnlExportacao = panel(content, "pnlExportacao");
    // pnlExportacao wraps both path panels. Hiding it for planner 4 hides both at once, while the
    // handler can still toggle the import part alone.
    auto* paths = new QVBoxLayout(pnlExportacao);
    // Zero margins and spacing make the two path panels read as one form.
    paths->setContentsMargins(0, 0, 0, 0);
    paths->setSpacing(0);
    pnlCaminhoExportacao = panel(pnlExportacao, "pnlCaminhoExportacao");
    PageForm exportPath(builder, pnlCaminhoExportacao);
    btnCaminhoArquivoExportacao = folderButton("btnCaminhoArquivoExportacao", "CAMINHO_GRAVACAO_ARQUIVO_EXP");
    folderField(exportPath.addWithButton("CAMINHO_GRAVACAO_ARQUIVO_EXP", btnCaminhoArquivoExportacao), "edtCaminhoArquivoExportacao");
    pnlCaminhoImportacao = panel(pnlExportacao, "pnlCaminhoImportacao");
    PageForm importPath(builder, pnlCaminhoImportacao);
    btnCaminhoArquivoImportacao = folderButton("btnCaminhoArquivoImportacao", "CAMINHO_IMP_PED_ROTEIRIZADOR");
    folderField(importPath.addWithButton("CAMINHO_IMP_PED_ROTEIRIZADOR", btnCaminhoArquivoImportacao), "edtCaminhoArquivoImportacao");
    paths->addWidget(pnlCaminhoExportacao);
    paths->addWidget(pnlCaminhoImportacao);
    layout->addWidget(pnlExportacao);

    // The web service user and password panel is shown only for planner 2.
    pnlWebservice = panel(content, "pnlWebservice");
    PageForm webService(builder, pnlWebservice);
    webService.add("USUARIO_WS_VISILOG")->setObjectName(QStringLiteral("DBEdit6"));
    masked(webService.add("SENHA_WS_VISILOG"), "DBEdit34");
    layout->addWidget(pnlWebservice);

    // The toll expense panel is shown only for planner 3.
    pnlDespesaPedagio = panel(content, "pnlDespesaPedagio");
    PageForm toll(builder, pnlDespesaPedagio);
    // For this column, add yields a CodeLookupField. The cast gives access to its three parts so
    // they can be named.
    auto* expense = qobject_cast<platform::ui::CodeLookupField*>(toll.add("ID_TIPO_DESPESA_PEDAGIO"));
    expense->setNames(QStringLiteral("edtDespesaPedagio"), QStringLiteral("btnDespesaPedagio"), QStringLiteral("txtDespesaPedagio"));
    // Leaving the expense code checks it against the expense types and fills the description and
    // id. See edtDespesaPedagioExit.
    expense->codeEdit()->onExit = [this] { edtDespesaPedagioExit(); };
    layout->addWidget(pnlDespesaPedagio);

    // The Ravex API panel is shown only for planner 4. The field is kept in dbIdApiRav2 because
    // showRavexApiName writes into it.
    pnlApiRavex = panel(content, "pnlApiRavex");
    PageForm ravex(builder, pnlApiRavex);
    dbIdApiRav2 = ravexApiField(pnlApiRavex, "dbIdApiRav2", "btnIdApiRav2");
    ravex.layout()->addRow(captionLabel(QStringLiteral("ID API"), "lblIdApiRav2", pnlApiRavex), dbIdApiRav2);
    ravex.add("ID_EMPRESA_RAVEX")->setObjectName(QStringLiteral("DBEdit2"));
    ravex.add("ID_EMBARCADOR_RAVEX")->setObjectName(QStringLiteral("DBE_IdEmbacadorRavex"));
    layout->addWidget(pnlApiRavex);

    // The client coordinates panel shares planner 3 with the toll panel.
    pnlAtualizaCoordenadasCliente = panel(content, "pnlAtualizaCoordenadasCliente");
    PageForm coordinates(builder, pnlAtualizaCoordenadasCliente);
    coordinates.add("ATUALIZAR_COORDENADAS_CLIENTE")->setObjectName(QStringLiteral("dbckbAtualizaCoordenadasCliente"));
    layout->addWidget(pnlAtualizaCoordenadasCliente);

    // The crossdocking panel is shown only for planner 5.
    pnlRoteirizacaoCrossdocking = panel(content, "pnlRoteirizacaoCrossdocking");
    PageForm crossDocking(builder, pnlRoteirizacaoCrossdocking);
    crossDocking.add("ROTEIRIZACAO_CROSSDOCKING")->setObjectName(QStringLiteral("cbRoteirizacaoCrossdocking"));
    layout->addWidget(pnlRoteirizacaoCrossdocking);
    layout->addStretch(1);
    // Runs after every panel is added, so the captions of all panels on the page are aligned
    // together.
    alignCaptions(content);
}

// Fills TabSheet4 with the monitoring switch and the service combo box on LAYOUT_INTEGRACAO. Below
// them is a tab widget with one page per service. The handler shows only the page that matches the
// service code: R, P, T, X or A.
void TabIntegracao::buildMonitoring(PageBuilder& builder)
{
    auto* layout = new QVBoxLayout(TabSheet4);
    PageForm top(builder, new QWidget(TabSheet4));
    top.add("UTILIZA_MONITORAMENTO_VIAGEM")->setObjectName(QStringLiteral("chkUtilizaMonitoramento"));
    cmbLayoutIntegracao = new platform::ui::DBLookupComboBox(top.page());
    cmbLayoutIntegracao->setObjectName(QStringLiteral("cmbLayoutIntegracao"));
    cmbLayoutIntegracao->bind(host_.rowSource(), QStringLiteral("LAYOUT_INTEGRACAO"));
    cmbLayoutIntegracao->setListSource(new platform::data::DataSource(Q_LayoutIntegracaoMonitoramento, this), QStringLiteral("CODIGO"),
                                       QStringLiteral("DESCRICAO"));
    cmbLayoutIntegracao->setMinimumWidth(220);
    builder.addControl(QStringLiteral("LAYOUT_INTEGRACAO"), cmbLayoutIntegracao);
    auto* row = new QHBoxLayout;
    row->addWidget(cmbLayoutIntegracao);
    row->addStretch(1);
    top.layout()->addRow(captionLabel(u("Layout Integração"), "lblLayoutIntegracaoMonitoramento", top.page()), row);
    // The monitoring combo box runs the same handler as the planner one, so it also reapplies the
    // planner panels.
    connect(cmbLayoutIntegracao, &platform::ui::DBLookupComboBox::closeUp, this,
            [this] { framework::runHandler([this] { cbxLayoutIntegracaoCloseUp(); }); });
    layout->addWidget(top.page());

    pgcLayoutIntegracao = new QTabWidget(TabSheet4);
    pgcLayoutIntegracao->setObjectName(QStringLiteral("pgcLayoutIntegracao"));
    layout->addWidget(pgcLayoutIntegracao, 1);
    // Each page is added as a tab and returned to its member. The handler later finds its tab
    // index through that member.
    auto service = [this](const char* name, const QString& title) {
        auto* page = new QWidget(pgcLayoutIntegracao);
        page->setObjectName(QString::fromLatin1(name));
        pgcLayoutIntegracao->addTab(page, title);
        return page;
    };

    tbsRavex = service("tbsRavex", QStringLiteral("Ravex 1.0"));
    {
        QWidget* content = PageBuilder::scrollingContent(tbsRavex);
        auto* ravex = new QVBoxLayout(content);
        PageForm form(builder, new QWidget(content));
        SpeedButton5 = folderButton("SpeedButton5", "CAMINHO_EXPORTACAO_XML");
        QWidget* path = folderField(form.addWithButton("CAMINHO_EXPORTACAO_XML", SpeedButton5), "edtCaminhoExportacao");
        // The filter's parent is the path field, so it lives exactly as long as that field.
        path->installEventFilter(new AnyKeyClicks(SpeedButton5, path));
        form.add("TEMPERATURA_MINIMA")->setObjectName(QStringLiteral("edtTempMinima"));
        form.add("TEMPERATURA_MAXIMA")->setObjectName(QStringLiteral("edtTempMaxima"));
        form.add("CODIGO_CANCELAMENTO")->setObjectName(QStringLiteral("edtCodigoCancelamento"));
        // This combo box is bound to TIPO_MONITORAMENTO and built by hand. It is therefore
        // registered with the builder itself.
        cmbDistribuicao = new platform::ui::DBLookupComboBox(form.page());
        cmbDistribuicao->setObjectName(QStringLiteral("cmbDistribuicao"));
        cmbDistribuicao->bind(host_.rowSource(), QStringLiteral("TIPO_MONITORAMENTO"));
        cmbDistribuicao->setListSource(new platform::data::DataSource(Q_TipoMonitoramento, this), QStringLiteral("CODIGO"),
                                       QStringLiteral("DESCRICAO"));
        cmbDistribuicao->setMaximumWidth(360);
        builder.addControl(QStringLiteral("TIPO_MONITORAMENTO"), cmbDistribuicao);
        form.layout()->addRow(captionLabel(QStringLiteral("Tipo Monitoramento"), "lblTipoMonitoramento", form.page()), cmbDistribuicao);
        // Closing this list also reruns the visibility handler, even though the handler does not
        // read TIPO_MONITORAMENTO.
        connect(cmbDistribuicao, &platform::ui::DBLookupComboBox::closeUp, this,
                [this] { framework::runHandler([this] { cbxLayoutIntegracaoCloseUp(); }); });
        ravex->addWidget(form.page());
        auto* box = new QGroupBox(QStringLiteral("Web Service"), content);
        box->setObjectName(QStringLiteral("gbWebServiceRavex"));
        auto* boxLayout = new QVBoxLayout(box);
        PageForm webService(builder, new QWidget(box));
        webService.add("WEB_SERVICE_USUARIO")->setObjectName(QStringLiteral("edtUsuario"));
        masked(webService.add("WEB_SERVICE_SENHA"), "edtSenha");
        webService.add("WEB_SERVICE_HOST")->setObjectName(QStringLiteral("edtHost"));
        webService.add("WEB_SERVICE_URL")->setObjectName(QStringLiteral("edtUrl"));
        boxLayout->addWidget(webService.page());
        ravex->addWidget(box);
        ravex->addStretch(1);
        alignCaptions(content);
    }

    // The builder is captured by reference, and it is alive for the whole call. The PageForm is
    // returned so a caller can add more rows, as the Trafegus page does. searchKey false blocks F3
    // on the code edit, which happens for Apisul only.
    auto apiPage = [&](QWidget* page, const char* column, const char* edit, const char* button, const char* text, bool searchKey) {
        auto* pageLayout = new QVBoxLayout(page);
        PageForm form(builder, new QWidget(page));
        auto* api = qobject_cast<platform::ui::CodeLookupField*>(form.add(column));
        api->setNames(QString::fromLatin1(edit), QString::fromLatin1(button), QString::fromLatin1(text));
        if (!searchKey) api->codeEdit()->installEventFilter(new WithoutSearchKey(api));
        pageLayout->addWidget(form.page());
        return form;
    };
    tbsPathFind = service("tbsPathFind", QStringLiteral("PathFind"));
    apiPage(tbsPathFind, "ID_API_CARGA_PATHFIND", "dbAPI_IntegracaoPathFind", "btAPI_IntegracaoPathFind", "txtAPI_IntegracaoPathFind", true);
    // apiPage gave the page a QVBoxLayout. The stretch keeps the form at the top.
    qobject_cast<QVBoxLayout*>(tbsPathFind->layout())->addStretch(1);
    tbsTrafegus = service("tbsTrafegus", QStringLiteral("Trafegus"));
    {
        PageForm form = apiPage(tbsTrafegus, "ID_API_CARGA_TRAFEGUS", "dbAPI_IntegracaoTrafegus", "btAPI_IntegracaoTrafegus",
                                "txtAPI_IntegracaoTrafegus", true);
        // The PGR code row goes under the Trafegus API on the same form, and key presses in it are
        // limited to digits and the allowed editing keys.
        QWidget* pgr = form.add("CODIGO_PGR_PADRAO");
        pgr->setObjectName(QStringLiteral("dbCodigoPGR_Padrao"));
        pgr->installEventFilter(new DigitsOnly(pgr));
        qobject_cast<QVBoxLayout*>(tbsTrafegus->layout())->addStretch(1);
        alignCaptions(tbsTrafegus);
    }
    tbsRavex2 = service("tbsRavex2", QStringLiteral("Ravex 2.0"));
    {
        // Ravex 2.0 does not use apiPage. Its field is the shared ID_API_RAVEX lookup from
        // ravexApiField, placed in a plain QFormLayout.
        auto* pageLayout = new QVBoxLayout(tbsRavex2);
        auto* form = new QFormLayout;
        dbApiIntegracaoRavex2 = ravexApiField(tbsRavex2, "dbApiIntegracaoRavex2", "btAPI_IntegracaoRavex2");
        form->addRow(captionLabel(u("API Integração"), "lblApiIntegracaoRavex2", tbsRavex2), dbApiIntegracaoRavex2);
        pageLayout->addLayout(form);
        pageLayout->addStretch(1);
    }
    tbsApisul = service("tbsApisul", QStringLiteral("Apisul"));
    apiPage(tbsApisul, "ID_API_APISUL", "dbApiIntegracaoApisul", "btAPI_IntegracaoApisul", "txtApiIntegracaoApisul", false);
    qobject_cast<QVBoxLayout*>(tbsApisul->layout())->addStretch(1);
    // Only the top form's captions are aligned here. The service pages aligned their own above.
    alignCaptions(top.page());
}

// ---- handlers ----

void TabIntegracao::cbxLayoutIntegracaoCloseUp()
{
    // Before the build the panel members are not there, and without an active row there are no
    // values to read, so nothing changes.
    if (!isBuilt() || !host_.row().isActive()) return;
    const platform::data::Field* plannerField = host_.row().findField(QStringLiteral("LAYOUT_EXPORTACAO_DADOS"));
    // A missing or null column counts as planner 0. That shows only the export panel and hides the
    // web service, toll, API, coordinates and crossdocking panels.
    const int planner = plannerField && !plannerField->isNull() ? plannerField->asInt() : 0;
    // The code is trimmed before the exact comparisons below. For example, "T " still selects
    // Trafegus.
    const QString service = host_.rowValue(QStringLiteral("LAYOUT_INTEGRACAO")).toString().trimmed();

    // One monitoring page, the service's; no service leaves the pages as they are.
    const struct {
        const char* code;
        QWidget* page;
    } pages[] = {{"R", tbsRavex}, {"P", tbsPathFind}, {"T", tbsTrafegus}, {"X", tbsRavex2}, {"A", tbsApisul}};
    // The tabs change only when the code matches one of the five. "T" shows only the Trafegus tab,
    // while an empty or unknown code leaves the tabs as the last call set them.
    bool known = false;
    for (const auto& p : pages) known = known || service == QLatin1String(p.code);
    if (known)
        for (const auto& p : pages) pgcLayoutIntegracao->setTabVisible(pgcLayoutIntegracao->indexOf(p.page), service == QLatin1String(p.code));

    // With Ravex 1.0 the orders come back from the plain route planner only.
    if (service == QLatin1String("R"))
        for (QWidget* w : pnlCaminhoImportacao->findChildren<QWidget*>()) w->setVisible(planner == 1);

    // Planner 1 shows only the paths, 2 adds the web service, 3 adds the toll and coordinates, 4
    // swaps the paths for the Ravex API, and 5 adds crossdocking.
    pnlWebservice->setVisible(planner == 2);
    pnlDespesaPedagio->setVisible(planner == 3);
    pnlApiRavex->setVisible(planner == 4);
    pnlExportacao->setVisible(planner != 4);
    // The import panel itself is always made visible. With service R and planner 2, its children
    // stay hidden, so it shows empty.
    pnlCaminhoImportacao->setVisible(true);
    pnlAtualizaCoordenadasCliente->setVisible(planner == 3);
    pnlRoteirizacaoCrossdocking->setVisible(planner == 5);
}

void TabIntegracao::chooseFolder(const char* column)
{
    // Outside editing, a click does nothing and no window opens.
    if (!editing()) return;
    const QString name = QString::fromLatin1(column);
    const QString current = host_.rowValue(name).toString().trimmed();
    // The dialog starts in the current path, or in the application's folder when the column is
    // blank.
    const QString chosen = platform::ui::selectFolder(current.isEmpty() ? QCoreApplication::applicationDirPath() : current, {}, window());
    // A null result leaves the row as it was; any other result is written to the clicked button's
    // column.
    if (!chosen.isNull()) setRowValue(host_.row(), name, chosen);
}

void TabIntegracao::edtDespesaPedagioExit()
{
    // The typed code is read from CODIGO_DESPESA_PEDAGIO. The description and id are then kept in
    // step with it.
    Query& row = host_.row();
    const QVariant code = row.fieldByName(QStringLiteral("CODIGO_DESPESA_PEDAGIO")).value();
    const auto clear = [&row] {
        setRowValue(row, QStringLiteral("DESCRICAO_DESPESA_PEDAGIO"), QVariant());
        setRowValue(row, QStringLiteral("ID_TIPO_DESPESA_PEDAGIO"), QVariant());
    };
    // A blank code clears the description and id quietly, with no warning.
    if (code.isNull() || code.toString().trimmed().isEmpty()) {
        clear();
        return;
    }
    const parameters::saverules::ExpenseType e = parameters::saverules::findExpenseType(host_.connection(), code);
    // The expense must exist and have type "C". For example, code "12" found with type "D" shows
    // the not-credit message, clears both fields and aborts.
    if (!e.found || e.tipo != QLatin1String("C")) {
        platform::ui::showWarning(e.found ? parameters::saverules::expenseNotCreditMessage()
                                          : parameters::saverules::expenseNotFoundMessage());
        clear();
        // The Abort exception stops this exit handler after the fields have been cleared.
        throw platform::data::Abort();
    }
    // On success, the description and the expense type's sequencial are stored. The sequencial
    // goes into ID_TIPO_DESPESA_PEDAGIO, the column the lookup field is bound to.
    setRowValue(row, QStringLiteral("DESCRICAO_DESPESA_PEDAGIO"), e.descricao);
    setRowValue(row, QStringLiteral("ID_TIPO_DESPESA_PEDAGIO"), e.sequencial);
}

void TabIntegracao::showRavexApiName()
{
    // Before the routing page is built there is no field to write into.
    if (!dbIdApiRav2) return;
    const QVariant id = host_.rowValue(QStringLiteral("ID_API_RAVEX"));
    QString name;
    // A blank id leaves the name empty, which clears both descriptions. Otherwise the id goes
    // through a double to a 64-bit integer before the lookup, so "15" is looked up as 15.
    if (!id.isNull() && !id.toString().trimmed().isEmpty())
        name = session::BuscaValor(QStringLiteral("KORVA_MAT.INTEGRACAO_API"), QStringLiteral("NOME"), QStringLiteral("ID_INTEGRACAO_API"),
                                   QVariant(qint64(id.toDouble())))
                   .toString();
    // Both fields show the same ID_API_RAVEX, so both get the same name.
    for (platform::ui::CodeLookupField* field : {dbIdApiRav2, dbApiIntegracaoRavex2}) field->descriptionEdit()->setText(name);
}

}  // namespace editor
