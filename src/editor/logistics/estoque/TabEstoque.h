#pragma once
// The editor's "Estoque" tab: how the commercial stock is validated during order entry,
// reserved stock, and the commercial stock quota with its page control
// (PageControlCotaEstoque): the quota settings, and the order categories that take part
// in the quota (QryCategoriasHabilitadas), which are the same for every company.

#include "editor/shell/EditorTab.h"

class QTabWidget;
class QToolButton;

namespace platform::data {
class DataSource;
class Query;
}  // namespace platform::data

namespace platform::ui {
class DBGrid;
}

namespace editor {

class TabEstoque : public EditorTab {
    Q_OBJECT

public:
    explicit TabEstoque(TabHost& host, QWidget* parent = nullptr);

    void showStep(int step) override;

    platform::data::Query* QryCategoriasHabilitadas = nullptr;
    platform::data::DataSource* dsCategoriasHabilitadas = nullptr;

    // The page's own widgets (null until the page is built).
    QTabWidget* PageControlCotaEstoque = nullptr;
    QWidget* TabSheetCotaGeral = nullptr;
    QWidget* TabSheetCategoriasHabilitadas = nullptr;
    platform::ui::DBGrid* cxGridCategoriasHabilitadas = nullptr;
    QToolButton* btnAdicionaCategoria = nullptr;
    QToolButton* btnExcluiCategoria = nullptr;

    // ---- handlers ----
    // A category picked in the search takes part in the quota at once; the list is read
    // again whether one was picked or not.
    void btnAdicionaCategoriaClick();
    // The current category leaves the quota after the question; the list is read again
    // whatever the answer.
    void btnExcluiCategoriaClick();

protected:
    void buildPage(PageBuilder& builder) override;
    void pageBuilt() override;

private:
    void buildQuotaSettings(PageBuilder& builder);
    void buildEnabledCategories();
    void reopenCategories();
};

}  // namespace editor
