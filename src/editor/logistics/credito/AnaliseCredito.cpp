/*
 * Runs the credit-analysis part of the parameters editor, attached to an EditorTab and its
 * TabHost. It edits three lists through cached-update queries. Q_AnaliseCredito holds the
 * per-company users allowed to request or approve credit. Qr_Alcada_Limite_Credito holds approval
 * levels as value ranges, and Qr_Alcada_Limite_Credito_Usuario holds the users authorised on each
 * level. Every post is applied and committed at once by applyNow. The users query follows the
 * current level, because opening or scrolling the levels reopens it with that level's id. Checks
 * before post reject bad rows by showing a warning and throwing Abort. The levels group is shown
 * only while ALCADA_APROVAR_AVFINANCEIRA is "1", and btnCopiarRegras calls a stored procedure that
 * copies the settings to the group's branches.
 */
#include "editor/logistics/credito/AnaliseCredito.h"

#include "editor/common/EnablingRules.h"
#include "editor/common/LookupInstance.h"
#include "editor/shell/EditorTab.h"
#include "editor/shell/PageBuilder.h"
#include "editor/shell/TabHost.h"
#include "framework/C_Global_FormXE.h"
#include "framework/Controls.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dialect.h"
#include "platform/data/DisplayFormat.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {

using platform::data::DataSetState;
using platform::data::FieldType;
using platform::data::Query;
using platform::data::u;
using platform::ui::DBGrid;
using platform::ui::GridColumn;

namespace {

// The number format for level bounds, used by the grid columns and by the error messages.
const QString kLevelFormat = QStringLiteral("##,###,##0.00");
// The host row column that switches approval by levels on ("1") or off.
const QString kLevelsInUse = QStringLiteral("ALCADA_APROVAR_AVFINANCEIRA");
// The host row column that enables or disables every control of this page through the tab's rules.
const QString kActive = QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO");

// True only for an open query in Edit or Insert state. A null pointer or a closed query gives
// false, so callers can post without further checks.
bool editing(const Query* q)
{
    return q && q->isActive() && (q->state() == DataSetState::Edit || q->state() == DataSetState::Insert);
}

// Shows the message and then throws Abort. Called from a before-post handler, it stops the post
// and never returns to the caller.
[[noreturn]] void refuse(const QString& message)
{
    platform::ui::showWarning(message);
    throw platform::data::Abort();
}

// Asks a Yes/No question with a warning icon; only Yes returns true, and No or closing the box
// returns false.
bool askWarning(const QString& text)
{
    return platform::ui::messageBox({platform::ui::MessageKind::Warning, {}, text, platform::ui::MessageButtons::YesNo})
           == platform::ui::mrYes;
}

QString levelText(const QVariant& value)
{
    return platform::data::formatNumber(value.toDouble(), kLevelFormat);
}

// Makes one text-only tool button with a tooltip; an empty hint leaves no tooltip.
QToolButton* textButton(const QString& name, const QString& caption, const QString& hint, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumWidth(90);
    return b;
}

}  // namespace

// The operations a level user may hold, as stored code and caption ("A" Aprovação, "V" Visto). The
// static list is built once and shared as the OPERACAO lookup.
const QVector<QPair<QString, QString>>& AnaliseCredito::QR_TipoOperacao()
{
    static const QVector<QPair<QString, QString>> list = {{QStringLiteral("A"), u("Aprovação")}, {QStringLiteral("V"), QStringLiteral("Visto")}};
    return list;
}

