/*
 * Provides the base record window that a list opens on its query. NovoRegistro, AlteraRegistro,
 * ConsultaRegistro and ExcluiRegistro set MainTable from the query and show the window modally.
 * Grava drives saveOnce, which runs OnBeforeSave outside the transaction, then posts, applies and
 * commits, and on failure rolls back and restores what the user typed. For users without update
 * rights, readOnlyPass at activation disables buttons and menu items and locks grids, keeping
 * their former state in SavedObjects for undoReadOnlyPass. ExecutaOnExit writes the focused
 * control's text and runs its exit check once before a save.
 */
#include "framework/C_DetailGridXE.h"

#include "framework/SqlText.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSource.h"
#include "platform/data/Dialect.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"

#include <QScopeGuard>

#include <memory>

namespace framework {

using platform::data::Connection;
using platform::data::DataSetState;
using platform::data::Field;
using platform::data::Query;

namespace {

bool isEditing(const Query* q)
{
    return q && (q->state() == DataSetState::Edit || q->state() == DataSetState::Insert);
}

// Rejects a widget that is null, hidden, disabled or set to no focus, so restoring focus never
// targets one.
bool canTakeFocus(const QWidget* w)
{
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

// The window's components in creation order; the components of other windows it owns
// (its sub-dialogs) are theirs, not its own.
void collectComponents(const QObject* owner, QList<QObject*>& out)
{
    // Walks depth-first, each parent before its children. A QDialog is listed, but its children
    // are not.
    for (QObject* c : owner->children()) {
        out << c;
        if (qobject_cast<QDialog*>(c)) continue;
        collectComponents(c, out);
    }
}

// Does nothing outside a transaction. A failing rollback is swallowed, so the caller rethrows the
// error that started it.
void rollbackQuietly(Connection& c)
{
    if (!c.inTransaction()) return;
    try {
        c.rollback();
    } catch (const platform::data::DatabaseError&) {
        // the error that made us roll back is the one to report
    }
}

Connection& connectionOf(Query& q)
{
    // A query without a connection fails here with a DatabaseError naming the query, before any
    // transaction is touched.
    if (!q.connection()) throw platform::data::DatabaseError(QStringLiteral("%1: sem conexão.").arg(q.objectName()));
    return *q.connection();
}

}  // namespace

TCF_DetailGridXE::TCF_DetailGridXE(QWidget* parent, Connection* connection)
    : TCF_Global_FormXE(parent, connection)
{
    setObjectName(QStringLiteral("CF_DetailGridXE"));
    // CustomizeWindowHint with no maximise hint leaves a dialog frame with title, system menu,
    // minimise and close buttons only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    B_Novo = ToolBar1->addButton(new SpeedButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                                                 QStringLiteral("Gravar e inserir um registro"), ToolBar1));
    B_Grava = ToolBar1->addButton(new SpeedButton(QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                                                  QStringLiteral("Gravar e fechar a tela"), ToolBar1));
    Template_Separator2 = ToolBar1->addSeparator(QStringLiteral("Template_Separator2"));
    B_Sair = ToolBar1->addButton(new SpeedButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                                 QStringLiteral("Fechar a janela"), ToolBar1));
    connect(B_Novo, &QAbstractButton::clicked, this, [this] { runHandler([this] { B_NovoClick(); }); });
    connect(B_Grava, &QAbstractButton::clicked, this, [this] { runHandler([this] { B_GravaClick(); }); });
    connect(B_Sair, &QAbstractButton::clicked, this, [this] { runHandler([this] { B_SairClick(); }); });

    // Enter in a multi-line text box is a new line here.
    setNewLineInMultiLine(true);

    Detail_PopupMenu = new PopupMenu(QStringLiteral("Detail_PopupMenu"), this);
    Novo1 = Detail_PopupMenu->addItem(QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Grava1 = Detail_PopupMenu->addItem(QStringLiteral("Grava1"), QStringLiteral("&Grava"), QKeySequence(Qt::CTRL | Qt::Key_S));
    Detail_PopupMenu->addSeparatorItem(QStringLiteral("N1"));
    Sair1 = Detail_PopupMenu->addItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::CTRL | Qt::Key_F4));
    // Menu shortcuts click the buttons, so they reach whatever handler a button has, including one
    // a subclass reconnects.
    connect(Novo1, &QAction::triggered, B_Novo, &QAbstractButton::click);
    connect(Grava1, &QAction::triggered, B_Grava, &QAbstractButton::click);
    connect(Sair1, &QAction::triggered, B_Sair, &QAbstractButton::click);
    // The window shortcut context makes the keys work from any control in the window.
    Detail_PopupMenu->attachTo(this, Qt::WindowShortcut);

