#pragma once
// The editor as its tabs see it: the row being edited, the connection, the mode, the
// place to put the page's controls, and the editor's few shared settings. Tabs reach
// nothing else of the editor, and the editor reaches the tabs only through EditorTab.

#include <QString>
#include <QVariant>

class QWidget;

namespace platform::data {
class Connection;
class DataSource;
class Query;
}  // namespace platform::data

namespace editor {

class PageBuilder;

// Shared by every editor of the unit (not per window), kept from one showing to the next
// until the show sequence resets them: the billing grid's "not found" message was shown
// for the current edit ("S") or not ("N"); the products excepted from the shipping weight
// confirmation.
extern QString vExibiuMensagemValidacao;
extern QString vExcecoesExpedicao;

class TabHost {
public:
    virtual ~TabHost() = default;

    // MainTable, positioned on the row being edited.
    virtual platform::data::Query& row() = 0;
    // dsMainTable, the list window's data source that every control of the row binds to.
    virtual platform::data::DataSource* rowSource() const = 0;
    virtual platform::data::Connection& connection() = 0;
    virtual bool isInsert() const = 0;
    virtual bool isEdit() const = 0;
    // The generator of the pages' controls.
    virtual PageBuilder& pageBuilder() = 0;
    // The window the tabs belong to (owner of their sub-dialogs and queries).
    virtual QWidget* ownerWindow() = 0;
    // The list window's returns-block observation of the row's company (may be null).
    virtual platform::data::DataSource* observationSource() const = 0;
    // The suite's unified chart of accounts is in use (read at show time).
    virtual int unifiedChart() const = 0;
    // What the control of a column shows (without the blanks and separators of its mask);
    // the column's value as text while its page is not built.
    virtual QString shownText(const QString& column) = 0;
    // Brings a column's control forward (its tab, built if need be) and focuses it.
    virtual void focusColumn(const QString& column) = 0;
    // The suite invoices by method M (the save rules ask the same).
    virtual bool invoicingMethodM() = 0;
    // This workstation's scale may address a cold room (1) or not (0): permite_enderecar_camara,
    // read by the shipping tab at show time.
    virtual int coldRoomAddressing() const = 0;

    // Saves the row as the record editor's save does (its checks, then its transaction)
    // and puts it back into editing, for the lists that need the row stored first. A
    // refusal passes on as an Abort (its message shown), a database error as itself.
    virtual void saveRowAndEdit() = 0;

    // The row's company.
    QVariant company() { return rowValue(QStringLiteral("CODIGO_EMPRESA")); }
    QVariant rowValue(const QString& column);
};

}  // namespace editor