// The tab is the QObject parent, so this object and the queries it owns are deleted with the tab.
// All three queries use the host's connection.
AnaliseCredito::AnaliseCredito(TabHost& host, EditorTab& tab) : QObject(&tab), host_(host), tab_(tab)
{
    platform::data::Connection* c = &host.connection();

    Q_AnaliseCredito = new Query(c, this);
    Q_AnaliseCredito->setObjectName(QStringLiteral("Q_AnaliseCredito"));
    Q_AnaliseCredito->setSql(QStringLiteral("SELECT *\n  FROM KORVA_VEN.PERMISSAO_ANALISE_CREDITO\n WHERE CODIGO_EMPRESA = :codigo_empresa\n ORDER BY USUARIO"));
    Q_AnaliseCredito->paramByName(QStringLiteral("codigo_empresa")).setDataType(FieldType::Float);
    Q_AnaliseCredito->setCachedUpdates(true);
    Q_AnaliseCredito->setUpdateTable(QStringLiteral("KORVA_VEN.PERMISSAO_ANALISE_CREDITO"));
    Q_AnaliseCredito->setKeyFields(QStringLiteral("ID_PERMISSAO_CREDITO"));
    // A new permission gets its key from the sequence and the host's company, and starts with both
    // Solicitar and Aprovar at 0.
    Q_AnaliseCredito->onNewRecord = [this](Query& q) {
        q.fieldByName(QStringLiteral("ID_PERMISSAO_CREDITO")).setValue(session::ProximaSequencia(QStringLiteral("KORVA_VEN.SQ_PERMISSAO_ANALISE_CREDITO")));
        q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(host_.company());
        q.fieldByName(QStringLiteral("SOLICITAR_CREDITO")).setValue(0);
        q.fieldByName(QStringLiteral("APROVAR_CREDITO")).setValue(0);
    };
    // Posting writes the row to the database at once, instead of waiting for a later save.
    Q_AnaliseCredito->onAfterPost = [](Query& q) { applyNow(q); };
    DS_AnaliseCredito = new platform::data::DataSource(Q_AnaliseCredito, this);
    DS_AnaliseCredito->setObjectName(QStringLiteral("DS_AnaliseCredito"));

    Qr_Alcada_Limite_Credito = new Query(c, this);
    Qr_Alcada_Limite_Credito->setObjectName(QStringLiteral("Qr_Alcada_Limite_Credito"));
    Qr_Alcada_Limite_Credito->setSql(QStringLiteral("SELECT *\n  FROM KORVA_VEN.ALCADA_LIMITE_CREDITO\n ORDER BY valor_inicial"));
    Qr_Alcada_Limite_Credito->setCachedUpdates(true);
    Qr_Alcada_Limite_Credito->setUpdateTable(QStringLiteral("KORVA_VEN.ALCADA_LIMITE_CREDITO"));
    Qr_Alcada_Limite_Credito->setKeyFields(QStringLiteral("ID_ALCADA_LIMITE_CREDITO"));
    // The checks before post give their own messages for empty bounds.
    Qr_Alcada_Limite_Credito->setCheckRequired(false);
    // This first handler only sets the display format. It is replaced a few lines down by a
    // handler that still calls it.
    Qr_Alcada_Limite_Credito->onAfterOpen = [](Query& q) {
        for (const char* f : {"VALOR_INICIAL", "VALOR_FINAL"}) q.fieldByName(QString::fromLatin1(f)).setDisplayFormat(kLevelFormat);
    };
    // New levels get only a key here; the user must type both bounds, which the before-post check
    // requires.
    Qr_Alcada_Limite_Credito->onNewRecord = [](Query& q) {
        q.fieldByName(QStringLiteral("ID_ALCADA_LIMITE_CREDITO")).setValue(session::ProximaSequencia(QStringLiteral("KORVA_VEN.SQ_ALCADA_LIMITE_CREDITO")));
    };
    // The before-post check can throw Abort, which cancels the post and skips applyNow.
    Qr_Alcada_Limite_Credito->onBeforePost = [this](Query& q) { Qr_Alcada_Limite_CreditoBeforePost(q); };
    Qr_Alcada_Limite_Credito->onAfterPost = [](Query& q) { applyNow(q); };
    // Every move to another level reloads that level's users, so the right-hand grid always
    // matches the selected level.
    Qr_Alcada_Limite_Credito->onAfterScroll = [this](Query&) { reopenLevelUsers(); };
    // The earlier onAfterOpen is captured by value and called first. Assigning without capturing
    // it would lose the display format, and the users query would not load on open.
    Qr_Alcada_Limite_Credito->onAfterOpen = [on = Qr_Alcada_Limite_Credito->onAfterOpen, this](Query& q) {
        on(q);
        reopenLevelUsers();
    };
    DS_Alcada_Limite_Credito = new platform::data::DataSource(Qr_Alcada_Limite_Credito, this);
    DS_Alcada_Limite_Credito->setObjectName(QStringLiteral("DS_Alcada_Limite_Credito"));

    Qr_Alcada_Limite_Credito_Usuario = new Query(c, this);
    Qr_Alcada_Limite_Credito_Usuario->setObjectName(QStringLiteral("Qr_Alcada_Limite_Credito_Usuario"));
    Qr_Alcada_Limite_Credito_Usuario->setSql(QStringLiteral("SELECT *\n  FROM korva_ven.alcada_limite_credito_usuario\n"
                                                            " WHERE id_alcada_limite_credito = :id_alcada_limite_credito\n ORDER BY usuario"));
    Qr_Alcada_Limite_Credito_Usuario->paramByName(QStringLiteral("id_alcada_limite_credito")).setDataType(FieldType::Float);
    Qr_Alcada_Limite_Credito_Usuario->setCachedUpdates(true);
    Qr_Alcada_Limite_Credito_Usuario->setUpdateTable(QStringLiteral("KORVA_VEN.ALCADA_LIMITE_CREDITO_USUARIO"));
    Qr_Alcada_Limite_Credito_Usuario->setKeyFields(QStringLiteral("ID_ALCADA_LIMITE_CREDITO_USUAR"));
    Qr_Alcada_Limite_Credito_Usuario->setCheckRequired(false);
    // A new authorised user takes the id of the currently selected level and defaults to operation
    // "A" (Aprovação).
    Qr_Alcada_Limite_Credito_Usuario->onNewRecord = [this](Query& q) {
        q.fieldByName(QStringLiteral("ID_ALCADA_LIMITE_CREDITO_USUAR"))
            .setValue(session::ProximaSequencia(QStringLiteral("KORVA_VEN.SQ_ALCADA_LIMITE_CREDITO_USUAR")));
        q.fieldByName(QStringLiteral("ID_ALCADA_LIMITE_CREDITO")).setValue(Qr_Alcada_Limite_Credito->fieldByName(QStringLiteral("ID_ALCADA_LIMITE_CREDITO")).value());
        q.fieldByName(QStringLiteral("OPERACAO")).setValue(QStringLiteral("A"));
    };
    Qr_Alcada_Limite_Credito_Usuario->onBeforePost = [this](Query& q) { Qr_Alcada_Limite_Credito_UsuarioBeforePost(q); };
    Qr_Alcada_Limite_Credito_Usuario->onAfterPost = [](Query& q) { applyNow(q); };
    DS_Alcada_Limite_Credito_Usuario = new platform::data::DataSource(Qr_Alcada_Limite_Credito_Usuario, this);
    DS_Alcada_Limite_Credito_Usuario->setObjectName(QStringLiteral("DS_Alcada_Limite_Credito_Usuario"));
}

