// The "Integração" tab in the editor: which routing panels and monitoring pages show, the
// folder buttons, the keys of the PGR code, the toll expense and the Ravex API; the Safe
// Trace customers, the pre-registration chain and the Multi CTe switch, driven with clicks
// and keys.

#include "EditorFixture.h"

#include "editor/integration/integracao/TabIntegracao.h"
#include "platform/ui/CodeLookupField.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FolderDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace editor_test {
namespace {

using editor::TabIntegracao;

// Drives the parameters editor's integration tab through GoogleTest cases. Each case writes
// columns of a company's KORVA_VEN.PARAMETROS row, opens that row for editing from the list, acts
// on the tab inside a callback and checks what the callback captured. The fixture's
// onIntegrationTab sets the drive hook before the edit button is clicked and answers the leaving
// prompt with No. It then resets messages to what they held when the callback ended, so anything
// raised while leaving is dropped. Cases also set the base fixture's search, otherWindow and
// answers hooks to reply to lookups, the folder window and confirmations, and some change shared
// tables before opening.
class IntegracaoTabTest : public EditorTest {
public:
    // Opens the company's row on the integration tab with the columns set first, runs what
    // the user does there and leaves without saving.
    void onIntegrationTab(const QString& assignments, const std::function<void(TF_ParametrosVendaDetalhe&, TabIntegracao&)>& act,
                          int company = kCompany)
    {
        // An empty string skips the UPDATE, so the row is opened as an earlier case or the seed
        // data left it; callers rely on this to reopen a row they changed before.
        if (!assignments.isEmpty())
            asSuiteOwner(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = %2").arg(assignments).arg(company));
        // The list's search runs after the UPDATE and before select looks for the company's row.
        list->btnLocaliza->click();
        // Filled inside the callback and copied back after the editor closes, so it is declared
        // outside the lambda.
        QStringList shown;
        // The hook is assigned before the edit button is clicked, because the callback needs the
        // open editor as its argument.
        drive = [&](TF_ParametrosVendaDetalhe& e) {
            // The tab is made current before act runs, so widgets that depend on the current page
            // are in their shown state.
            e.PageControl1->setCurrentWidget(e.tabIntegracao);
            act(e, *e.tabIntegracao);
            // Taken before answers is set and before leaving, so it holds every message up to the
            // end of the callback, including earlier cases' messages unless they were cleared.
            shown = messages;
            // The single No answers the question asked when leaving with changes, so nothing is
            // saved and each case starts from the database as it stands.
            answers = {platform::ui::mrNo};
            e.B_Sair->click();
        };
        // ASSERT_TRUE returns from this void method when the company's row is not found, so the
        // edit button is never clicked for a missing row.
        ASSERT_TRUE(select(company));
        list->btnAltera->click();
        // Cleared so answers left unused by the callback do not reach a later dialog.
        answers.clear();
        // Drops any message raised by B_Sair, such as the leaving prompt, keeping only those seen
        // inside the callback.
        messages = shown;
    }
    // Reads the field of the row being edited, unsaved changes included; a NULL column gives a
    // null QVariant, which the tests check with isNull.
    static QVariant value(TF_ParametrosVendaDetalhe& e, const char* column)
    {
        return e.MainTable->fieldByName(QString::fromLatin1(column)).value();
    }
    // The routing panels shown, by name.
    static QStringList shownPanels(TabIntegracao& tab)
    {
        // Panel names are appended in the fixed order of the list below, so expected lists must
        // follow that order too.
        QStringList shown;
        // isVisibleTo asks about visibility relative to TabSheet1, so a panel counts as shown even
        // when TabSheet1 is not the current page.
        for (QWidget* p : {tab.pnlExportacao, tab.pnlCaminhoImportacao, tab.pnlWebservice, tab.pnlDespesaPedagio, tab.pnlApiRavex,
                           tab.pnlAtualizaCoordenadasCliente, tab.pnlRoteirizacaoCrossdocking})
            if (p->isVisibleTo(tab.TabSheet1)) shown << p->objectName();
        return shown;
    }
    // Names of the monitoring pages whose tabs are visible, in tab order.
    static QStringList shownServices(TabIntegracao& tab)
    {
        QStringList shown;
        // Hidden tabs stay in pgcLayoutIntegracao, so count() includes them and isTabVisible
        // separates them.
        for (int i = 0; i < tab.pgcLayoutIntegracao->count(); ++i)
            if (tab.pgcLayoutIntegracao->isTabVisible(i)) shown << tab.pgcLayoutIntegracao->widget(i)->objectName();
        return shown;
    }
};

}  // namespace

// Every sub-tab, every route planner and every monitoring service, written as pictures to be looked at.
TEST_F(IntegracaoTabTest, Pictures)
{
    // The folder comes from a compile definition; every picture goes to it as
    // integracao_<name>.png and overwrites any earlier file of that name.
    const QString folder = QStringLiteral(KORVA_EDITOR_SNAPSHOT_DIR);
    QStringList files, pages;
    onIntegrationTab({}, [&](TF_ParametrosVendaDetalhe& e, TabIntegracao& tab) {
        auto save = [&](const QString& name) {
            const QString file = folder + QStringLiteral("/integracao_%1.png").arg(name);
            // grab() pictures the whole editor, so each picture shows the tab in the state set
            // just before it.
            EXPECT_TRUE(e.grab().save(file));
            files << file;
        };
        // One picture per sub-tab, named after the page's objectName; each title is kept to check
        // the order of the sub-tabs.
        for (int i = 0; i < tab.PageControl8->count(); ++i) {
            tab.PageControl8->setCurrentIndex(i);
            pages << tab.PageControl8->tabText(i);
            save(tab.PageControl8->widget(i)->objectName());
        }
        // The routing page is made current so the planner pictures show its panels.
        tab.PageControl8->setCurrentWidget(tab.TabSheet1);
        // Planner keys 1 to 5 are the same five keys the visibility test checks.
        for (int planner = 1; planner <= 5; ++planner) {
            tab.cbxLayoutIntegracao->setKeyValue(planner);
            save(QStringLiteral("planner_%1").arg(planner));
        }
        // The monitoring page is made current so each service's own page shows in its picture.
        tab.PageControl8->setCurrentWidget(tab.TabSheet4);
        for (const char* service : {"R", "P", "T", "X", "A"}) {
            tab.cmbLayoutIntegracao->setKeyValue(QString::fromLatin1(service));
            save(QStringLiteral("service_%1").arg(QLatin1String(service)));
        }
    });
    // Six sub-tabs, checked by title and in tab order.
    EXPECT_EQ(pages, (QStringList{u("Sistema de Roteirização"), QStringLiteral("Sistema Monitoramento"), u("Safe Trace - Garantia Procedência"),
                                  QStringLiteral("JCOM"), u("Integração Pré Cadastro Cliente"), QStringLiteral("Multi CTe")}));
    // A picture of size 0, or one never written, fails with its path in the message.
    for (const QString& f : files) EXPECT_GT(QFileInfo(f).size(), 0) << f.toStdString();
}

// The route planner chosen decides the routing panels; the monitoring service the one page
// of its own; with Ravex 1.0 the import path shows for the plain route planner only.
TEST_F(IntegracaoTabTest, PlannerAndServiceDecideWhatShows)
{
    // Planners 1, 2, 3 and 5 all show the export and import paths, so the expected lists reuse
    // these two names.
    const QString paths = QStringLiteral("pnlExportacao"), import = QStringLiteral("pnlCaminhoImportacao");
    const struct {
        int planner;
        QStringList panels;
    } planners[] = {
        {1, {paths, import}},
        {2, {paths, import, QStringLiteral("pnlWebservice")}},
        {3, {paths, import, QStringLiteral("pnlDespesaPedagio"), QStringLiteral("pnlAtualizaCoordenadasCliente")}},
        {4, {QStringLiteral("pnlApiRavex")}},
        {5, {paths, import, QStringLiteral("pnlRoteirizacaoCrossdocking")}},
    };
    QList<QStringList> panels;
    QStringList services;
    // importWithRavexPlanner2 starts true because it is expected false; if it were never measured
    // the check would still fail.
    bool importAfterPathFind = false, importWithRavexPlanner1 = false, importWithRavexPlanner2 = true, ravexFieldsOnPlanner4 = false;
    // Service 'P' is stored, so the first recorded service page is PathFind's, before any service
    // is picked.
    onIntegrationTab(QStringLiteral("LAYOUT_INTEGRACAO = 'P'"), [&](TF_ParametrosVendaDetalhe& e, TabIntegracao& tab) {
        QWidget* importEdit = e.findChild<QWidget*>(QStringLiteral("edtCaminhoArquivoImportacao"));
        for (const auto& p : planners) {
            // Each planner key shows its panels at once; there is no need to leave the field.
            tab.cbxLayoutIntegracao->setKeyValue(p.planner);
            panels << shownPanels(tab);
            // Planner 4 also shows the Ravex API fields inside its panel, while the import path
            // edit stays hidden.
            if (p.planner == 4)
                ravexFieldsOnPlanner4 = tab.dbIdApiRav2->isVisibleTo(tab.TabSheet1)
                                        && e.findChild<QWidget*>(QStringLiteral("DBE_IdEmbacadorRavex"))->isVisibleTo(tab.TabSheet1)
                                        && !importEdit->isVisibleTo(tab.TabSheet1);
        }
        // The joined names form one entry per service, so two visible pages would appear as "a,b"
        // and fail the comparison.
        services << shownServices(tab).join(QLatin1Char(','));
        // With PathFind the import path stays as it was, whatever the planner.
        tab.cbxLayoutIntegracao->setKeyValue(2);
        importAfterPathFind = importEdit->isVisibleTo(tab.TabSheet1);
        // 'P' was recorded above; these four services, in this order, give tbsRavex, tbsTrafegus,
        // tbsRavex2 and tbsApisul.
        for (const char* service : {"R", "T", "X", "A"}) {
            tab.cmbLayoutIntegracao->setKeyValue(QString::fromLatin1(service));
            services << shownServices(tab).join(QLatin1Char(','));
        }
        // Ravex 1.0 with planner 2 hides the import path; switching back to planner 1 shows it
        // again.
        tab.cmbLayoutIntegracao->setKeyValue(QStringLiteral("R"));
        importWithRavexPlanner2 = importEdit->isVisibleTo(tab.TabSheet1);
        tab.cbxLayoutIntegracao->setKeyValue(1);
        importWithRavexPlanner1 = importEdit->isVisibleTo(tab.TabSheet1);
    });
    // panels[i] was recorded for planners[i], so the index pairs each result with its expected
    // list.
    for (int i = 0; i < panels.size(); ++i) EXPECT_EQ(panels[i], planners[i].panels) << "planner " << planners[i].planner;
    EXPECT_TRUE(ravexFieldsOnPlanner4);
    EXPECT_EQ(services, (QStringList{QStringLiteral("tbsPathFind"), QStringLiteral("tbsRavex"), QStringLiteral("tbsTrafegus"),
                                     QStringLiteral("tbsRavex2"), QStringLiteral("tbsApisul")}));
    EXPECT_TRUE(importAfterPathFind);
    EXPECT_FALSE(importWithRavexPlanner2);
    EXPECT_TRUE(importWithRavexPlanner1);
}

// The row as stored decides what shows when the editor opens.
TEST_F(IntegracaoTabTest, StoredPlannerShowsItsPanelsOnOpening)
{
    QStringList panels, services;
    // Planner 4 and service 'T' are the keys that give the Ravex API panel and the Trafegus page
    // when picked by hand in the test above.
    onIntegrationTab(QStringLiteral("LAYOUT_EXPORTACAO_DADOS = 4, LAYOUT_INTEGRACAO = 'T'"), [&](TF_ParametrosVendaDetalhe&, TabIntegracao& tab) {
        panels = shownPanels(tab);
        services = shownServices(tab);
    });
    EXPECT_EQ(panels, QStringList{QStringLiteral("pnlApiRavex")});
    EXPECT_EQ(services, QStringList{QStringLiteral("tbsTrafegus")});
}

// "Código PGR Padrão" takes digits only; pasting is allowed.
TEST_F(IntegracaoTabTest, PgrCodeTakesDigitsAndPaste)
{
    QString typed, pasted;
    // The code starts NULL so the edit is empty, and service 'T' shows the Trafegus page that
    // holds it.
    onIntegrationTab(QStringLiteral("CODIGO_PGR_PADRAO = NULL, LAYOUT_INTEGRACAO = 'T'"), [&](TF_ParametrosVendaDetalhe& e, TabIntegracao& tab) {
        // The monitoring page is made current so the edit can take focus and the key events.
        tab.PageControl8->setCurrentWidget(tab.TabSheet4);
        auto* pgr = e.findChild<QLineEdit*>(QStringLiteral("dbCodigoPGR_Padrao"));
        ASSERT_NE(pgr, nullptr);
        pgr->setFocus();
        // Of "1a2B-3 ,4" only 1, 2, 3 and 4 reach the text; the backspace then removes the 4,
        // giving "123".
        QTest::keyClicks(pgr, QStringLiteral("1a2B-3 ,4"));
        QTest::keyClick(pgr, Qt::Key_Backspace);
        typed = pgr->text();
        // Ctrl+V with "77" on the clipboard and the cursor at the end appends it, giving "12377".
        QApplication::clipboard()->setText(QStringLiteral("77"));
        QTest::keyClick(pgr, Qt::Key_V, Qt::ControlModifier);
        pasted = pgr->text();
    });
    EXPECT_EQ(typed, QStringLiteral("123"));
    EXPECT_EQ(pasted, QStringLiteral("12377"));
}

// The toll expense takes a credit expense type's key and description; a debit type or an
// unknown code is refused with its message and the field keeps the focus.
TEST_F(IntegracaoTabTest, TollExpenseTakesCreditTypesOnly)
{
    // The lowest code of each expense type, so the cases need no fixed codes from the data.
    const auto code = [this](const char* type) {
        return scalar(QStringLiteral("SELECT MIN(CODIGO_DESPESA) FROM KORVA_FRO.TIPO_DESPESA WHERE TIPO_DESPESA = '%1'").arg(QLatin1String(type)))
            .toString();
    };
    const struct {
        QString typed;
        QString message;
    } cases[] = {
        {code("C"), {}},
        {code("D"), u("Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.")},
        {QStringLiteral("987654"), u("Tipo Despesa inválido ou não cadastrado.")},
    };
    // Each case opens the editor anew, so a refused code cannot affect the next one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // An empty code means the database has no expense type of that kind, and the case would
        // test nothing.
        ASSERT_FALSE(c.typed.isEmpty());
        QVariant key, description;
        bool focusKept = false;
        // Planner 3 is the one that shows the toll expense panel.
        onIntegrationTab(QStringLiteral("LAYOUT_EXPORTACAO_DADOS = 3"), [&](TF_ParametrosVendaDetalhe& e, TabIntegracao&) {
            auto* edit = e.findChild<QLineEdit*>(QStringLiteral("edtDespesaPedagio"));
            // Leaving the field is what triggers the check; for a refused code focusKept shows
            // whether the editor sent focus back.
            typeAndLeave(edit, c.typed);
            focusKept = edit->hasFocus();
            key = value(e, "ID_TIPO_DESPESA_PEDAGIO");
            description = value(e, "DESCRICAO_DESPESA_PEDAGIO");
        });
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
            // The column stores the type's SEQUENCIAL_TIPO_DESPESA, not the code typed, so the
            // check looks that key up by the code.
            EXPECT_EQ(key.toString(),
                      scalar(QStringLiteral("SELECT SEQUENCIAL_TIPO_DESPESA FROM KORVA_FRO.TIPO_DESPESA WHERE CODIGO_DESPESA = %1").arg(c.typed))
                          .toString());
            EXPECT_FALSE(description.toString().isEmpty());
        } else {
            EXPECT_EQ(messages, QStringList{c.message});
            EXPECT_TRUE(focusKept);
            // A refused code leaves both columns NULL, as they were before typing.
            EXPECT_TRUE(key.isNull());
            EXPECT_TRUE(description.isNull());
        }
        // messages builds up across runs of onIntegrationTab, so it is cleared before the next
        // case is checked.
        messages.clear();
    }
}

