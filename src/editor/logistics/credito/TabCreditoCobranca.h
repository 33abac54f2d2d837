#pragma once
// The editor's "Crédito e Cobrança" tab: the automatic blocking and unblocking of
// customers, the punctuality policy, the largest accumulation and exposure with their
// reprocessing, the credit analysis, the users who may delete collection comments and
// the reminder of titles falling due. Five scheduled jobs run what the row configures;
// their hours are edited here, their numbers only shown.

#include "editor/shell/EditorTab.h"

class QGroupBox;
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

class AnaliseCredito;

class TabCreditoCobranca : public EditorTab {
    Q_OBJECT

public:
    explicit TabCreditoCobranca(TabHost& host, QWidget* parent = nullptr);

    void showStep(int step) override;
    bool saveStep(int step) override;
    void closing() override;
    const QVector<LookupInstance>& lookups() const override;

    // The routine a delinquency job runs unless the row names another.
    static const QString kDefaultRoutine;

    AnaliseCredito* analiseCredito = nullptr;
    platform::data::Query* QParametroUsuarioCobranca = nullptr;
    platform::data::DataSource* DS_ParametroUsuarioCobranca = nullptr;

    // The page's own widgets (null until it is built).
    QTabWidget* PageControlCredito = nullptr;
    QWidget* TabSheetBloqueio = nullptr;
    QWidget* TabSheetMaiorAcumulo = nullptr;
    QWidget* TabSheetAnaliseCredito = nullptr;
    QWidget* TabSheetCobranca = nullptr;
    QWidget* TabSheetLembrete = nullptr;
    QToolButton* btnEmpresasMaiorAcumulo = nullptr;
    QToolButton* btnReprocessarMaiorAcumulo = nullptr;
    QToolButton* btnEmpresasMaiorExposicao = nullptr;
    QToolButton* btnReprocessarMaiorExposicao = nullptr;
    QToolButton* btnIncluiUsuarioCobranca = nullptr;
    QToolButton* btnExcluiUsuarioCobranca = nullptr;
    platform::ui::DBGrid* cxGridUsuarioCobranca = nullptr;

    // ---- handlers ----
    void btnEmpresasClick();
    void btnReprocessarMaiorAcumuloClick();
    void btnReprocessarMaiorExposicaoClick();
    void btnIncluiUsuarioCobrancaClick();
    void btnExcluiUsuarioCobrancaClick();

protected:
    void buildPage(PageBuilder& builder) override;
    void pageBuilt() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void declareRules();
    void proposeRoutine();
    void reopenCollectionUsers();
    QWidget* buildBlockingPage(PageBuilder& builder);
    QWidget* buildAccumulationPage(PageBuilder& builder);
    QWidget* buildCollectionPage(PageBuilder& builder);
    QWidget* buildReminderPage(PageBuilder& builder);
    QGroupBox* serviceBox(PageBuilder& builder, QWidget* parent, const char* job, const char* last, const char* next, const char* hour);
};

}  // namespace editor