// Writes the query's cached changes and then commits them. The after-post hooks and the delete
// handlers use it so each change reaches the database immediately.
void AnaliseCredito::applyNow(Query& q)
{
    q.applyUpdates();
    q.commitUpdates();
}

// ---- the page ----

void AnaliseCredito::buildPage(PageBuilder& builder, QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    // Receives the label that createControl reports; it is not used because the controls are laid
    // out without separate labels.
    QLabel* none = nullptr;

    auto* top = new QHBoxLayout;
    // The master switch that kActive's rule, added at the end, ties to every other control here.
    top->addWidget(builder.createControl(kActive, page, none));
    top->addStretch(1);
    btnCopiarRegras = textButton(QStringLiteral("btnCopiarRegras"), QStringLiteral("Copiar Regras"),
                                 u("Copia as configurações de Análise de Crédito para todas as Empresas do Grupo Matriz/Filial"), page);
    top->addWidget(btnCopiarRegras);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    auto* radios = new QVBoxLayout;
    // The three level and unblock settings, made from the catalogue and stacked vertically on the
    // left.
    for (const char* column : {"ALCADA_APROVAR_AVFINANCEIRA", "APROVAR_DESBLOQ_INADIMPLENTE", "APROVAR_DESBLOQUEIO_INATIVOS"})
        radios->addWidget(builder.createControl(QString::fromLatin1(column), page, none));
    radios->addStretch(1);
    middle->addLayout(radios, 1);

    GroupBoxLimitesCredito = new QGroupBox(u("Limites de Crédito"), page);
    GroupBoxLimitesCredito->setObjectName(QStringLiteral("GroupBoxLimitesCredito"));
    auto* limits = new QVBoxLayout(GroupBoxLimitesCredito);
    auto* limitButtons = new QHBoxLayout;
    btnAdicionaLimite = textButton(QStringLiteral("btnAdicionaLimite"), QStringLiteral("Adiciona"), {}, GroupBoxLimitesCredito);
    btnExcluiLimite = textButton(QStringLiteral("btnExcluiLimite"), QStringLiteral("Exclui"), {}, GroupBoxLimitesCredito);
    limitButtons->addWidget(btnAdicionaLimite);
    limitButtons->addWidget(btnExcluiLimite);
    limitButtons->addStretch(1);
    limits->addLayout(limitButtons);
    cxGridAnaliseCredito = new DBGrid(GroupBoxLimitesCredito);
    cxGridAnaliseCredito->setObjectName(QStringLiteral("cxGridAnaliseCredito"));
    cxGridAnaliseCredito->setDataSource(DS_AnaliseCredito);
    // The user column is read-only because users are only added through the search started by
    // Adiciona.
    GridColumn user(QStringLiteral("USUARIO"), u("Usuário"), 200);
    user.readOnly = true;
    GridColumn request(QStringLiteral("SOLICITAR_CREDITO"), QStringLiteral("Solicitar"), 110);
    // The two check columns store "1" when ticked; the new-record handler starts both at 0.
    request.checkedValue = QStringLiteral("1");
    GridColumn approve(QStringLiteral("APROVAR_CREDITO"), QStringLiteral("Aprovar"), 110);
    approve.checkedValue = QStringLiteral("1");
    cxGridAnaliseCredito->setColumns({user, request, approve});
    // A blank band over the user column and a "Limite Crédito" band spanning the Solicitar and
    // Aprovar columns.
    cxGridAnaliseCredito->setBands({{QString(), 0, 1}, {u("Limite Crédito"), 1, 2}});
    limits->addWidget(cxGridAnaliseCredito, 1);
    middle->addWidget(GroupBoxLimitesCredito, 1);
    layout->addLayout(middle, 1);

    GroupBoxAlcadas = new QGroupBox(u("Alçadas Para Aprovação"), page);
    GroupBoxAlcadas->setObjectName(QStringLiteral("GroupBoxAlcadas"));
    auto* levels = new QHBoxLayout(GroupBoxAlcadas);
    cxGridAlcada = new DBGrid(GroupBoxAlcadas);
    cxGridAlcada->setObjectName(QStringLiteral("cxGridAlcada"));
    cxGridAlcada->setDataSource(DS_Alcada_Limite_Credito);
    GridColumn id(QStringLiteral("ID_ALCADA_LIMITE_CREDITO"), QStringLiteral("ID"), 60);
    id.readOnly = true;
    cxGridAlcada->setColumns({id, GridColumn(QStringLiteral("VALOR_INICIAL"), QStringLiteral("Valor Inicial"), 120),
                              GridColumn(QStringLiteral("VALOR_FINAL"), QStringLiteral("Valor Final"), 120)});
    cxGridAlcada->setBands({{u("Alçada"), 0, 3}});
    levels->addWidget(cxGridAlcada, 1);
    cxGridAlcadaUsuario = new DBGrid(GroupBoxAlcadas);
    cxGridAlcadaUsuario->setObjectName(QStringLiteral("cxGridAlcadaUsuario"));
    cxGridAlcadaUsuario->setDataSource(DS_Alcada_Limite_Credito_Usuario);
    GridColumn levelUser(QStringLiteral("USUARIO"), u("Usuário"), 180);
    // Typed names are upper-cased, and the cell's search button opens the same user search as the
    // menu.
    levelUser.upperCase = true;
    levelUser.searchButton = true;
    GridColumn operation(QStringLiteral("OPERACAO"), u("Operação"), 120);
    // The operation cell offers the two QR_TipoOperacao entries as a drop-down.
    operation.lookupItems = QR_TipoOperacao();
    cxGridAlcadaUsuario->setColumns({levelUser, operation});
    cxGridAlcadaUsuario->setBands({{u("Usuários Autorizados"), 0, 2}});
    levels->addWidget(cxGridAlcadaUsuario, 1);
    layout->addWidget(GroupBoxAlcadas, 1);

    // The pop-up menus of the two level grids.
    PopupMenuAlcada = new framework::PopupMenu(QStringLiteral("PopupMenuAlcada"), cxGridAlcada);
    QObject::connect(PopupMenuAlcada->addItem(QStringLiteral("AdicionaAlcada"), QStringLiteral("Ad&iciona"), QKeySequence(Qt::Key_Insert)),
                     &QAction::triggered, this, [this] { framework::runHandler([this] { AdicionaAlcadaClick(); }); });
    QObject::connect(PopupMenuAlcada->addItem(QStringLiteral("ModificaAlcada"), QStringLiteral("Modi&fica"), QKeySequence(Qt::Key_Return)),
                     &QAction::triggered, this, [this] { framework::runHandler([this] { ModificaAlcadaClick(); }); });
    QObject::connect(PopupMenuAlcada->addItem(QStringLiteral("ExcluiAlcada"), QStringLiteral("Excl&ui"), QKeySequence(Qt::CTRL | Qt::Key_Delete)),
                     &QAction::triggered, this, [this] { framework::runHandler([this] { ExcluiAlcadaClick(); }); });
    PopupMenuAlcada->attachTo(cxGridAlcada, Qt::WidgetWithChildrenShortcut);
    PopupMenuAlcadaUsuario = new framework::PopupMenu(QStringLiteral("PopupMenuAlcadaUsuario"), cxGridAlcadaUsuario);
    QObject::connect(PopupMenuAlcadaUsuario->addItem(QStringLiteral("AdicionaUsuario"), QStringLiteral("Ad&iciona"), QKeySequence(Qt::Key_Insert)),
                     &QAction::triggered, this, [this] { framework::runHandler([this] { AdicionaUsuarioClick(); }); });
    // A Modifica item is added to the users menu but hidden, and nothing is connected to it.
    PopupMenuAlcadaUsuario->addItem(QStringLiteral("ModificaUsuario"), QStringLiteral("Modi&fica"))->setVisible(false);
    QObject::connect(PopupMenuAlcadaUsuario->addItem(QStringLiteral("ExcluiUsuario"), QStringLiteral("Excl&ui"), QKeySequence(Qt::CTRL | Qt::Key_Delete)),
                     &QAction::triggered, this, [this] { framework::runHandler([this] { ExcluiUsuarioClick(); }); });
    PopupMenuAlcadaUsuario->attachTo(cxGridAlcadaUsuario, Qt::WidgetWithChildrenShortcut);

    const auto onClick = [this](QToolButton* b, void (AnaliseCredito::*handler)()) {
        QObject::connect(b, &QToolButton::clicked, this, [this, handler] { framework::runHandler([this, handler] { (this->*handler)(); }); });
    };
    onClick(btnCopiarRegras, &AnaliseCredito::btnCopiarRegrasClick);
    onClick(btnAdicionaLimite, &AnaliseCredito::btnAdicionaLimiteClick);
    onClick(btnExcluiLimite, &AnaliseCredito::btnExcluiLimiteClick);
    // The search button in a user cell runs UsuarioButtonClick, which opens the user search for
    // the current level.
    QObject::connect(cxGridAlcadaUsuario, &DBGrid::cellButtonClicked, this, [this](int) { framework::runHandler([this] { UsuarioButtonClick(); }); });
    // A typed user is checked and posted as the cell is left; a chosen operation at once.
    QObject::connect(cxGridAlcadaUsuario, &DBGrid::cellEdited, this, [this](int column) {
        // Only an edit of the USUARIO column posts here; the operation column is posted by
        // dropDownClosed below.
        if (cxGridAlcadaUsuario->fieldNameOf(column) != QLatin1String("USUARIO")) return;
        framework::runHandler([this] {
            if (editing(Qr_Alcada_Limite_Credito_Usuario)) Qr_Alcada_Limite_Credito_Usuario->post();
        });
    });
    QObject::connect(cxGridAlcadaUsuario, &DBGrid::dropDownClosed, this, [this](int) {
        framework::runHandler([this] {
            if (editing(Qr_Alcada_Limite_Credito_Usuario)) Qr_Alcada_Limite_Credito_Usuario->post();
        });
    });

    // kActive governs these controls by object name, btnCopiarRegras included, so turning the
    // analysis off disables the whole page.
    tab_.rules().add({kActive,
                      {QStringLiteral("btnAdicionaLimite"), QStringLiteral("btnExcluiLimite"), QStringLiteral("cxGridAnaliseCredito"),
                       QStringLiteral("ALCADA_APROVAR_AVFINANCEIRA"), QStringLiteral("APROVAR_DESBLOQ_INADIMPLENTE"),
                       QStringLiteral("APROVAR_DESBLOQUEIO_INATIVOS"), QStringLiteral("cxGridAlcada"), QStringLiteral("cxGridAlcadaUsuario"),
                       QStringLiteral("btnCopiarRegras")}});
    // A Show rule with no controls of its own; its changed callback hides or shows the levels
    // group whenever kLevelsInUse changes.
    EnablingRule levelsRule{kLevelsInUse, {}, RuleEffect::Show};
    levelsRule.changed = [this](Query&, bool) { applyLevelsRule(); };
    tab_.rules().add(levelsRule);
}