// Each field of an API shows the name of its own API: looking one up never changes what
// another shows.
TEST_F(IntegracaoTabTest, EachApiFieldShowsItsOwnName)
{
    QString ravexPlanner, ravexMonitoring, trafegus, trafegusBefore;
    // Planner 4 shows the Ravex API field; the Ravex API starts as 3 and the Trafegus API as 4.
    onIntegrationTab(QStringLiteral("LAYOUT_EXPORTACAO_DADOS = 4, ID_API_RAVEX = 3, ID_API_CARGA_TRAFEGUS = 4"),
                     [&](TF_ParametrosVendaDetalhe&, TabIntegracao& tab) {
                         // Looked up under the tab; ASSERT_NE ends the callback early if the name
                         // has no QLineEdit.
                         auto* trafegusName = tab.findChild<QLineEdit*>(QStringLiteral("txtAPI_IntegracaoTrafegus"));
                         ASSERT_NE(trafegusName, nullptr);
                         trafegusBefore = trafegusName->text();
                         // Typing 5 and leaving looks up API 5 through the code edit of
                         // dbIdApiRav2.
                         typeAndLeave(tab.dbIdApiRav2->codeEdit(), QStringLiteral("5"));
                         ravexPlanner = tab.dbIdApiRav2->descriptionEdit()->text();
                         // The monitoring Ravex field is expected to show API 5's name too, while
                         // Trafegus's stays unchanged.
                         ravexMonitoring = tab.dbApiIntegracaoRavex2->descriptionEdit()->text();
                         trafegus = trafegusName->text();
                     });
    // Expected names are read from KORVA_MAT.INTEGRACAO_API, so the test does not depend on the
    // names in the data.
    const QString five = scalar(QStringLiteral("SELECT NOME FROM KORVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 5")).toString();
    const QString four = scalar(QStringLiteral("SELECT NOME FROM KORVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 4")).toString();
    EXPECT_EQ(ravexPlanner, five);
    EXPECT_EQ(ravexMonitoring, five);
    EXPECT_EQ(trafegusBefore, four);
    EXPECT_EQ(trafegus, four);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// The folder buttons open the folder window on the row's folder and store the one chosen; any
// key in the Ravex 1.0 export path opens it too.
TEST_F(IntegracaoTabTest, FoldersAreChosenInTheFolderWindow)
{
    // The folder must exist, so a temporary one is made; it is removed when root goes out of
    // scope.
    QTemporaryDir root;
    const QString chosen = QDir::toNativeSeparators(root.path());
    QStringList starts;
    // Called for each window that opens; its start text is recorded, then the temporary folder is
    // chosen with OK.
    otherWindow = [&](QDialog& window) {
        // ASSERT_NE returns from this lambda if any window other than the folder window opens.
        auto* folders = qobject_cast<platform::ui::FolderDialog*>(&window);
        ASSERT_NE(folders, nullptr);
        starts << folders->edtPasta->text();
        folders->edtPasta->setText(chosen);
        folders->btnOK->click();
    };
    QVariant exportPath, importPath, xmlPath;
    // Planner 1 and service 'R' show both routing paths and the Ravex 1.0 export path; the import
    // path starts NULL.
    onIntegrationTab(QStringLiteral("LAYOUT_EXPORTACAO_DADOS = 1, LAYOUT_INTEGRACAO = 'R', CAMINHO_IMP_PED_ROTEIRIZADOR = NULL"),
                     [&](TF_ParametrosVendaDetalhe& e, TabIntegracao& tab) {
                         tab.btnCaminhoArquivoExportacao->click();
                         tab.btnCaminhoArquivoImportacao->click();
                         // The monitoring page is made current so the XML path edit can take the
                         // key.
                         tab.PageControl8->setCurrentWidget(tab.TabSheet4);
                         auto* xml = e.findChild<QLineEdit*>(QStringLiteral("edtCaminhoExportacao"));
                         xml->setFocus();
                         // The X key only opens the folder window; it is not typed, because the
                         // column ends up as exactly the chosen folder.
                         QTest::keyClick(xml, Qt::Key_X);
                         exportPath = value(e, "CAMINHO_GRAVACAO_ARQUIVO_EXP");
                         importPath = value(e, "CAMINHO_IMP_PED_ROTEIRIZADOR");
                         xmlPath = value(e, "CAMINHO_EXPORTACAO_XML");
                     });
    // Three openings: export button, import button and the key in the XML path; only the first two
    // start folders are checked.
    ASSERT_EQ(starts.size(), 3);
    // The export window starts on the folder already stored in the row.
    EXPECT_EQ(starts[0], QStringLiteral("C:\\KorvaSuite\\Roteirizador\\Saida\\Empresa002"));
    // With no import path stored, the window starts on the application's folder.
    EXPECT_EQ(starts[1], QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    EXPECT_EQ(exportPath.toString(), chosen);
    EXPECT_EQ(importPath.toString(), chosen);
    EXPECT_EQ(xmlPath.toString(), chosen);
}

}  // namespace editor_test

namespace editor_test {
namespace {

using editor::TabIntegracao;

// Six edits whose read-only state follows the switch; the test expects all six editable when it is
// on.
const char* const kSafeTraceEdits[] = {"edtUsuarioSafeTrace", "edtSenhaSafeTrace", "edtHostSafeTrace",
                                       "edtUrlSafeTrace",     "edtDestinatarioSafeTrace", "edtAutoTextoSafeTrace"};
// Three buttons whose enabled state follows the switch; the test expects all three enabled when it
// is on.
const char* const kSafeTraceButtons[] = {"btnAutoTextoSafeTrace", "btnIncluirClienteSafeTrace", "btnExcluirClienteSafeTrace"};

// What safeTraceState counts at one moment; customersShown stays -1 only if no count was taken.
struct SafeTraceState {
    int editable = 0;
    int buttonsEnabled = 0;
    int customersShown = -1;
};

// Counts editable edits and enabled buttons by name; a name that is not found counts as neither.
SafeTraceState safeTraceState(TabIntegracao& tab)
{
    SafeTraceState s;
    for (const char* name : kSafeTraceEdits)
        if (auto* edit = tab.findChild<QLineEdit*>(QString::fromLatin1(name)); edit && !edit->isReadOnly()) ++s.editable;
    for (const char* name : kSafeTraceButtons)
        if (auto* b = tab.findChild<QToolButton*>(QString::fromLatin1(name)); b && b->isEnabled()) ++s.buttonsEnabled;
    // An inactive query counts as an empty list rather than reading recordCount from a closed
    // query.
    s.customersShown = tab.Q_ClientesSafeTrace->isActive() ? tab.Q_ClientesSafeTrace->recordCount() : 0;
    return s;
}

// Clicks 8 pixels from the left edge, at mid-height, where a check box's indicator sits in a
// left-to-right layout, so the click toggles the box.
void clickBox(QWidget* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

}  // namespace

// Off, the Safe Trace settings are read-only, its buttons disabled and the list empty; a
// click on the switch opens them all, and another closes them again.
TEST_F(IntegracaoTabTest, SafeTraceFollowsItsSwitch)
{
    // All customers off, then only the one with the lowest code on, so an open list shows exactly
    // one row.
    asSuiteOwner(QStringLiteral("UPDATE KORVA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 0"));
    asSuiteOwner(QStringLiteral("UPDATE KORVA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 1 WHERE CODIGO_CLIENTE = "
                                "(SELECT MIN(CODIGO_CLIENTE) FROM KORVA_FIN.CLIENTE)"));
    QList<SafeTraceState> states;
    onIntegrationTab(QStringLiteral("INTEGRA_SAFE_TRACE = 0"), [&](TF_ParametrosVendaDetalhe& e, TabIntegracao& tab) {
        // TabSheet32 is the Safe Trace page; it is made current before the three states are taken.
        tab.PageControl8->setCurrentWidget(tab.TabSheet32);
        QWidget* box = e.findChild<QWidget*>(QStringLiteral("ckbRealizaIntegracaoSafeTrace"));
        states << safeTraceState(tab);
        clickBox(box);
        states << safeTraceState(tab);
        clickBox(box);
        states << safeTraceState(tab);
    });
    ASSERT_EQ(states.size(), 3);
    EXPECT_EQ(states[0].editable, 0);
    EXPECT_EQ(states[0].buttonsEnabled, 0);
    EXPECT_EQ(states[0].customersShown, 0);
    // All six edits and all three buttons open with the switch, and the one marked customer is
    // listed.
    EXPECT_EQ(states[1].editable, 6);
    EXPECT_EQ(states[1].buttonsEnabled, 3);
    EXPECT_EQ(states[1].customersShown, 1);
    EXPECT_EQ(states[2].editable, 0);
    EXPECT_EQ(states[2].buttonsEnabled, 0);
    EXPECT_EQ(states[2].customersShown, 0);
}

// A customer added or removed is marked at once: closing the editor without saving keeps the
// mark, and the list shows it while the editor is open.
TEST_F(IntegracaoTabTest, SafeTraceCustomersAreMarkedAtOnce)
{
    // No customer starts marked, so the final count counts only what this case leaves.
    asSuiteOwner(QStringLiteral("UPDATE KORVA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 0"));
    // Counts marks in the database, so it reflects rows written during the session even though the
    // editor was not saved.
    const auto marked = [this] { return scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIN.CLIENTE WHERE ATIVO_SAFE_TRACE = 1")).toInt(); };
    QVariant picked;
    // Answers the search window with the code in its current row and OK; picked shows that the
    // window actually opened.
    search = [&](framework::TF_PesquisaGlobalXE& d) {
        picked = d.cdsMain->fieldByName(u("Código")).value();
        d.B_OK->click();
    };
    int shownAfterAdding = -1, shownAfterRemoving = -1;
    onIntegrationTab(QStringLiteral("INTEGRA_SAFE_TRACE = 1"), [&](TF_ParametrosVendaDetalhe&, TabIntegracao& tab) {
        tab.PageControl8->setCurrentWidget(tab.TabSheet32);
        // Two clicks, each answered by the search hook; the list is expected to hold two rows
        // afterwards.
        tab.btnIncluirClienteSafeTrace->click();
        tab.btnIncluirClienteSafeTrace->click();
        shownAfterAdding = tab.Q_ClientesSafeTrace->recordCount();
        // Yes to the delete question; it is set just before the click so no earlier dialog takes
        // it.
        answers = {platform::ui::mrYes};
        tab.btnExcluirClienteSafeTrace->click();
        shownAfterRemoving = tab.Q_ClientesSafeTrace->recordCount();
    });
    ASSERT_FALSE(picked.isNull());
    EXPECT_EQ(shownAfterAdding, 2);
    EXPECT_EQ(shownAfterRemoving, 1);
    // One mark left after leaving without saving: the add and remove changed the customers
    // straight away.
    EXPECT_EQ(marked(), 1);
    // The delete question is the only message in the session.
    EXPECT_EQ(messages, QStringList{u("Deseja excluir o Cliente selecionado?")});

    // Removing from an empty list takes nobody out.
    asSuiteOwner(QStringLiteral("UPDATE KORVA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 0"));
    // The row keeps INTEGRA_SAFE_TRACE = 1 from the first opening, because an empty assignment
    // string skips the UPDATE.
    messages.clear();
    onIntegrationTab({}, [&](TF_ParametrosVendaDetalhe&, TabIntegracao& tab) {
        answers = {platform::ui::mrYes};
        // With no customer listed, the click must leave the marks at 0.
        tab.btnExcluirClienteSafeTrace->click();
    });
    EXPECT_EQ(marked(), 0);
}

// The passwords of the outside services are stored as typed and never shown.
TEST_F(IntegracaoTabTest, PasswordsAreMasked)
{
    // Collects the names of edits that are missing, not in password mode, or showing the stored
    // text.
    QStringList clear;
    onIntegrationTab(QStringLiteral("SENHA_WS_VISILOG = 'segredo1', WEB_SERVICE_SENHA = 'segredo2', SENHA_SAFE_TRACE = 'segredo3'"),
                     [&](TF_ParametrosVendaDetalhe& e, TabIntegracao&) {
                         // The three password edits of the web services (Visilog, web service and
                         // Safe Trace), checked with the same rule.
                         for (const char* name : {"DBEdit34", "edtSenha", "edtSenhaSafeTrace"}) {
                             auto* edit = e.findChild<QLineEdit*>(QString::fromLatin1(name));
                             // displayText is the text as drawn, so in password mode it should
                             // show mask characters, not "segredo".
                             if (!edit || edit->echoMode() != QLineEdit::Password || edit->displayText().contains(QStringLiteral("segredo")))
                                 clear << QString::fromLatin1(name);
                         }
                     });
    EXPECT_TRUE(clear.isEmpty()) << clear.join(QLatin1Char(',')).toStdString();
}

// A type of service brings floor area, staff, levels and "Bandejado" from its first item and
// decides the channel; one without items is refused; clearing it keeps "Bandejado".
TEST_F(IntegracaoTabTest, TypeOfServiceBringsItsClasses)
{
    // Type 9 has no items, so typing it must be refused.
    asSuiteOwner(u("INSERT INTO KORVA_VEN.TIPO_ATENDIMENTO (ID_TIPO_ATENDIMENTO, DESCRICAO, ATIVO) VALUES (9, 'Sem itens', 1)"));
    // Classes are read in this order; the expected list 1, 1, 2, 2, 2 pairs with them, so
    // BANDEJADO is the fourth.
    const char* const classes[] = {"ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_NIVEIS", "BANDEJADO", "ID_CANAL_VENDAS"};
    const char* const descriptions[] = {"DESCRICAO_CLIENTE_METRAGEM", "DESCRICAO_CLIENTE_FUNCIONARIO", "DESCRICAO_NIVEIS", "DESCRICAO_CANAL_VENDAS"};
    QList<int> chosen;
    QVariantList cleared;
    QStringList shown, shownCleared;
    QStringList refused;
    // BANDEJADO starts at 0, so its 2 after typing 3 can only come from type 3.
    onIntegrationTab(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE = 1, ID_TIPO_ATENDIMENTO = NULL, BANDEJADO = 0"),
                     [&](TF_ParametrosVendaDetalhe& e, TabIntegracao& tab) {
                         // The pre-registration page holds the type of service field.
                         tab.PageControl8->setCurrentWidget(tab.TabSheetIntegracaoPreCadastro);
                         auto* service = e.findChild<QLineEdit*>(QStringLiteral("edtTipoAtendimento"));
                         typeAndLeave(service, QStringLiteral("3"));
                         for (const char* c : classes) chosen << value(e, c).toInt();
                         for (const char* d : descriptions) shown << value(e, d).toString();
                         typeAndLeave(service, QStringLiteral("9"));
                         // Taken right after typing 9; it must hold only the refusal, so typing 3
                         // is expected to add no message.
                         refused = messages;
                         // Clearing the field must empty every class except BANDEJADO, which keeps
                         // the 2 that type 3 set.
                         typeAndLeave(service, {});
                         for (const char* c : classes) cleared << value(e, c);
                         for (const char* d : descriptions) shownCleared << value(e, d).toString();
                     });
    EXPECT_EQ(chosen, (QList<int>{1, 1, 2, 2, 2}));
    for (const QString& d : shown) EXPECT_FALSE(d.isEmpty());
    EXPECT_EQ(refused, QStringList{u("Itens do Tipo de Atendimento não Cadastrado!")});
    ASSERT_EQ(cleared.size(), 5);
    // Indexes 0, 1, 2 and 4 are metragem, funcionarios, niveis and channel; index 3, BANDEJADO, is
    // checked apart.
    for (int i : {0, 1, 2, 4}) EXPECT_TRUE(cleared[i].isNull()) << classes[i];
    EXPECT_EQ(cleared[3].toInt(), 2);
    // A NULL description converts to an empty string, so empty here means cleared.
    for (const QString& d : shownCleared) EXPECT_TRUE(d.isEmpty()) << d.toStdString();
}

// The same customer type typed in one company and then in another is checked in both: each
// row stores the type it shows.
TEST_F(IntegracaoTabTest, ACustomerTypeIsCheckedInEveryCompany)
{
    QVariant first, second;
    QString secondShown;
    // The same UPDATE runs for each company, so both rows start at type 1 and any 2 comes from the
    // typed code.
    for (int company : {2, 3}) {
        // The company is passed as the last argument, so select opens company 2 and then company
        // 3.
        onIntegrationTab(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE = 1"),
                         [&](TF_ParametrosVendaDetalhe& e, TabIntegracao& tab) {
                             tab.PageControl8->setCurrentWidget(tab.TabSheetIntegracaoPreCadastro);
                             // Code 20 typed and left; each company's row must then hold the
                             // sequential 2.
                             typeAndLeave(e.findChild<QLineEdit*>(QStringLiteral("edtTipoCliente")), QStringLiteral("20"));
                             (company == 2 ? first : second) = value(e, "SEQUENCIAL_TIPO_CLIENTE");
                             // Only the second company's description is checked, to show the
                             // lookup also filled the later row.
                             if (company == 3) secondShown = value(e, "DESCRICAO_TIPO_CLIENTE").toString();
                         },
                         company);
    }
    EXPECT_EQ(first.toInt(), 2);
    EXPECT_EQ(second.toInt(), 2);
    EXPECT_EQ(secondShown, QStringLiteral("Atacadista"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// Unchecking "Ativar Integração Multi CTe" while editing empties its eleven columns and
// disables its controls; a loaded row keeps what it stores.
TEST_F(IntegracaoTabTest, UncheckingMultiCteEmptiesItsColumns)
{
    // Eleven columns; those not in the UPDATE are filled from what the row already stores, since
    // all eleven are expected non-null.
    const char* const columns[] = {"CODIGO_FILIAL_INTEG_MULTI_CTE", "ID_INTEGRACAO_API_MULTI_CTE", "DESC_INTEGRACAO_API_MULTI_CTE",
                                   "DESCR_CATEGORIA_CTE_COMPL", "DESCR_CATEGORIA_CTE", "MULTICTE_CATEGORIA", "MULTICTE_COMP_CATEGORIA",
                                   "MULTICTE_CONTA_CONTABIL", "MULTICTE_OBJETO_CUSTO", "DESCR_CONTA_CONTABIL_MC", "DESCR_OBJETO_CUSTO_MC"};
    // Six edits that must be enabled with the switch on and disabled once it is off.
    const char* const controls[] = {"edtAPIIntegracaoMultiCTe", "edtCodigoFilialIntegracaoMultiCTe", "dbeCategoriaCTe",
                                    "dbeCategoriaCTeComplementar", "dbeContaContabilMultiCteDistribuicaoFinanceira",
                                    "dbeObjetoCustoMultiCteDistribuicaoFinanceira"};
    QStringList filledBefore, filledAfter, enabledAfter;
    // Starts true and is ANDed over the controls, so one disabled control makes it false.
    bool enabledBefore = true;
    onIntegrationTab(QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE = 1, CODIGO_FILIAL_INTEG_MULTI_CTE = 2, ID_INTEGRACAO_API_MULTI_CTE = 6"),
                     [&](TF_ParametrosVendaDetalhe& e, TabIntegracao& tab) {
                         tab.PageControl8->setCurrentWidget(tab.tabMultiCTe);
                         for (const char* c : columns)
                             if (!value(e, c).isNull()) filledBefore << QString::fromLatin1(c);
                         for (const char* name : controls) enabledBefore = enabledBefore && e.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled();
                         // Unchecking while the row is in edit is what empties the columns;
                         // opening a row with values leaves them as stored.
                         clickBox(e.findChild<QWidget*>(QStringLiteral("ckbAtivarIntegracaoMultiCTe")));
                         for (const char* c : columns)
                             if (!value(e, c).isNull()) filledAfter << QString::fromLatin1(c);
                         for (const char* name : controls)
                             if (e.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) enabledAfter << QString::fromLatin1(name);
                         // Three of the lookup buttons are checked alongside the edits.
                         for (const char* name : {"btnAPIIntegracaoMultiCTe", "btnCategoriaCTe", "sbObjetoCustoMultiCteDistribuicaoFinanceira"})
                             if (e.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) enabledAfter << QString::fromLatin1(name);
                     });
    EXPECT_EQ(filledBefore.size(), 11) << filledBefore.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(enabledBefore);
    EXPECT_TRUE(filledAfter.isEmpty()) << filledAfter.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(enabledAfter.isEmpty()) << enabledAfter.join(QLatin1Char(',')).toStdString();
}

// The cost object typed must go with the account under the unified chart (branch 3's own
// account takes 1 and 5 only); without it any active one will do. The button asks for the
// account first.
TEST_F(IntegracaoTabTest, MultiCteCostObjectFollowsTheAccount)
{
    // The refusal is kept in one string so the case table can list it as the expected message.
    const QString refused = u("O \"Objeto Custo\" informado não pode ser usado para a \"Conta Contábil\" informada.");
    const struct {
        bool unified;
        const char* typed;
        QVariant kept;
        QStringList messages;
    } cases[] = {
        {true, "2", QVariant(), {refused}},
        {true, "5", 5, {}},
        {false, "2", 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.unified).arg(QLatin1String(c.typed)).toStdString());
        // The setting is in KORVA.CONFIG_KORVA and applies to every company, so each case sets it
        // before opening.
        asSuiteOwner(QStringLiteral("UPDATE KORVA.CONFIG_KORVA SET PLANO_CONTAS_UNIFICADO = %1").arg(c.unified ? 1 : 0));
        QVariant kept;
        // Account 210304 is set and the cost object starts NULL, so only the typed code can fill
        // it; the row is company 3's.
        onIntegrationTab(QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE = 1, MULTICTE_CONTA_CONTABIL = 210304, MULTICTE_OBJETO_CUSTO = NULL"),
                         [&](TF_ParametrosVendaDetalhe& e, TabIntegracao& tab) {
                             tab.PageControl8->setCurrentWidget(tab.tabMultiCTe);
                             typeAndLeave(e.findChild<QLineEdit*>(QStringLiteral("dbeObjetoCustoMultiCteDistribuicaoFinanceira")),
                                          QString::fromLatin1(c.typed));
                             kept = value(e, "MULTICTE_OBJETO_CUSTO");
                         },
                         3);
        // Null-ness is compared first, because toInt of a null QVariant gives 0 and cannot tell
        // NULL from 0.
        EXPECT_EQ(kept.isNull(), c.kept.isNull());
        if (!c.kept.isNull()) {
            EXPECT_EQ(kept.toInt(), c.kept.toInt());
        }
        // Exactly the expected messages: one refusal, or none for a kept object.
        EXPECT_EQ(messages, c.messages);
        messages.clear();
    }
    int searches = -1;
    // With no account, the cost object button must not open a search.
    onIntegrationTab(QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE = 1, MULTICTE_CONTA_CONTABIL = NULL"),
                     [&](TF_ParametrosVendaDetalhe& e, TabIntegracao& tab) {
                         tab.PageControl8->setCurrentWidget(tab.tabMultiCTe);
                         // searchesShown is read before and after the click, so earlier searches
                         // do not affect the difference.
                         const int before = searchesShown;
                         e.findChild<QToolButton*>(QStringLiteral("sbObjetoCustoMultiCteDistribuicaoFinanceira"))->click();
                         searches = searchesShown - before;
                     });
    // No search window opened; the only effect is the message asking for the account.
    EXPECT_EQ(searches, 0);
    EXPECT_EQ(messages, QStringList{u("Informe o campo \"Conta Contábil\".")});
}

}  // namespace editor_test

namespace editor_test {

// The screen's component names, as the suite's people know them, are names of the running editor.
TEST_F(IntegracaoTabTest, EveryComponentKeepsItsName)
{
    // Tab sheets, panels, edits, buttons and queries alike; Q_ names are queries, which is why the
    // search uses QObject, not QWidget.
    const char* const names[] = {
        "tabRoteirizacao", "PageControl8", "TabSheet1", "TabSheet4", "TabSheet32", "tbsJCOM", "TabSheetIntegracaoPreCadastro", "tabMultiCTe",
        "cbxLayoutIntegracao", "Q_LayoutIntegracao", "rgRoteirizarPedido", "rgRoteirizarPedidoFiltro", "pnlExportacao",
        "pnlCaminhoExportacao", "edtCaminhoArquivoExportacao", "btnCaminhoArquivoExportacao", "pnlCaminhoImportacao",
        "edtCaminhoArquivoImportacao", "btnCaminhoArquivoImportacao", "pnlWebservice", "DBEdit6", "DBEdit34", "pnlDespesaPedagio",
        "edtDespesaPedagio", "btnDespesaPedagio", "pnlApiRavex", "dbIdApiRav2", "btnIdApiRav2", "DBEdit2", "DBE_IdEmbacadorRavex",
        "pnlAtualizaCoordenadasCliente", "dbckbAtualizaCoordenadasCliente", "pnlRoteirizacaoCrossdocking", "cbRoteirizacaoCrossdocking",
        "chkUtilizaMonitoramento", "cmbLayoutIntegracao", "Q_LayoutIntegracaoMonitoramento", "pgcLayoutIntegracao", "tbsRavex",
        "tbsPathFind", "tbsTrafegus", "tbsRavex2", "tbsApisul", "edtCaminhoExportacao", "SpeedButton5", "edtTempMinima", "edtTempMaxima",
        "edtCodigoCancelamento", "cmbDistribuicao", "Q_TipoMonitoramento", "edtUsuario", "edtSenha", "edtHost", "edtUrl",
        "dbAPI_IntegracaoPathFind", "btAPI_IntegracaoPathFind", "dbAPI_IntegracaoTrafegus", "btAPI_IntegracaoTrafegus",
        "dbCodigoPGR_Padrao", "dbApiIntegracaoRavex2", "btAPI_IntegracaoRavex2", "dbApiIntegracaoApisul", "btAPI_IntegracaoApisul",
        "ckbRealizaIntegracaoSafeTrace", "gpWebServiceSafeTrace", "edtUsuarioSafeTrace", "edtSenhaSafeTrace", "edtHostSafeTrace",
        "edtUrlSafeTrace", "gbNotificacaoSafeTrace", "edtDestinatarioSafeTrace", "edtAutoTextoSafeTrace", "btnAutoTextoSafeTrace",
        "txtAutoTextoSafeTrace", "gbClientesAtivosSafeTrace", "cxGridClientesSafeTrace", "Q_ClientesSafeTrace",
        "btnIncluirClienteSafeTrace", "btnExcluirClienteSafeTrace", "cbxAtualizaStatus", "cbxAgrupaPedido", "rgIntegracaoClienteJCOM",
        "DBEditagente", "btnagente", "DBdescagente", "dbregiaovendaprecad", "btnregiaovenda", "dbregiaovenda", "DBEdittipocadastro",
        "btntipocadstro", "DBTextdesctipocadastro", "edtTipoCliente", "btnTipoCliente", "txtTipoCliente", "txtDetalhe", "edtTamanho",
        "btnTamanho", "txtTamanho", "edtTipoAtendimento", "btnTipoAtendimento", "txtTipoAtendimento", "edtMetragem", "btnMetragem",
        "txtMetragem", "edtNivel", "btnNivel", "txtNivel", "edtFuncionarios", "btnFuncionarios", "txtFuncionarios", "rdgBandejados",
        "txtCanal", "edtPublico", "btnPublico", "txtPublico", "Q_BuscaCanalVendas", "Q_PermissaoUsuario", "ckbAtivarIntegracaoMultiCTe",
        "edtAPIIntegracaoMultiCTe", "btnAPIIntegracaoMultiCTe", "txtAPIIntegracaoMultiCTe", "edtCodigoFilialIntegracaoMultiCTe",
        "dbeCategoriaCTe", "btnCategoriaCTe", "txtCategoriaCTe", "dbeCategoriaCTeComplementar", "btnCategoriaCTeComplementar",
        "txtCategoriaCTeComplementar", "dbeContaContabilMultiCteDistribuicaoFinanceira", "sbContaContabilMultiCteDistribuicaoFinanceira",
        "txtContaContabilMultiCteDistribuicaoFinanceira", "dbeObjetoCustoMultiCteDistribuicaoFinanceira",
        "sbObjetoCustoMultiCteDistribuicaoFinanceira", "txtObjetoCustoMultiCteDistribuicaoFinanceira"};
    QStringList missing;
    // The tab is left as it opens; names are searched among the editor's children.
    onIntegrationTab({}, [&](TF_ParametrosVendaDetalhe& e, TabIntegracao&) {
        for (const char* name : names)
            if (!e.findChild<QObject*>(QString::fromLatin1(name))) missing << QString::fromLatin1(name);
    });
    // Lists every missing name at once instead of stopping at the first.
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(',')).toStdString();
}

}  // namespace editor_test
