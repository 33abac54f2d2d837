/*
 * Builds the list window's tool strip, pop-up menu and two queries, and keeps the record commands
 * enabled to match the state of MainTable. The constructor creates the buttons and menu items and
 * routes each click or menu trigger through runHandler, so a handler's exception is shown to the
 * user (or dropped, for an abort) instead of leaving the slot. MainTable's after-open, after-post
 * and after-delete events all lead to AtualizaBotoes. Concrete lists override the empty click
 * handlers; only Sair does its own work here. qryEmpresa only receives its statement here and is
 * not opened.
 */
#include "framework/C_EntryGridXE.h"

#include "framework/FilterPanel.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"

namespace framework {

using platform::data::DataSource;
using platform::data::Query;

namespace {

// A button hidden by a window is never enabled or disabled here.
void enableIfShown(SpeedButton* button, bool enabled)
{
    if (!button->isHidden()) button->setEnabled(enabled);
}

}  // namespace

// Lists only the companies for which korva.permissao_empresa returns 1. The output column
// razao_social carries the code in parentheses before the name, while desc_empresa_faturamento
// keeps the plain name and sets the order.
QString TCF_EntryGridXE::empresaSql()
{
    return QStringLiteral(
        "SELECT codigo_empresa,\n"
        "       uf,\n"
        "       '(' || TO_CHAR(codigo_empresa, '09') || ') ' || razao_social razao_social,\n"
        "       razao_social desc_empresa_faturamento,\n"
        "       nome_fantasia\n"
        "  FROM korva_fis.empresa\n"
        " WHERE korva.permissao_empresa(codigo_empresa) = 1\n"
        " ORDER BY desc_empresa_faturamento");
}

TCF_EntryGridXE::TCF_EntryGridXE(QWidget* parent, platform::data::Connection* connection)
    : TCF_Global_FormXE(parent, connection)
{
    setObjectName(QStringLiteral("CF_EntryGridXE"));
    setSizeable(true);

    // Each button is appended to ToolBar1, so the order of these calls is the order on the strip.
    auto button = [this](const char* name, const char* caption, const char* hint) {
        return ToolBar1->addButton(new SpeedButton(QString::fromUtf8(name), QString::fromUtf8(caption),
                                                   QString::fromUtf8(hint), ToolBar1));
    };
    btnNovo = button("btnNovo", "&Novo", "Cria um novo registro");
    btnAltera = button("btnAltera", "&Altera", "Altera o registro corrente");
    btnExclui = button("btnExclui", "&Exclui", "Exclui o registro corrente");
    Template_Separator2 = ToolBar1->addSeparator(QStringLiteral("Template_Separator2"));
    btnLocaliza = button("btnLocaliza", "&Localiza", "Localiza um registro");
    btnPesquisa = button("btnPesquisa", "&Pesquisa", "Localiza um registro");
    // Pesquisa is created and wired like the others but starts hidden; AtualizaBotoes never
    // touches it, so a descendant that shows it also controls its enabled state.
    btnPesquisa->hide();
    btnFiltro = button("btnFiltro", "&Filtro", "Filtra os dados");
    btnImprime = button("btnImprime", "&Imprime", "Imprime relatório de conferência");
    Template_Separator3 = ToolBar1->addSeparator(QStringLiteral("Template_Separator3"));
    btnSair = button("btnSair", "&Sair", "Fechar a janela");

    // The handler goes through a member pointer to a virtual function, so a descendant's override
    // is what runs on the click.
    auto bind = [this](QAbstractButton* b, void (TCF_EntryGridXE::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, [this, handler] { runHandler([this, handler] { (this->*handler)(); }); });
    };
    bind(btnNovo, &TCF_EntryGridXE::btnNovoClick);
    bind(btnAltera, &TCF_EntryGridXE::btnAlteraClick);
    bind(btnExclui, &TCF_EntryGridXE::btnExcluiClick);
    bind(btnLocaliza, &TCF_EntryGridXE::btnLocalizaClick);
    bind(btnPesquisa, &TCF_EntryGridXE::btnPesquisaClick);
    bind(btnFiltro, &TCF_EntryGridXE::btnFiltroClick);
    bind(btnImprime, &TCF_EntryGridXE::btnImprimeClick);
    bind(btnSair, &TCF_EntryGridXE::btnSairClick);

    Main_PopupMenu = new PopupMenu(QStringLiteral("Main_PopupMenu"), this);
    // Short-cuts: Insert, Alt+Return, Ctrl+Del, F9, F10, Ctrl+P and Ctrl+F4. Novo1, Altera1,
    // Exclui1 and Imprime1 call the same handlers as their buttons and get their enabled state
    // from them in AtualizaBotoes.
    Novo1 = Main_PopupMenu->addItem(QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Altera1 = Main_PopupMenu->addItem(QStringLiteral("Altera1"), QStringLiteral("&Altera"), QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = Main_PopupMenu->addItem(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Main_PopupMenu->addSeparatorItem(QStringLiteral("N1"));
    Localizar = Main_PopupMenu->addItem(QStringLiteral("Localizar"), QStringLiteral("Localizar"), QKeySequence(Qt::Key_F9));
    LimparFiltro = Main_PopupMenu->addItem(QStringLiteral("LimparFiltro"), QStringLiteral("Limpar Filtro"), QKeySequence(Qt::Key_F10));
    Main_PopupMenu->addSeparatorItem(QStringLiteral("N2"));
    Imprime1 = Main_PopupMenu->addItem(QStringLiteral("Imprime1"), QStringLiteral("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    Main_PopupMenu->addSeparatorItem(QStringLiteral("N3"));
    Sair1 = Main_PopupMenu->addItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::CTRL | Qt::Key_F4));
    // Localizar and LimparFiltro are not connected here; FormCreate hands them to hookUpFilter.
    auto item = [this](QAction* a, void (TCF_EntryGridXE::*handler)()) {
        connect(a, &QAction::triggered, this, [this, handler] { runHandler([this, handler] { (this->*handler)(); }); });
    };
    item(Novo1, &TCF_EntryGridXE::btnNovoClick);
    item(Altera1, &TCF_EntryGridXE::btnAlteraClick);
    item(Exclui1, &TCF_EntryGridXE::btnExcluiClick);
    item(Imprime1, &TCF_EntryGridXE::btnImprimeClick);
    item(Sair1, &TCF_EntryGridXE::btnSairClick);
    // Window short-cut context lets the menu's keys work wherever the focus is inside this window.
    Main_PopupMenu->attachTo(this, Qt::WindowShortcut);

    // Both queries use connection(): the one given to the constructor, or the library's when none
    // was given.
    MainTable = new Query(TCF_Global_FormXE::connection(), this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    MainTable->onAfterOpen = [this](Query& q) { MainTableAfterOpen(q); };
    MainTable->onAfterPost = [this](Query& q) { MainTableAfterPost(q); };
    MainTable->onAfterDelete = [this](Query& q) { MainTableAfterDelete(q); };
    dsMainTable = new DataSource(MainTable, this);
    dsMainTable->setObjectName(QStringLiteral("dsMainTable"));

    qryEmpresa = new Query(TCF_Global_FormXE::connection(), this);
    qryEmpresa->setObjectName(QStringLiteral("qryEmpresa"));
    qryEmpresa->setSql(empresaSql());
    dsEmpresa = new DataSource(qryEmpresa, this);
    dsEmpresa->setObjectName(QStringLiteral("dsEmpresa"));

    // Runs last, after Localizar and LimparFiltro exist. It is not virtual, so this class's
    // version always runs here, even for a descendant.
    FormCreate();
}

void TCF_EntryGridXE::FormCreate()
{
    hookUpFilter(this, Localizar, LimparFiltro);
}

void TCF_EntryGridXE::MainTableAfterOpen(Query&)
{
    AtualizaBotoes();
}

void TCF_EntryGridXE::MainTableAfterPost(Query&)
{
    AtualizaBotoes();
}

void TCF_EntryGridXE::MainTableAfterDelete(Query&)
{
    AtualizaBotoes();
}

void TCF_EntryGridXE::AtualizaBotoes()
{
    // Set directly rather than through enableIfShown: Novo depends only on notInsert, not on the
    // query state, and is toggled even when hidden.
    btnNovo->setEnabled(!notInsert);
    // Example: an open query with zero rows gives hasRow false, so Altera, Imprime and Exclui are
    // disabled while Novo stays enabled unless notInsert is set. A closed query gives the same
    // result.
    const bool hasRow = MainTable->isActive() && !MainTable->isEmpty();
    enableIfShown(btnAltera, hasRow);
    enableIfShown(btnImprime, hasRow);
    enableIfShown(btnExclui, hasRow && !notDelete);
    // Menu items copy their buttons only after those are updated. A hidden button keeps its old
    // state, so its menu item keeps that state too.
    Novo1->setEnabled(btnNovo->isEnabled());
    Altera1->setEnabled(btnAltera->isEnabled());
    Exclui1->setEnabled(btnExclui->isEnabled());
    Imprime1->setEnabled(btnImprime->isEnabled());
}

void TCF_EntryGridXE::btnSairClick()
{
    close();
}

}  // namespace framework