void AnaliseCredito::pageShown()
{
    // The rules run when the page is shown, so its controls match the host's current row.
    tab_.rules().apply(kActive);
    applyLevelsRule();
}

void AnaliseCredito::applyLevelsRule()
{
    // Before buildPage has run there are no widgets, and nothing is done.
    if (!GroupBoxAlcadas) return;
    // Only "1" after trimming turns levels on; "0", null or any other text hides the levels group.
    const bool inUse = host_.rowValue(kLevelsInUse).toString().trimmed() == QLatin1String("1");
    GroupBoxAlcadas->setVisible(inUse);
    // While levels are in use, approval goes through the levels, so the Aprovar column is hidden;
    // it comes back when levels are off.
    cxGridAnaliseCredito->setColumnVisible(cxGridAnaliseCredito->columnOfField(QStringLiteral("APROVAR_CREDITO")), !inUse);
    // The queries are always closed first, so turning levels on reads them fresh and turning them
    // off leaves both closed.
    closeLevels();
    if (inUse) openLevels();
}

void AnaliseCredito::openLevels()
{
    Qr_Alcada_Limite_Credito->open();
}

void AnaliseCredito::closeLevels()
{
    // Closed child first, since the users query is bound to the current level.
    Qr_Alcada_Limite_Credito_Usuario->close();
    Qr_Alcada_Limite_Credito->close();
}

