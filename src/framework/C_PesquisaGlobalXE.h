#pragma once
// The global search dialog behind every look-up button: it lists the rows of a
// query handed over by the caller, lets the user narrow them by a word search
// on any column with a chosen comparison and re-sort them by a column title,
// and answers one column of the row chosen. One dialog is created when the
// library loads and reused by every call.

#include "framework/Controls.h"

#include <QDialog>
#include <QStringList>
#include <QVariant>

class QComboBox;
class QFrame;
class QLineEdit;
class QRadioButton;

namespace platform::data {
class Connection;
class DataSource;
class Query;
}  // namespace platform::data

namespace platform::ui {
class DBGrid;
}

namespace framework {

// How the dialog is offered: choosing from the list only, or with the word-search panel.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

class TF_PesquisaGlobalXE : public QDialog {
    Q_OBJECT

public:
    // Statements run on `connection`, or on the session's main connection when it is null.
    explicit TF_PesquisaGlobalXE(QWidget* parent = nullptr, platform::data::Connection* connection = nullptr);
    ~TF_PesquisaGlobalXE() override;

    void setConnection(platform::data::Connection* connection) { connection_ = connection; }

    // Lists the rows of SQL (its column aliases are the columns the user sees and searches)
    // and answers column ResultField (from 1) of the row chosen, in its own type; null when
    // the user cancels. DefaultField (from 1) and DefaultOperator (from 1: "Iniciado",
    // "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>") preselect the search;
    // OrderField, when not empty, is the column alias to sort by at the start.
    // A statement the database refuses raises its error before the window is shown.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField);

    // The style of the current call: 1 for the word search, 0 otherwise.
    int Tag = 0;

    QFrame* Panel_ToolBar = nullptr;
    ToolBar* ToolBar2 = nullptr;
    SpeedButton* B_OK = nullptr;
    SpeedButton* B_Cancela = nullptr;
    SpeedButton* B_Localiza = nullptr;
    SpeedButton* B_Tabela = nullptr;
    QFrame* Panel1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;
    platform::ui::DBGrid* DBGrid1 = nullptr;
    platform::data::Query* query = nullptr;    // the statement built by Open
    platform::data::Query* cdsMain = nullptr;  // the rows shown, read by the statement
    platform::data::DataSource* DataSource1 = nullptr;
    PopupMenu* PopupMenu1 = nullptr;
    MenuItem* Pesquisar1 = nullptr;
    MenuItem* OK1 = nullptr;
    MenuItem* Cancela1 = nullptr;
    PopupMenu* PopupMenu2 = nullptr;
    MenuItem* Localizar1 = nullptr;

    // The word search: the condition of the chosen column, comparison and case mode,
    // with the typed value bound; exactly one row found accepts it.
    void B_LocalizaClick();
    // Sorts by a column, keeping the condition.
    void DBGrid1TitleClick(const QString& fieldName);
    void B_OKClick();
    void B_CancelaClick();
    void Localizar1Click();

    // Name of the parameter that carries the typed value.
    static QString searchParamName();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    platform::data::Connection* connection() const;
    // Reads the rows of the statement again.
    void reopen();

    platform::data::Connection* connection_ = nullptr;
    // Columns of the current call that hold numbers or dates: text functions and LIKE
    // read them as text.
    QStringList nonTextColumns_;
};

// The dialog every look-up opens (created when the library loads).
extern TF_PesquisaGlobalXE* F_PesquisaGlobalXE;

}  // namespace framework
