#pragma once
// The page "Análise Crédito" of the credit and collection tab: whether credit analysis
// is controlled, the users who request and approve credit limits (Q_AnaliseCredito),
// the approval levels shared by every company (Qr_Alcada_Limite_Credito) with the users
// who approve or endorse within each (Qr_Alcada_Limite_Credito_Usuario), and the copy
// of these rules to the company's branches. The three lists are written at once.

#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>

class QGroupBox;
class QToolButton;
class QWidget;

namespace framework {
class MenuItem;
class PopupMenu;
}  // namespace framework

namespace platform::data {
class DataSource;
class Query;
}  // namespace platform::data

namespace platform::ui {
class DBGrid;
}

namespace editor {

class EditorTab;
class PageBuilder;
class TabHost;

class AnaliseCredito : public QObject {
    Q_OBJECT

public:
    AnaliseCredito(TabHost& host, EditorTab& tab);

    // The two operations of an authorised user, as the drop-down offers them (QR_TipoOperacao).
    static const QVector<QPair<QString, QString>>& QR_TipoOperacao();

    // Lays the page out on `page`.
    void buildPage(PageBuilder& builder, QWidget* page);
    // The page became the current one: its two rules run from the row.
    void pageShown();

    // ---- what the editor's sequences call ----
    void reopen();         // show step 14
    void postPending();    // save step 7: pending edits posted and applied
    void closing();        // the editor closes

    // ---- queries ----
    platform::data::Query* Q_AnaliseCredito = nullptr;
    platform::data::DataSource* DS_AnaliseCredito = nullptr;
    platform::data::Query* Qr_Alcada_Limite_Credito = nullptr;
    platform::data::DataSource* DS_Alcada_Limite_Credito = nullptr;
    platform::data::Query* Qr_Alcada_Limite_Credito_Usuario = nullptr;
    platform::data::DataSource* DS_Alcada_Limite_Credito_Usuario = nullptr;

    // ---- the page's widgets (null until it is built) ----
    QToolButton* btnCopiarRegras = nullptr;
    QGroupBox* GroupBoxLimitesCredito = nullptr;
    QToolButton* btnAdicionaLimite = nullptr;
    QToolButton* btnExcluiLimite = nullptr;
    platform::ui::DBGrid* cxGridAnaliseCredito = nullptr;
    QGroupBox* GroupBoxAlcadas = nullptr;
    platform::ui::DBGrid* cxGridAlcada = nullptr;
    platform::ui::DBGrid* cxGridAlcadaUsuario = nullptr;
    framework::PopupMenu* PopupMenuAlcada = nullptr;
    framework::PopupMenu* PopupMenuAlcadaUsuario = nullptr;

    // ---- handlers ----
    void btnAdicionaLimiteClick();
    void btnExcluiLimiteClick();
    void AdicionaAlcadaClick();
    void ModificaAlcadaClick();
    void ExcluiAlcadaClick();
    void AdicionaUsuarioClick();   // the pop-up item: a level is required
    void UsuarioButtonClick();     // the search button of the "Usuário" cell
    void ExcluiUsuarioClick();
    void btnCopiarRegrasClick();
    // "Alçadas para Aprovação": the level group shown with "Utiliza", the "Aprovar"
    // column without it; the level list open only while the group is shown.
    void applyLevelsRule();

private:
    void Qr_Alcada_Limite_CreditoBeforePost(platform::data::Query& q);
    void Qr_Alcada_Limite_Credito_UsuarioBeforePost(platform::data::Query& q);
    void openLevels();
    void closeLevels();
    void reopenLevelUsers();
    void addLevelUser();
    void saveRowWhenEditing();
    static void applyNow(platform::data::Query& q);

    TabHost& host_;
    EditorTab& tab_;
};

}  // namespace editor