void AnaliseCredito::reopenLevelUsers()
{
    Qr_Alcada_Limite_Credito_Usuario->close();
    // A level still being inserted has no stored rows, so its users are left closed until it is
    // posted.
    if (!Qr_Alcada_Limite_Credito->isActive() || Qr_Alcada_Limite_Credito->state() == DataSetState::Insert) return;
    // An empty level list binds a null id, which opens the users query with no rows.
    Qr_Alcada_Limite_Credito_Usuario->paramByName(QStringLiteral("id_alcada_limite_credito"))
        .setValue(Qr_Alcada_Limite_Credito->isEmpty() ? QVariant() : Qr_Alcada_Limite_Credito->fieldByName(QStringLiteral("ID_ALCADA_LIMITE_CREDITO")).value());
    Qr_Alcada_Limite_Credito_Usuario->open();
}

// ---- the show, save and close sequences ----

void AnaliseCredito::reopen()
{
    // Rebinding after close makes open() read the host's current company.
    Q_AnaliseCredito->close();
    Q_AnaliseCredito->paramByName(QStringLiteral("codigo_empresa")).setValue(host_.company());
    Q_AnaliseCredito->open();
}

void AnaliseCredito::postPending()
{
    // Only queries in Edit or Insert are posted; each one's after-post hook then applies and
    // commits it.
    for (Query* q : {Q_AnaliseCredito, Qr_Alcada_Limite_Credito, Qr_Alcada_Limite_Credito_Usuario})
        if (editing(q)) q->post();  // applied by its after post
}

void AnaliseCredito::closing()
{
    // A pending permission is posted before the query closes so it is not lost; the two level
    // queries are then closed without posting.
    if (editing(Q_AnaliseCredito)) Q_AnaliseCredito->post();
    Q_AnaliseCredito->close();
    closeLevels();
}

// Called at the end of the level checks. It saves the host row and returns to edit only while the
// host is editing, not while it is inserting.
void AnaliseCredito::saveRowWhenEditing()
{
    if (host_.isEdit()) host_.saveRowAndEdit();
}

// ---- credit-limit users ----