    Child_PopupMenu = new PopupMenu(QStringLiteral("Child_PopupMenu"), this);
    // No handlers are connected to this menu's items here.
    Adiciona1 = Child_PopupMenu->addItem(QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"),
                                         QKeySequence(Qt::CTRL | Qt::Key_Insert));
    Modifica1 = Child_PopupMenu->addItem(QStringLiteral("Modifica1"), QStringLiteral("&Modifica"),
                                         QKeySequence(Qt::CTRL | Qt::Key_Return));
    Exclui1 = Child_PopupMenu->addItem(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                                       QKeySequence(Qt::CTRL | Qt::Key_Delete));
}

TCF_DetailGridXE::~TCF_DetailGridXE() = default;

// ---- the user's restrictions ----

QString TCF_DetailGridXE::restrictionsSql(const platform::data::Dialect& d)
{
    return d.userRestrictions();
}

void TCF_DetailGridXE::readRestrictions(Query& MTable)
{
    Connection& c = connectionOf(MTable);
    // The restrictions query lives only for this call. Each flag is true only when its column
    // equals 1.
    const auto q = std::make_unique<Query>(&c);
    q->setObjectName(QStringLiteral("QryRestricoes"));
    q->setSql(restrictionsSql(c.dialect()));
    q->open();
    NO_Insert = q->fieldByName(QStringLiteral("NO_INSERT")).asInt() == 1;
    NO_Update = q->fieldByName(QStringLiteral("NO_UPDATE")).asInt() == 1;
    NO_Delete = q->fieldByName(QStringLiteral("NO_DELETE")).asInt() == 1;
}

// ---- mode operations ----

void TCF_DetailGridXE::NovoRegistro(Query& MTable)
{
    // A reused window first gets back what an earlier read-only pass disabled. SaveObjectsNow
    // stays false, so a new row is never made read-only. Any edit still open when the modal window
    // returns is cancelled.
    MainTable = &MTable;
    readRestrictions(MTable);
    undoReadOnlyPass();
    SavedObjectsCount = 0;
    SaveObjectsNow = false;
    Novo();
    platform::ui::showModal(*this);
    cancelPendingEdit();
}

void TCF_DetailGridXE::AlteraRegistro(Query& MTable)
{
    MainTable = &MTable;
    readRestrictions(MTable);
    // An earlier read-only pass moved OnShow into slot 0, so it is put back before showing. With
    // NO_Update set, the next activation runs readOnlyPass.
    if (!OnShow && SavedObjectsCount > 0) OnShow = SavedObjects[0].OnShow;
    SaveObjectsNow = NO_Update;
    Altera();
    platform::ui::showModal(*this);
    cancelPendingEdit();
}

void TCF_DetailGridXE::ExcluiRegistro(Query& MTable, bool Pergunta, int Retorno)
{
    // Without the question, Retorno stands for the answer. Only mrYes deletes.
    const int answer = Pergunta ? platform::ui::askYesNo(QStringLiteral("Deseja excluir registro?")) : Retorno;
    if (answer != platform::ui::mrYes) return;

    MainTable = &MTable;
    Connection& c = connectionOf(MTable);
    const int position = MTable.recNo();
    // An open transaction is joined and then committed here; otherwise a new one is started.
    if (!c.inTransaction()) c.startTransaction();
    try {
        MTable.remove();
        MTable.applyUpdates();
        if (c.inTransaction()) c.commit();
    } catch (...) {
        rollbackQuietly(c);
        // On failure the cached change is undone and the cursor goes back to the old position if
        // that position still exists. Then the error propagates.
        Cancela();
        // The row comes back where it was, and is the current one again.
        if (position >= 0 && position < MTable.recordCount()) MTable.moveTo(position);
        throw;
    }
    // The change log is cleared only after the commit.
    MTable.commitUpdates();
}

void TCF_DetailGridXE::ConsultaRegistro(Query& MTable)
{
    MainTable = &MTable;
    const bool novo = B_Novo->isEnabled(), grava = B_Grava->isEnabled();
    const bool novo1 = Novo1->isEnabled(), grava1 = Grava1->isEnabled();
    // The guard restores all four enabled states, even when the modal window ends by an exception.
    const auto restore = qScopeGuard([&] {
        B_Novo->setEnabled(novo);
        B_Grava->setEnabled(grava);
        Novo1->setEnabled(novo1);
        Grava1->setEnabled(grava1);
    });
    B_Novo->setEnabled(false);
    B_Grava->setEnabled(false);
    Novo1->setEnabled(false);
    Grava1->setEnabled(false);
    platform::ui::showModal(*this);
}

void TCF_DetailGridXE::cancelPendingEdit()
{
    if (isEditing(MainTable)) MainTable->cancel();
}

