#pragma once
// The shape both list dialogs of the "Expedição" tab share: a record-editor window
// without its "new" and "save" buttons, one read-only grid over a company list, and the
// buttons that add a row (through a search) and remove the current one, each written to
// the database at once.

#include "framework/C_DetailGridXE.h"

#include <QVector>

class QToolButton;

namespace platform::ui {
class DBGrid;
struct GridColumn;
}  // namespace platform::ui

namespace editor {

class CompanyList;

class ExpedicaoListDialog : public framework::TCF_DetailGridXE {
    Q_OBJECT

public:
    platform::ui::DBGrid* cxGrid = nullptr;
    QToolButton* btnAdiciona = nullptr;
    QToolButton* btnExclui = nullptr;

    CompanyList& list() const { return *list_; }

protected:
    ExpedicaoListDialog(QWidget* parent, CompanyList* list, const QVector<platform::ui::GridColumn>& columns);

    // The add button: a search, and the row when something was chosen.
    virtual void add() = 0;
    // The remove button: the current row goes at once, without a question.
    void remove();

private:
    CompanyList* list_;
};

}  // namespace editor