void AnaliseCredito::btnAdicionaLimiteClick()
{
    // Lists database users who are also employees and have no permission for this company yet.
    // {EMPRESA} is filled in by withCompany.
    const QString sql = QStringLiteral("SELECT U.USERNAME \"Usuário\"\n"
                                       "  FROM ALL_USERS U\n"
                                       " WHERE EXISTS (SELECT 1 FROM KORVA_RH.FUNCIONARIO F WHERE F.USERNAME = U.USERNAME)\n"
                                       "   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.PERMISSAO_ANALISE_CREDITO P\n"
                                       "                    WHERE P.USUARIO = U.USERNAME AND P.CODIGO_EMPRESA = {EMPRESA})\n"
                                       " ORDER BY U.USERNAME");
    // A null result means nothing was chosen in the search.
    const QVariant user = openWordSearch(withCompany(sql, host_.company()), 1, 1, 1);
    // The list is opened if needed, so the duplicate check below searches the current company's
    // rows.
    if (!Q_AnaliseCredito->isActive()) reopen();
    // A user already in the list is refused before anything is appended.
    if (!user.isNull() && Q_AnaliseCredito->locate({QStringLiteral("USUARIO")}, {user})) {
        platform::ui::showWarning(u("Usuário Já Selecionado, Selecione Outro!"));
        return;
    }
    // A cancelled search or an empty user adds nothing.
    if (user.isNull() || user.toString().isEmpty()) return;
    try {
        Q_AnaliseCredito->append();
        Q_AnaliseCredito->fieldByName(QStringLiteral("USUARIO")).setValue(user);
        Q_AnaliseCredito->post();
    } catch (...) {
        // If append or post fails, the half-made row is dropped before the error goes on, so the
        // grid is not left in Insert state.
        if (Q_AnaliseCredito->state() == DataSetState::Insert) Q_AnaliseCredito->cancel();
        throw;
    }
}

void AnaliseCredito::btnExcluiLimiteClick()
{
    if (!Q_AnaliseCredito->isActive() || Q_AnaliseCredito->isEmpty()) return;
    // Only Yes deletes; any other answer keeps the row.
    if (platform::ui::askYesNo(QStringLiteral("Deseja excluir registro?")) != platform::ui::mrYes) return;
    try {
        Q_AnaliseCredito->remove();
        applyNow(*Q_AnaliseCredito);
    } catch (...) {
        // Dropping the cached changes brings the row back when the delete could not be written.
        Q_AnaliseCredito->cancelUpdates();
        throw;
    }
}

// ---- levels ----

void AnaliseCredito::Qr_Alcada_Limite_CreditoBeforePost(Query& q)
{
    // The checks run in order: initial value set, final value set, initial not above final, then
    // no overlap with stored levels.
    const QVariant id = q.fieldByName(QStringLiteral("ID_ALCADA_LIMITE_CREDITO")).value();
    const QVariant lower = q.fieldByName(QStringLiteral("VALOR_INICIAL")).value();
    const QVariant upper = q.fieldByName(QStringLiteral("VALOR_FINAL")).value();
    if (lower.isNull()) refuse(u("Atenção! É obrigatório informar o Valor Inicial da Alçada."));
    if (upper.isNull()) refuse(u("Atenção! É obrigatório informar o Valor Final da Alçada."));
    // Equal bounds pass. For example, initial 1000 with final 500 is refused, showing "[ 500,00 ]"
    // and "[ 1.000,00 ]" in the locale's formatting.
    if (lower.toDouble() > upper.toDouble())
        refuse(u("Atenção! O Valor Final [ ") + levelText(upper) + u(" ] não pode ser Menor que Valor Inicial [ ") + levelText(lower)
               + QStringLiteral(" ]."));
    // Counts other stored levels that overlap the new range at either end or lie inside it; the
    // level's own id is excluded so editing it does not match itself. BETWEEN includes both ends,
    // so with 0–1000 stored, a new 1000–5000 is refused because 1000 lies in 0–1000.
    const QVariant overlapping = host_.connection().scalar(
        QStringLiteral("SELECT COUNT(*)\n"
                       "  FROM KORVA_VEN.ALCADA_LIMITE_CREDITO A\n"
                       " WHERE A.ID_ALCADA_LIMITE_CREDITO <> :ID\n"
                       "   AND ((:INICIAL1 BETWEEN A.VALOR_INICIAL AND A.VALOR_FINAL)\n"
                       "     OR (:FINAL1 BETWEEN A.VALOR_INICIAL AND A.VALOR_FINAL)\n"
                       "     OR (A.VALOR_INICIAL BETWEEN :INICIAL2 AND :FINAL2)\n"
                       "     OR (A.VALOR_FINAL BETWEEN :INICIAL3 AND :FINAL3))"),
        {{QStringLiteral("ID"), id.toDouble()},
         {QStringLiteral("INICIAL1"), lower.toDouble()},
         {QStringLiteral("FINAL1"), upper.toDouble()},
         {QStringLiteral("INICIAL2"), lower.toDouble()},
         {QStringLiteral("FINAL2"), upper.toDouble()},
         {QStringLiteral("INICIAL3"), lower.toDouble()},
         {QStringLiteral("FINAL3"), upper.toDouble()}});
    if (overlapping.toInt() > 0) refuse(u("Atenção! Já existe faixa de valor cadastrada para o intervalo informado.!"));
    // Only after every check passes is the host row saved, if it is being edited.
    saveRowWhenEditing();
}