// ---- record commands ----

void TCF_DetailGridXE::Novo()
{
    MainTable->insert();
}

void TCF_DetailGridXE::Altera()
{
    // An empty query has no row to change: the change starts a new one.
    if (MainTable->isEmpty()) MainTable->insert();
    else MainTable->edit();
}

void TCF_DetailGridXE::Grava()
{
    // A save whose checks another session overtook runs again from its checks, a few times.
    for (int attempt = 1;; ++attempt) {
        // Only CheckAgain is retried, and the attempt numbered kSaveAttempts rethrows it. Any
        // other error leaves at once.
        try {
            saveOnce();
            return;
        } catch (const platform::data::CheckAgain&) {
            if (attempt >= platform::data::kSaveAttempts) throw;
        }
    }
}

void TCF_DetailGridXE::saveOnce()
{
    // OnBeforeSave below runs only for a row being edited. If it answers false, an Abort is thrown
    // before anything is posted.
    Query& q = *MainTable;
    Connection& c = connectionOf(q);
    // Checks that can refuse, and questions, come before the transaction: no lock is held
    // while the user reads a message.
    if (OnBeforeSave && isEditing(&q) && !OnBeforeSave()) throw platform::data::Abort();
    // What the row holds now is what the user typed: a failed save gives it back, without
    // what the save itself put into the row.
    QVector<QVariant> typed;
    // The snapshot is taken only while editing and in field order, so it can be matched by index
    // on failure.
    if (isEditing(&q))
        for (const Field* f : q.fields()) typed << f->value();
    if (!c.inTransaction()) c.startTransaction();
    try {
        q.post();
        q.applyUpdates();
        if (c.inTransaction()) c.commit();
    } catch (...) {
        rollbackQuietly(c);
        // The row goes back to editing with the user's values (a posted new row is still
        // a new row in the change log and is inserted by the next save).
        try {
            // A posted row is reopened for editing. Values are written back only where they
            // differ, and only if the field count is unchanged.
            if (q.state() == DataSetState::Browse && !q.isEmpty()) q.edit();
            if (isEditing(&q) && typed.size() == q.fields().size())
                for (Field* f : q.fields())
                    if (f->value() != typed[f->index()]) f->setValue(typed[f->index()]);
        } catch (...) {
            // the save's error is the one to report
        }
        throw;
    }
    q.commitUpdates();
    // OnSaved runs only after the commit and the cleared change log, never after a failed save.
    if (OnSaved) OnSaved();
}

void TCF_DetailGridXE::Cancela()
{
    MainTable->cancelUpdates();
}

void TCF_DetailGridXE::ExecutaOnExit()
{
    // The focused widget is held through a QPointer, since the exit handler may destroy it. The
    // handler is taken out so that clearing focus does not fire it. The guard gives the handler
    // back only if the control's widget still exists, and restores focus even if the handler
    // throws.
    const QPointer<QWidget> focused = focusWidget();
    platform::ui::DataControl* control = focused ? platform::ui::DataControl::of(focused) : nullptr;
    const QPointer<QWidget> controlWidget = control ? control->widget() : nullptr;
    std::function<void()> exitHandler = control ? control->takeOnExit() : nullptr;

    const auto restore = qScopeGuard([&] {
        if (controlWidget) control->onExit = exitHandler;
        if (focused && canTakeFocus(focused)) focused->setFocus(Qt::OtherFocusReason);
    });
    // The control writes what was typed into its field, without its exit check ...
    if (control) control->updateRecord();
    if (focused) focused->clearFocus();
    // ... which then runs once, here, where an abort stops the save.
    if (exitHandler) exitHandler();
}

void TCF_DetailGridXE::CliqueTitulo(platform::ui::DBGrid& grid, int Column)
{
    CliqueTitulo(grid.dataSource(), grid.fieldNameOf(Column));
}

void TCF_DetailGridXE::CliqueTitulo(platform::data::DataSource* source, const QString& fieldName)
{
    const WaitCursor wait;
    Query* q = source ? source->dataSet() : nullptr;
    if (!q) return;
    // Re-sorts by rewriting the SQL's order clause and reopening, so the rows come back from the
    // database.
    q->setSqlLines(withOrderBy(q->sqlLines(), fieldName, true));
    q->open();
}

void TCF_DetailGridXE::sortOnTitleClick(platform::ui::DBGrid* grid)
{
    connect(grid, &platform::ui::DBGrid::titleClicked, this, [this, grid](int column, const QString&) {
        runHandler([this, grid, column] { CliqueTitulo(*grid, column); });
    });
}

// ---- window events ----

