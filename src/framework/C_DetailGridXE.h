#pragma once
// The record editor: a modal window that edits the current row of a query that
// belongs to another window (a list's MainTable, or a child list of an editor).
// The caller picks the mode: a new row, a change, a deletion (without showing
// the window) or a look. Saving posts the row and applies the query's cached
// changes inside one database transaction; closing asks before throwing
// unsaved changes away; the check of the field being edited runs before every
// save; and a user whose profile forbids changes gets a window whose command
// controls are disabled.

#include "framework/C_Global_FormXE.h"

#include <QPointer>

#include <array>
#include <functional>

class QKeyEvent;

namespace platform::data {
class DataSource;
class Dialect;
class Query;
}  // namespace platform::data

namespace platform::ui {
class DBGrid;
}

namespace framework {

// One state saved by the read-only pass.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;  // the class of the control, as its meta-object names it
    bool Enabled = false;   // speed buttons and menu items
    bool ReadOnly = false;  // data grids
    std::function<void()> OnShow;  // slot 0 only: the window's show handler
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<void(QKeyEvent*)> OnKeyDown;
};

// Slot 0 keeps the window's show handler, slots 1 to 512 one control each.
using TSavedObjects = std::array<TSavedObject, 513>;

class TCF_DetailGridXE : public TCF_Global_FormXE {
    Q_OBJECT

public:
    explicit TCF_DetailGridXE(QWidget* parent = nullptr, platform::data::Connection* connection = nullptr);
    ~TCF_DetailGridXE() override;

    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    platform::data::Query* MainTable = nullptr;
    QPointer<QWidget> FirstTabField;
    std::function<void()> OnCommit;
    // Runs when a save begins, before its transaction; false cancels the save silently
    // (the handler has told the user why).
    std::function<bool()> OnBeforeSave;
    // Runs after a save committed.
    std::function<void()> OnSaved;
    std::function<void()> OnCancel;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    SpeedButton* B_Novo = nullptr;
    SpeedButton* B_Grava = nullptr;
    ToolSeparator* Template_Separator2 = nullptr;
    SpeedButton* B_Sair = nullptr;
    PopupMenu* Detail_PopupMenu = nullptr;
    MenuItem* Novo1 = nullptr;
    MenuItem* Grava1 = nullptr;
    MenuItem* Sair1 = nullptr;
    PopupMenu* Child_PopupMenu = nullptr;
    MenuItem* Adiciona1 = nullptr;
    MenuItem* Modifica1 = nullptr;
    MenuItem* Exclui1 = nullptr;

    // Mode operations: each returns when the window closes (ExcluiRegistro never shows it).
    void NovoRegistro(platform::data::Query& MTable);
    void AlteraRegistro(platform::data::Query& MTable);
    // Retorno is the answer used when not asking; mrYes (6) deletes.
    void ExcluiRegistro(platform::data::Query& MTable, bool Pergunta, int Retorno);
    void ConsultaRegistro(platform::data::Query& MTable);

    void Novo();
    // Puts MainTable into edit state; an empty query starts a new row instead.
    void Altera();
    void Grava();
    void Cancela();
    void ExecutaOnExit();
    // Sorts the rows of a grid's query by one of its fields; descendants call it from
    // their grids' title clicks.
    void CliqueTitulo(platform::ui::DBGrid& grid, int Column);
    // The same for a data source's query.
    static void CliqueTitulo(platform::data::DataSource* source, const QString& fieldName);
    // Makes a grid's title clicks re-sort it through CliqueTitulo (errors shown to the user).
    void sortOnTitleClick(platform::ui::DBGrid* grid);

    // Window events. A window binds the ones it handles (bindFormEvents binds them all).
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose(CloseAction& action);
    void bindFormEvents();

    void B_NovoClick();
    void B_GravaClick();
    void B_SairClick();

    // The statement that reads the user's restrictions, for an engine.
    static QString restrictionsSql(const platform::data::Dialect& dialect);

private:
    void saveOnce();
    void readRestrictions(platform::data::Query& MTable);
    void undoReadOnlyPass();
    void readOnlyPass();
    void cancelPendingEdit();
};

}  // namespace framework