void AnaliseCredito::AdicionaAlcadaClick()
{
    // With levels turned off the query is closed, and nothing is added.
    if (!Qr_Alcada_Limite_Credito->isActive()) return;
    Qr_Alcada_Limite_Credito->insert();
    if (cxGridAlcada) {
        cxGridAlcada->setFocus();
        // Focus moves to the new row's initial value, the first field the user must fill in.
        cxGridAlcada->setSelectedColumn(cxGridAlcada->columnOfField(QStringLiteral("VALOR_INICIAL")));
    }
}

void AnaliseCredito::ModificaAlcadaClick()
{
    if (!Qr_Alcada_Limite_Credito->isActive() || Qr_Alcada_Limite_Credito->isEmpty()) return;
    // Puts the current level in edit; its post runs the same checks as an insert.
    Qr_Alcada_Limite_Credito->edit();
}

void AnaliseCredito::ExcluiAlcadaClick()
{
    Query& q = *Qr_Alcada_Limite_Credito;
    if (!q.isActive() || q.isEmpty()) return;
    // A level not yet posted is simply discarded; no database check or question is needed.
    if (q.state() == DataSetState::Insert) {
        q.cancel();
        return;
    }
    // The count is read from the database, so only stored users of this level block the delete.
    const QVariant users = host_.connection().scalar(
        QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.ALCADA_LIMITE_CREDITO_USUARIO WHERE ID_ALCADA_LIMITE_CREDITO = :ID"),
        {{QStringLiteral("ID"), q.fieldByName(QStringLiteral("ID_ALCADA_LIMITE_CREDITO")).asFloat()}});
    if (users.toInt() > 0) {
        platform::ui::showWarning(u("Existe Usuários Autorizados Cadastrado para essa faixa."));
        return;
    }
    if (!askWarning(QStringLiteral("Deseja excluir registro?"))) return;
    try {
        q.remove();
        applyNow(q);
    } catch (...) {
        q.cancelUpdates();
        throw;
    }
    // Reopening refreshes the list, and its after-open handler reloads the users of whichever
    // level is now current.
    q.close();
    q.open();
}

// ---- authorised users of a level ----

void AnaliseCredito::Qr_Alcada_Limite_Credito_UsuarioBeforePost(Query& q)
{
    const QString user = q.fieldByName(QStringLiteral("USUARIO")).asString().trimmed();
    // A blank user or operation is refused before any query is run.
    if (user.isEmpty()) refuse(u("Atenção! É obrigatório informar o Usuário."));
    if (q.fieldByName(QStringLiteral("OPERACAO")).asString().trimmed().isEmpty()) refuse(u("Atenção! É obrigatório informar a Operação."));
    // The user must exist both as a database user and as an employee; case does not matter.
    const QVariant known = host_.connection().scalar(QStringLiteral("SELECT COUNT(*)\n"
                                                                    "  FROM ALL_USERS U\n"
                                                                    "  JOIN KORVA_RH.FUNCIONARIO F ON F.USERNAME = U.USERNAME\n"
                                                                    " WHERE UPPER(U.USERNAME) = UPPER(:USUARIO)"),
                                                     {{QStringLiteral("USUARIO"), user}});
    if (known.toInt() == 0) refuse(u("Usuário não cadastrado!"));
    const QVariant level = q.fieldByName(QStringLiteral("ID_ALCADA_LIMITE_CREDITO")).value();
    // The same user may not appear twice on one level; its own row is left out by its id, so
    // re-posting it passes.
    const QVariant twice = host_.connection().scalar(QStringLiteral("SELECT COUNT(*)\n"
                                                                    "  FROM KORVA_VEN.ALCADA_LIMITE_CREDITO_USUARIO A\n"
                                                                    " WHERE A.ID_ALCADA_LIMITE_CREDITO = :NIVEL\n"
                                                                    "   AND A.ID_ALCADA_LIMITE_CREDITO_USUAR <> :ID\n"
                                                                    "   AND UPPER(A.USUARIO) = UPPER(:USUARIO)"),
                                                     {{QStringLiteral("NIVEL"), level.toDouble()},
                                                      {QStringLiteral("ID"), q.fieldByName(QStringLiteral("ID_ALCADA_LIMITE_CREDITO_USUAR")).asFloat()},
                                                      {QStringLiteral("USUARIO"), user}});
    if (twice.toInt() > 0)
        refuse(u("Usuário ") + user + QStringLiteral(" já cadastrado para a faixa ")
               + levelText(Qr_Alcada_Limite_Credito->fieldByName(QStringLiteral("VALOR_INICIAL")).value()) + QStringLiteral(" a ")
               + levelText(Qr_Alcada_Limite_Credito->fieldByName(QStringLiteral("VALOR_FINAL")).value()) + QStringLiteral("!"));
    saveRowWhenEditing();
}

void AnaliseCredito::AdicionaUsuarioClick()
{
    // Adding through the menu warns when there is no level, while the cell button in
    // UsuarioButtonClick just returns.
    if (!Qr_Alcada_Limite_Credito->isActive() || Qr_Alcada_Limite_Credito->isEmpty()) {
        platform::ui::showWarning(u("Atenção! Não existe faixa de Alçada Cadastrado."));
        return;
    }
    addLevelUser();
}