void TCF_DetailGridXE::FormCreate()
{
    // FirstTabField is whatever control is active at this point, so a subclass must set its active
    // control before calling this.
    OnCommit = [] {};
    OnCancel = [] {};
    FirstTabField = activeControl();
}

void TCF_DetailGridXE::FormShow()
{
    if (canTakeFocus(FirstTabField)) FirstTabField->setFocus(Qt::OtherFocusReason);
}

void TCF_DetailGridXE::FormActivate()
{
    // readOnlyPass clears SaveObjectsNow, so it runs once per AlteraRegistro rather than on every
    // activation.
    if (SaveObjectsNow) readOnlyPass();
}

void TCF_DetailGridXE::FormClose(CloseAction& action)
{
    // There is no question when there is no row or the user lacks update rights. Only cached
    // updates that are pending or changed trigger it. Yes saves, No drops the changes, and Cancel
    // keeps the window open.
    if (!MainTable || NO_Update) return;
    if (isEditing(MainTable)) ExecutaOnExit();
    if (MainTable->cachedUpdates() && (MainTable->updatesPending() || session::DataSetAlterado(MainTable))) {
        switch (platform::ui::askYesNoCancel(QStringLiteral("Dados alterados. Deseja gravar o registro?"))) {
        case platform::ui::mrYes: Grava(); break;
        case platform::ui::mrNo: Cancela(); break;
        default: action = CloseAction::None; break;
        }
    }
}

void TCF_DetailGridXE::bindFormEvents()
{
    FormCreate();
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this](CloseAction& action) { FormClose(action); };
}

// ---- read-only pass ----

void TCF_DetailGridXE::readOnlyPass()
{
    // Slot 0 keeps OnShow, which stays null until undoReadOnlyPass or AlteraRegistro puts it back.
    // Only an exact SpeedButton, MenuItem or DBGrid is saved, not a subclass. B_Sair and Sair1
    // stay usable, and components beyond the last slot are left untouched.
    raise();
    activateWindow();
    SavedObjects[0] = TSavedObject{};
    SavedObjects[0].OnShow = std::move(OnShow);
    OnShow = nullptr;
    SavedObjectsCount = 1;

    QList<QObject*> components;
    collectComponents(this, components);
    for (QObject* c : components) {
        if (SavedObjectsCount >= int(SavedObjects.size())) break;  // the slots end here
        const QMetaObject* cls = c->metaObject();
        TSavedObject slot;
        slot.SavedObject = c;
        slot.SavedClass = QString::fromLatin1(cls->className());
        if (cls == &SpeedButton::staticMetaObject && c->objectName() != QLatin1String("B_Sair")) {
            auto* b = static_cast<SpeedButton*>(c);
            slot.Enabled = b->isEnabled();
            b->setEnabled(false);
        } else if (cls == &MenuItem::staticMetaObject && c->objectName() != QLatin1String("Sair1")) {
            auto* item = static_cast<MenuItem*>(c);
            slot.Enabled = item->isEnabled();
            item->setEnabled(false);
        } else if (cls == &platform::ui::DBGrid::staticMetaObject) {
            auto* grid = static_cast<platform::ui::DBGrid*>(c);
            slot.ReadOnly = grid->isReadOnly();
            grid->setReadOnly(true);
        } else {
            continue;
        }
        SavedObjects[SavedObjectsCount++] = std::move(slot);
    }
    SaveObjectsNow = false;
}

void TCF_DetailGridXE::undoReadOnlyPass()
{
    // Restoring starts at slot 1 because slot 0 holds OnShow. The count is not reset here;
    // NovoRegistro resets it right after.
    if (SavedObjectsCount <= 0) return;
    OnShow = SavedObjects[0].OnShow;
    for (int i = 1; i < SavedObjectsCount; ++i) {
        const TSavedObject& s = SavedObjects[i];
        QObject* c = s.SavedObject;
        if (!c) continue;
        if (auto* b = qobject_cast<SpeedButton*>(c)) b->setEnabled(s.Enabled);
        else if (auto* item = qobject_cast<MenuItem*>(c)) item->setEnabled(s.Enabled);
        else if (auto* grid = qobject_cast<platform::ui::DBGrid*>(c)) grid->setReadOnly(s.ReadOnly);
    }
}

// ---- buttons ----

void TCF_DetailGridXE::B_NovoClick()
{
    // The save runs first, and if it throws no new row is inserted. OnShow then reruns the show
    // sequence for the new row.
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow) OnShow();
}

void TCF_DetailGridXE::B_GravaClick()
{
    ExecutaOnExit();
    // The window closes only after Grava returns without throwing.
    Grava();
    close();
}

void TCF_DetailGridXE::B_SairClick()
{
    close();
}

}  // namespace framework