void AnaliseCredito::UsuarioButtonClick()
{
    if (!Qr_Alcada_Limite_Credito->isActive() || Qr_Alcada_Limite_Credito->isEmpty()) return;
    addLevelUser();
}

void AnaliseCredito::addLevelUser()
{
    // A level still being typed is posted first: its users need its key stored.
    if (editing(Qr_Alcada_Limite_Credito)) Qr_Alcada_Limite_Credito->post();
    if (!Qr_Alcada_Limite_Credito_Usuario->isActive()) reopenLevelUsers();
    Query& users = *Qr_Alcada_Limite_Credito_Usuario;
    // Records whether this call appended the row, so only a row it started is cancelled when the
    // search is abandoned.
    const bool started = !editing(&users);
    if (started) users.append();
    // %1 is the level id written with no decimals (12.0 becomes "12"); users already on that level
    // are left out.
    const QString sql = QStringLiteral("SELECT U.USERNAME \"Usuário\", F.NOME \"Nome\"\n"
                                       "  FROM ALL_USERS U\n"
                                       "  JOIN KORVA_RH.FUNCIONARIO F ON F.USERNAME = U.USERNAME\n"
                                       " WHERE NOT EXISTS (SELECT 1 FROM KORVA_VEN.ALCADA_LIMITE_CREDITO_USUARIO A\n"
                                       "                    WHERE A.ID_ALCADA_LIMITE_CREDITO = %1\n"
                                       "                      AND UPPER(A.USUARIO) = UPPER(U.USERNAME))\n"
                                       " ORDER BY U.USERNAME")
                            .arg(QString::number(users.fieldByName(QStringLiteral("ID_ALCADA_LIMITE_CREDITO")).asFloat(), 'f', 0));
    const QVariant user = openWordSearch(sql, 1, 1, 1);
    // With nothing chosen, an appended row is cancelled, but a row the user was already editing is
    // left as it is.
    if (user.isNull()) {
        if (started && users.state() == DataSetState::Insert) users.cancel();
        return;
    }
    users.fieldByName(QStringLiteral("USUARIO")).setValue(user);
    // The post runs Qr_Alcada_Limite_Credito_UsuarioBeforePost and then applyNow.
    users.post();
}

void AnaliseCredito::ExcluiUsuarioClick()
{
    Query& q = *Qr_Alcada_Limite_Credito_Usuario;
    if (!q.isActive() || q.isEmpty()) return;
    if (!askWarning(QStringLiteral("Deseja excluir registro?"))) return;
    try {
        q.remove();
        applyNow(q);
    } catch (...) {
        q.cancelUpdates();
        throw;
    }
    // Reloads the current level's users so the grid shows the deletion.
    reopenLevelUsers();
}

// ---- copy to the branches ----

void AnaliseCredito::btnCopiarRegrasClick()
{
    // A list counts as empty when it is closed or has no rows.
    const auto emptyList = [](Query* q) { return !q->isActive() || q->isEmpty(); };
    // Copying is refused only when all three lists are empty.
    if (emptyList(Q_AnaliseCredito) && emptyList(Qr_Alcada_Limite_Credito) && emptyList(Qr_Alcada_Limite_Credito_Usuario)) {
        platform::ui::showWarning(u("Não existe parametrização para ser copiada."));
        return;
    }
    // The host row is saved first, so the stored parameters match the values sent to the
    // procedure.
    if (host_.isInsert() || host_.isEdit()) host_.saveRowAndEdit();
    for (Query* q : {Q_AnaliseCredito, Qr_Alcada_Limite_Credito, Qr_Alcada_Limite_Credito_Usuario})
        if (editing(q)) {
            // Each pending edit is posted, which applies it through the after-post hook, and the
            // query is then put back into edit.
            q->post();
            q->edit();
        }
    if (platform::ui::askYesNo(u("Deseja copiar essas regras para todas as filiais relacionadas a essa empresa?")) != platform::ui::mrYes) return;
    platform::data::Connection& c = host_.connection();
    try {
        const QStringList names = {QStringLiteral("P_CODIGO_EMPRESA"), QStringLiteral("P_ALCADA_APROVAR_AVFINANCEIRA"),
                                   QStringLiteral("P_APROVAR_DESBLOQUEIO_INATIVOS"), QStringLiteral("P_APROVAR_DESBLOQ_INADIMPLENTE")};
        // The dialect builds the call with the four named parameters: the company and three row
        // flags, each sent as an integer.
        c.exec(c.dialect().callProcedure(QStringLiteral("KORVA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO"), names),
               {{names[0], host_.company().toInt()},
                {names[1], host_.rowValue(kLevelsInUse).toInt()},
                {names[2], host_.rowValue(QStringLiteral("APROVAR_DESBLOQUEIO_INATIVOS")).toInt()},
                {names[3], host_.rowValue(QStringLiteral("APROVAR_DESBLOQ_INADIMPLENTE")).toInt()}});
    } catch (const platform::data::DatabaseError& e) {
        // A database error is shown with its message and nothing more is done; any other exception
        // goes on to the caller.
        platform::ui::showError(QStringLiteral("Erro ao realizar a copia.\r") + e.message());
        return;
    }
    platform::ui::showInformation(QStringLiteral("Copia realizada com sucesso"));
}

}  // namespace editor
