// The "Faturamento" tab's later pages in the editor: the Fundeinfra title with its account
// and cost object (read for the row's company), the freight in invoicing with its closing,
// retention and modalities, driven with clicks and keys.

#include "EditorFixture.h"

#include "editor/commercial/faturamento/TabFaturamento.h"
#include "editor/commercial/faturamento/U_ParametrosVendaDetalheModalidadeFrete.h"
#include "platform/ui/CodeLookupField.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace editor_test {
namespace {

// Tests the later pages of the billing tab in the sales-parameters detail editor. Each test seeds
// the company's parameter row and related tables with SQL as the suite owner, then opens the row
// from the list and runs its clicks and keys inside the fixture's drive hook while the editor is
// up. The fixture's messages, queued answers, search hook and other-window hook are shared with
// the editor, so tests set them before the action that consumes them. Values are captured into
// locals inside the callback and asserted after the editor has closed. In-memory field values from
// value() are compared with database values from stored() or scalar(). kCostObjectRefused is the
// message expected when a typed cost object is not accepted.
const QString kCostObjectRefused = u("O \"Objeto Custo\" informado não pode ser usado para a \"Conta Contábil\" informada.");

// The Fundeinfra title of a row: on, with every code of the demo, and the account given.
QString fundeinfraOn(qint64 account, const QString& costObject = QStringLiteral("NULL"))
{
    // Builds the SET clause that onBillingTab splices into its UPDATE; the default cost object is
    // the SQL text NULL, so fundeinfraOn(210304) gives "GERAR_CONTRIBUICAO_FUNDEINFRA = 1,
    // CONTA_CONTABIL_FUNDEINFRA = 210304, OBJETO_CUSTO_FUNDEINFRA = NULL".
    return QStringLiteral("GERAR_CONTRIBUICAO_FUNDEINFRA = 1, CONTA_CONTABIL_FUNDEINFRA = %1, OBJETO_CUSTO_FUNDEINFRA = %2")
        .arg(account)
        .arg(costObject);
}

// Adds to the editor fixture the round trip of opening one company's row on the billing tab, plus
// small readers for field values, Fundeinfra labels and the shared unified-chart setting.
class BillingPartTwoTest : public EditorTest {
public:
    // Opens the company's row on the billing tab with the columns set first, runs what the
    // user does there and leaves without saving (unless the action closed the editor).
    void onBillingTab(int company, const QString& assignments,
                      const std::function<void(TF_ParametrosVendaDetalhe&, editor::TabFaturamento&)>& act)
    {
        // An empty assignment list skips the UPDATE, so the row is opened exactly as the demo data
        // has it.
        if (!assignments.isEmpty())
            asSuiteOwner(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = %2").arg(assignments).arg(company));
        // The list is searched again before the row is selected, so select() chooses from rows
        // read after the UPDATE above.
        list->btnLocaliza->click();
        // Holds the messages as they stood when act finished, before leaving the editor can add
        // its own question.
        QStringList shown;
        // drive is the fixture's hook for the opened editor; it captures act and shown by
        // reference, so it is only valid while this call is running.
        drive = [&](TF_ParametrosVendaDetalhe& e) {
            e.PageControl1->setCurrentWidget(e.tabFaturamento);
            act(e, *e.tabFaturamento);
            shown = messages;
            // A save or other action may already have closed the editor, and then there is nothing
            // left to leave.
            if (!e.isVisible()) return;
            // Queues No for the question that the exit raises, so the edited row is dropped rather
            // than saved.
            answers = {platform::ui::mrNo};
            e.B_Sair->click();
        };
        ASSERT_TRUE(select(company));
        list->btnAltera->click();
        // Unused answers are cleared so they cannot answer a question in the next round, and
        // messages is reset so the exit question is not counted.
        answers.clear();
        messages = shown;
    }
    // Reads the editor's in-memory field, which can differ from the database until the row is
    // saved.
    static QVariant value(TF_ParametrosVendaDetalhe& e, const char* column)
    {
        return e.MainTable->fieldByName(QString::fromLatin1(column)).value();
    }
    // The tests select a page before reading it, because showing the Fundeinfra page is what fills
    // its descriptions, as the first test checks.
    static void showPage(editor::TabFaturamento& tab, QWidget* page) { tab.PageControl4->setCurrentWidget(page); }
    // Returns the description label shown beside the Fundeinfra code field of the given column.
    static QString label(editor::TabFaturamento& tab, const char* column)
    {
        return tab.fundeinfraDescription(QString::fromLatin1(column))->text();
    }
    // Sets a single global configuration flag that every company shares, so tests set it before
    // each editor opening that depends on it.
    void unifiedChart(bool on)
    {
        asSuiteOwner(QStringLiteral("UPDATE KORVA.CONFIG_KORVA SET PLANO_CONTAS_UNIFICADO = %1").arg(on ? 1 : 0));
    }
};

// The tests index results by this order: position 1 is the account and position 5 is the cost
// object.
const char* const kFundeinfraCodes[] = {"TIPO_IMPOSTO_FUNDEINFRA", "CONTA_CONTABIL_FUNDEINFRA", "FORNECEDOR_FUNDEINFRA",
                                        "ESPECIE_FUNDEINFRA",      "EMPRESA_LOCAL_FUNDEINFRA",  "OBJETO_CUSTO_FUNDEINFRA"};

}  // namespace

// Showing the page fills the six descriptions; unchecking the title empties the six codes,
// their descriptions, and disables the fields.
TEST_F(BillingPartTwoTest, UncheckingFundeinfraClearsTheSixCodes)
{
    QStringList before, after;
    QVariantList codes;
    // The starting values are the opposite of the expected ones, so a callback that never runs
    // fails the checks.
    bool enabledBefore = false, enabledAfter = true;
    // The row starts with the title on, account 210303 and cost object 5, so the click below turns
    // the title off.
    onBillingTab(kCompany, fundeinfraOn(210303, QStringLiteral("5")), [&](TF_ParametrosVendaDetalhe& e, editor::TabFaturamento& tab) {
        showPage(tab, tab.TabSheetFundeinfra);
        for (const char* c : kFundeinfraCodes) before << label(tab, c);
        // The code edit is checked before the click and the search button after it, so both parts
        // of the lookup field are covered.
        enabledBefore = tab.fundeinfraField(QStringLiteral("CONTA_CONTABIL_FUNDEINFRA"))->codeEdit()->isEnabled();
        qobject_cast<QCheckBox*>(tab.controlOf(QStringLiteral("GERAR_CONTRIBUICAO_FUNDEINFRA")))->click();
        for (const char* c : kFundeinfraCodes) {
            codes << value(e, c);
            after << label(tab, c);
        }
        // The tax description is added as a seventh value, and it must be null as well.
        codes << value(e, "DESCRICAO_IMPOSTO");
        enabledAfter = tab.fundeinfraField(QStringLiteral("CONTA_CONTABIL_FUNDEINFRA"))->searchButton()->isEnabled();
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    for (const QString& l : before) EXPECT_FALSE(l.isEmpty()) << before.join(QLatin1Char('|')).toStdString();
    // Index 1 is the account (210303), and its description comes from the account plan.
    EXPECT_EQ(before.at(1), QStringLiteral("Fundeinfra a Recolher"));
    // Index 5 is cost object 5.
    EXPECT_EQ(before.at(5), QStringLiteral("Administrativo"));
    EXPECT_TRUE(enabledBefore);
    for (const QVariant& v : codes) EXPECT_TRUE(v.isNull()) << v.toString().toStdString();
    for (const QString& l : after) EXPECT_TRUE(l.isEmpty()) << after.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(enabledAfter);
}

// The row of branch 3 names the branch's own account, which the session's company (2) does
// not see: showing the page keeps it, and the save asks for its cost object.
TEST_F(BillingPartTwoTest, FundeinfraOfAnotherCompanysRowKeepsItsAccount)
{
    QVariant account;
    QString accountLabel;
    QStringList saved;
    // Branch 3's row is given account 210304 and, by default, a NULL cost object.
    onBillingTab(3, fundeinfraOn(210304), [&](TF_ParametrosVendaDetalhe& e, editor::TabFaturamento& tab) {
        showPage(tab, tab.TabSheetFundeinfra);
        account = value(e, "CONTA_CONTABIL_FUNDEINFRA");
        accountLabel = label(tab, "CONTA_CONTABIL_FUNDEINFRA");
        // Saving with a NULL cost object raises the required-field message; it is captured
        // straight away so later messages cannot mix in.
        e.B_Grava->click();
        saved = messages;
    });
    EXPECT_EQ(account.toLongLong(), 210304);
    EXPECT_EQ(accountLabel, QStringLiteral("Fundeinfra a Recolher - Filial"));
    EXPECT_EQ(saved, QStringList{u("É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba "
                                   "\"Faturamento -> Fundeinfra\".")});
    // The database still holds the seeded account, so neither showing the page nor the refused
    // save replaced it.
    EXPECT_EQ(stored("CONTA_CONTABIL_FUNDEINFRA", 3).toLongLong(), 210304);
}

// The cost object typed: any active one without the unified chart or for an account without
// links; only a linked one for an account with links (branch 3's own: 1 and 5).
TEST_F(BillingPartTwoTest, TheCostObjectFollowsTheAccountsLinks)
{
    // Each case gives the chart flag, the account, the code typed, the value expected in the field
    // (null when refused), its label, and the messages.
    const struct {
        bool unified;
        qint64 account;
        const char* typed;
        QVariant kept;
        QString label;
        QStringList messages;
    } cases[] = {
        {false, 210304, "2", 2, u("Logística"), {}},
        {true, 210305, "2", 2, u("Logística"), {}},
        {true, 210304, "2", QVariant(), QString(), {kCostObjectRefused}},
        {true, 210304, "5", 5, QStringLiteral("Administrativo"), {}},
        {true, 210304, "7", QVariant(), QString(), {kCostObjectRefused}},  // inactive
    };
    for (const auto& c : cases) {
        // Labels failures with the case, for example "1 210304 7" for the inactive code.
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.unified).arg(c.account).arg(QLatin1String(c.typed)).toStdString());
        // Set before the editor opens, so the editor reads the flag for this case.
        unifiedChart(c.unified);
        QVariant kept;
        QString shown;
        onBillingTab(3, fundeinfraOn(c.account), [&](TF_ParametrosVendaDetalhe& e, editor::TabFaturamento& tab) {
            showPage(tab, tab.TabSheetFundeinfra);
            // Typing and then leaving the edit is what triggers the check; a refused code leaves
            // the field null and its label empty.
            typeAndLeave(tab.fundeinfraField(QStringLiteral("OBJETO_CUSTO_FUNDEINFRA"))->codeEdit(), QString::fromLatin1(c.typed));
            kept = value(e, "OBJETO_CUSTO_FUNDEINFRA");
            shown = label(tab, "OBJETO_CUSTO_FUNDEINFRA");
        });
        // Nullness is compared first because toInt() of a null value is 0, which could pass a
        // plain number check by chance.
        EXPECT_EQ(kept.isNull(), c.kept.isNull());
        if (!c.kept.isNull()) {
            EXPECT_EQ(kept.toInt(), c.kept.toInt());
        }
        EXPECT_EQ(shown, c.label);
        EXPECT_EQ(messages, c.messages);
        // Cleared so that each case's messages are compared on their own.
        messages.clear();
    }
}

// The cost-object search offers the account's linked cost objects with the unified chart,
// and its pick is not checked against the account again.
TEST_F(BillingPartTwoTest, TheCostObjectSearchIsNarrowedToTheAccount)
{
    unifiedChart(true);
    QStringList offered;
    // The search hook lists every code offered, then picks the last row; with the offer expected
    // to be 1 and 5, that pick is 5.
    search = [&](framework::TF_PesquisaGlobalXE& d) {
        for (d.cdsMain->first(); !d.cdsMain->eof(); d.cdsMain->next()) offered << d.cdsMain->fieldByName(u("Código")).asString();
        d.cdsMain->last();
        d.B_OK->click();
    };
    QVariant picked;
    onBillingTab(3, fundeinfraOn(210304), [&](TF_ParametrosVendaDetalhe& e, editor::TabFaturamento& tab) {
        showPage(tab, tab.TabSheetFundeinfra);
        // The search button opens the global search, and the hook above answers it.
        tab.fundeinfraField(QStringLiteral("OBJETO_CUSTO_FUNDEINFRA"))->searchButton()->click();
        picked = value(e, "OBJETO_CUSTO_FUNDEINFRA");
    });
    EXPECT_EQ(offered, (QStringList{QStringLiteral("1"), QStringLiteral("5")}));
    EXPECT_EQ(picked.toInt(), 5);
    // No refusal follows the pick, so a value chosen through the narrowed search is taken as it
    // is.
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// Unchecking the freight closing while editing sets the automatic freight to 0 and unchecks
// the retention, whose rate and CFOP go; checking the retention by hand starts the rate at 0;
// a loaded row keeps its rate.
TEST_F(BillingPartTwoTest, TheFreightClosingRulesTheRetention)
{
    QVariant loadedRate, automatic, retention, rate, cfop, cfopName, handRate;
    // Both flags start opposite to what is expected, as in the first test.
    bool retentionEnabled = true, rateEnabled = false;
    onBillingTab(kCompany,
                 QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO = 1, CALCULA_FRETE_AUTOMATICO = 1, RETENCAO_ICMS_FRETE = 1, "
                                "RETENCAO_ICMS_FRETE_ALIQUOTA = 12, RETENCAO_ICMS_FRETE_CFOP = 5352"),
                 [&](TF_ParametrosVendaDetalhe& e, editor::TabFaturamento& tab) {
                     showPage(tab, tab.TabSheetFreteFaturamento);
                     loadedRate = value(e, "RETENCAO_ICMS_FRETE_ALIQUOTA");
                     // With the closing and the retention loaded on, the rate field is editable.
                     rateEnabled = tab.controlOf(QStringLiteral("RETENCAO_ICMS_FRETE_ALIQUOTA"))->isEnabled();
                     // Turns the closing off while editing, which sets the automatic freight to 0
                     // and clears the retention fields.
                     qobject_cast<QCheckBox*>(tab.controlOf(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO")))->click();
                     automatic = value(e, "CALCULA_FRETE_AUTOMATICO");
                     retention = value(e, "RETENCAO_ICMS_FRETE");
                     rate = value(e, "RETENCAO_ICMS_FRETE_ALIQUOTA");
                     cfop = value(e, "RETENCAO_ICMS_FRETE_CFOP");
                     cfopName = value(e, "RETENCAO_ICMS_FRETE_CFOP_DESC");
                     retentionEnabled = tab.controlOf(QStringLiteral("RETENCAO_ICMS_FRETE"))->isEnabled();
                     // The closing back on, the retention checked by hand.
                     qobject_cast<QCheckBox*>(tab.controlOf(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO")))->click();
                     // With the closing back on, this click checks the retention again, this time
                     // by hand.
                     qobject_cast<QCheckBox*>(tab.controlOf(QStringLiteral("RETENCAO_ICMS_FRETE")))->click();
                     handRate = value(e, "RETENCAO_ICMS_FRETE_ALIQUOTA");
                 });
    EXPECT_DOUBLE_EQ(loadedRate.toDouble(), 12);
    EXPECT_TRUE(rateEnabled);
    EXPECT_EQ(automatic.toInt(), 0);
    EXPECT_EQ(retention.toInt(), 0);
    EXPECT_TRUE(rate.isNull());
    EXPECT_TRUE(cfop.isNull());
    EXPECT_TRUE(cfopName.isNull());
    EXPECT_FALSE(retentionEnabled);
    // A retention checked by hand holds 0, not null, which the next line separates from an empty
    // rate.
    EXPECT_EQ(handRate.toDouble(), 0);
    EXPECT_FALSE(handRate.isNull());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// A modality is stored only with a code among 0, 1, 2, 3, 4 and 9 and every field given.
TEST_F(BillingPartTwoTest, ModalityCodesAreChecked)
{
    const QString invalid = u("Atenção! Código da Modalidade de Frete Inválido! Informe 0, 1, 2, 3, 4 ou 9");
    // Counts the modalities before the cases run, so the final count shows that no refused save
    // stored a row.
    const int before = scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.MODALIDADE_FRETE_NFE")).toInt();
    const struct {
        const char* code;
        const char* description;
        int transport;  // -1: none chosen
        QStringList messages;
    } cases[] = {
        {"5", "Outra", 0, {invalid}},
        {"10", "Outra", 1, {invalid}},
        {"", "Outra", 1, {u("Atenção! É necessário informar a Código da Modalidade do Frete.")}},
        {"5", "", 1, {u("Atenção! É necessário informar a Descrição da Modalidade do Frete.")}},
        {"5", "Outra", -1, {u("Atenção! É necessário informar a Tipo Transporte da Modalidade do Frete.")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Runs when the add button opens the modality dialog; it fills the fields the case gives,
        // saves, then leaves.
        otherWindow = [&](QDialog& w) {
            auto* dialog = qobject_cast<editor::TF_ParametrosVendaDetalheModalidadeFrete*>(&w);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Detalhes Modalidade Frete"));
            // An empty code or description is never typed, so that field stays empty for the
            // required-field cases.
            if (*c.code) QTest::keyClicks(dialog->edtCodigo, QString::fromLatin1(c.code));
            if (*c.description) QTest::keyClicks(dialog->edtDescricao, u(c.description));
            // The case's number is the id of the button in the transport radio group.
            if (c.transport >= 0) dialog->rgTipoTransporte->button(c.transport)->click();
            dialog->B_Grava->click();
            // After the refused save, No to the exit question closes the dialog without storing
            // anything.
            answers = {platform::ui::mrNo};
            dialog->B_Sair->click();
        };
        onBillingTab(kCompany, {}, [&](TF_ParametrosVendaDetalhe&, editor::TabFaturamento& tab) {
            showPage(tab, tab.TabSheetFreteFaturamento);
            tab.PageControlFreteFaturamento->setCurrentWidget(tab.TabSheetFreteModalidade);
            tab.btnAdicionaModalidadeFrete->click();
        });
        // Only the first message is compared, since the exit can add more; mid(0, 1) gives an
        // empty list if nothing was shown.
        EXPECT_EQ(messages.mid(0, 1), c.messages);
        messages.clear();
    }
    // None of the five cases stored a modality.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.MODALIDADE_FRETE_NFE")).toInt(), before);

    // The current modality is deleted after the question, at once.
    asSuiteOwner(QStringLiteral("INSERT INTO KORVA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO, TIPO_TRANSPORTE) "
                                "VALUES ('8', 'Antiga', 'X')"));
    QString shownType;
    onBillingTab(kCompany, {}, [&](TF_ParametrosVendaDetalhe&, editor::TabFaturamento& tab) {
        showPage(tab, tab.TabSheetFreteFaturamento);
        tab.PageControlFreteFaturamento->setCurrentWidget(tab.TabSheetFreteModalidade);
        // Moves the modality grid to the row with code 8 that was inserted above.
        ASSERT_TRUE(tab.Q_ModalidadeFrete->locate({QStringLiteral("CODIGO_MODALIDADE_FRETE")}, {QStringLiteral("8")}));
        // The stored transport type 'X' is not one of the choices, so its description shows as
        // "-".
        shownType = tab.Q_ModalidadeFrete->fieldByName(QStringLiteral("TIPO_TRANSPORTE_DESC")).asString();
        // Yes answers the deletion question that the remove button asks.
        answers = {platform::ui::mrYes};
        tab.btnExcluiModalidadeFrete->click();
    });
    EXPECT_EQ(shownType, QStringLiteral("-"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Deseja excluir registro?")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.MODALIDADE_FRETE_NFE WHERE CODIGO_MODALIDADE_FRETE = '8'")).toInt(), 0);
}

// The consumer-final field puts its pair of markers at the caret and leaves the caret
// between them; any other field goes in as it is.
TEST_F(BillingPartTwoTest, SubstitutionFieldsGoWhereTheCaretIs)
{
    // Set before each search, so the hook stops on the row whose Campo matches and confirms that
    // field.
    QString picked;
    search = [&](framework::TF_PesquisaGlobalXE& d) {
        for (d.cdsMain->first(); !d.cdsMain->eof(); d.cdsMain->next())
            if (d.cdsMain->fieldByName(QStringLiteral("Campo")).asString() == picked) break;
        // Confirms whichever row the loop stopped on.
        d.B_OK->click();
    };
    QVariant text;
    onBillingTab(kCompany, QStringLiteral("DADOS_ADICIONAIS_DANFE = 'Pedido '"), [&](TF_ParametrosVendaDetalhe& e, editor::TabFaturamento& tab) {
        showPage(tab, tab.TabSheetDadosAdicionaisDanfe);
        auto* memo = qobject_cast<QPlainTextEdit*>(tab.controlOf(QStringLiteral("DADOS_ADICIONAIS_DANFE")));
        EXPECT_EQ(memo->objectName(), QStringLiteral("mmDados"));
        // Focus and a caret at the end make the first field go in after "Pedido ".
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        picked = QStringLiteral("<numero_pedido>");
        // The button opens the field search; the text after the caret is typed next.
        tab.btnCamposSubstituicao->click();
        QTest::keyClicks(memo, QStringLiteral(". "));
        picked = QStringLiteral("<trecho_observacoes_consumidor_final>");
        // F3 in the memo opens the same search, which is why two searches are counted.
        QTest::keyClick(memo, Qt::Key_F3);
        // The caret was left between the two markers, so the typed word lands inside the pair.
        QTest::keyClicks(memo, QStringLiteral("Consumidor"));
        text = memo->toPlainText();
        Q_UNUSED(e);
    });
    EXPECT_EQ(text.toString(), QStringLiteral("Pedido <numero_pedido>. <inicio_trecho_consumidor_final> Consumidor<final_trecho_consumidor_final>"));
    EXPECT_EQ(searchesShown, 2);
}

// The history lists the company's versions newest first; the one chosen replaces the whole
// text, which is stored only when the row is saved.
TEST_F(BillingPartTwoTest, TheDanfeHistoryReturnsAVersionToTheRow)
{
    // Inserts a history row of the DANFE text for kCompany, with bound values for its id, time,
    // key and text.
    const auto log = [&](int id, const char* when, const char* text) {
        asSuiteOwner(QStringLiteral("INSERT INTO KORVA.PARAMETRO_LOG (ID_PARAMETRO_LOG, USUARIO, DATA_ALTERACAO, NOME_TABELA, NOME_CAMPO, "
                                    "CHAVE_TABELA, VALOR_ANTERIOR, VALOR_ATUAL) VALUES (:id, 'DEMO', :quando, 'KORVA_VEN.PARAMETROS', "
                                    "'DADOS_ADICIONAIS_DANFE', :chave, NULL, :texto)"),
                     {{QStringLiteral("id"), id},
                      {QStringLiteral("quando"), QDateTime::fromString(QString::fromLatin1(when), Qt::ISODate)},
                      {QStringLiteral("chave"), QStringLiteral("CODIGO_EMPRESA: %1").arg(kCompany)},
                      {QStringLiteral("texto"), QString::fromLatin1(text)}});
    };
    // The ids run in a different order from the times, so the expected list shows that the dialog
    // sorts by time and not by id.
    log(900001, "2025-01-10T08:00:00", "Primeira versao");
    log(900002, "2025-03-05T08:00:00", "Versao mais nova");
    log(900003, "2025-02-01T08:00:00", "Versao do meio");
    // A newer entry for company 3 must not appear in kCompany's history.
    asSuiteOwner(QStringLiteral("INSERT INTO KORVA.PARAMETRO_LOG (ID_PARAMETRO_LOG, USUARIO, DATA_ALTERACAO, NOME_TABELA, NOME_CAMPO, "
                                "CHAVE_TABELA, VALOR_ATUAL) VALUES (900004, 'DEMO', CURRENT_TIMESTAMP, 'KORVA_VEN.PARAMETROS', "
                                "'DADOS_ADICIONAIS_DANFE', 'CODIGO_EMPRESA: 3', 'Outra empresa')"));
    QStringList versions;
    QString title;
    otherWindow = [&](QDialog& w) {
        title = w.windowTitle();
        auto* grid = w.findChild<platform::ui::DBGrid*>(QStringLiteral("cxGridHistorico"));
        ASSERT_NE(grid, nullptr);
        // Reads the rows through the grid's own dataset, in the order the grid shows them.
        platform::data::Query* q = grid->dataSource()->dataSet();
        // The current text "Texto atual" leads the list, ahead of the logged versions.
        for (q->first(); !q->eof(); q->next()) versions << q->fieldByName(QStringLiteral("VERSAO")).asString();
        // The newest is the text as it is now; the one before it is chosen.
        q->first();
        // The second row, "Versao mais nova", becomes the choice.
        q->next();
        // The whole version opens in a pop-up memo under its cell, and Esc closes it.
        grid->setFocus();
        // F2 on the grid opens the full text of the current cell in a pop-up memo.
        QTest::keyClick(grid, Qt::Key_F2);
        auto* popup = w.findChild<QPlainTextEdit*>(QStringLiteral("mmVersaoAnterior"));
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->toPlainText(), QStringLiteral("Versao mais nova"));
        QTest::keyClick(popup, Qt::Key_Escape);
        EXPECT_FALSE(popup->isVisible());
        auto* back = w.findChild<QToolButton*>(QStringLiteral("B_Grava"));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->text(), u("&Retornar Observação para o Valor Selecionado"));
        // Returns the chosen version to the editor's field, replacing the whole text.
        back->click();
    };
    QVariant text, storedMeanwhile;
    onBillingTab(kCompany, QStringLiteral("DADOS_ADICIONAIS_DANFE = 'Texto atual'"), [&](TF_ParametrosVendaDetalhe& e, editor::TabFaturamento& tab) {
        showPage(tab, tab.TabSheetDadosAdicionaisDanfe);
        tab.btnHistoricoDanfe->click();
        text = value(e, "DADOS_ADICIONAIS_DANFE");
        // Read before the save, the database still holds the old text.
        storedMeanwhile = stored(QStringLiteral("DADOS_ADICIONAIS_DANFE"), kCompany);
        // The save is what writes the returned version, as the last check shows.
        e.B_Grava->click();
    });
    // The dialog title is compared exactly, double space included.
    EXPECT_EQ(title, u("Detalhe Vendas  Histórico Dados Adicionais"));
    EXPECT_EQ(versions, (QStringList{QStringLiteral("Texto atual"), QStringLiteral("Versao mais nova"), QStringLiteral("Versao do meio"),
                                     QStringLiteral("Primeira versao")}));
    EXPECT_FALSE(versions.contains(QStringLiteral("Outra empresa")));
    EXPECT_EQ(text.toString(), QStringLiteral("Versao mais nova"));
    EXPECT_EQ(storedMeanwhile.toString(), QStringLiteral("Texto atual"));
    EXPECT_EQ(stored(QStringLiteral("DADOS_ADICIONAIS_DANFE"), kCompany).toString(), QStringLiteral("Versao mais nova"));
}

// "Marcar todas" with a filter marks the groups shown only; "Inverter" turns the shown ones.
TEST_F(BillingPartTwoTest, GroupMarksActOnTheGroupsShown)
{
    // Clears every group's flag, so any 1 read later comes from this test's clicks.
    asSuiteOwner(QStringLiteral("UPDATE KORVA_MAT.GRUPO SET BAIXA_ESTOQUE_IMPORTACAO_NOTA = 0"));
    // Reads the stored flag of five groups, each written as family.group, and returns those set to
    // 1, in a fixed order.
    const auto marked = [&] {
        QStringList m;
        for (const QString& g : {QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("1.3"), QStringLiteral("2.1"),
                                 QStringLiteral("4.1")}) {
            const QStringList k = g.split(QLatin1Char('.'));
            if (scalar(QStringLiteral("SELECT BAIXA_ESTOQUE_IMPORTACAO_NOTA FROM KORVA_MAT.GRUPO WHERE CODIGO_FAMILIA = %1 AND CODIGO_GRUPO = %2")
                           .arg(k.at(0), k.at(1)))
                    .toInt()
                == 1)
                m << g;
        }
        return m;
    };
    QStringList afterMark, afterInvert;
    bool gridEnabled = false;
    // Turning the stock import option on is what enables the groups grid.
    onBillingTab(kCompany, QStringLiteral("GERA_ESTOQUE_IMPORTACAO_NOTA = 1"), [&](TF_ParametrosVendaDetalhe&, editor::TabFaturamento& tab) {
        showPage(tab, tab.TabSheetImportacaoNotaSaida);
        gridEnabled = tab.cxGridGeraSaidaEstoque->isEnabled();
        // The filter text narrows the grid to the groups whose rows match it.
        QTest::keyClicks(tab.edtFiltroGeraSaidaEstoque, QStringLiteral("bovinos"));
        tab.btnMarcarTodos->click();
        afterMark = marked();
        // The filter is cleared before the second text is typed, so the two filters do not
        // combine.
        tab.edtFiltroGeraSaidaEstoque->clear();
        QTest::keyClicks(tab.edtFiltroGeraSaidaEstoque, QStringLiteral("dianteiro"));
        // Among the five groups read, only 1.2 changes here, going from 1 to 0, so it is the one
        // of them shown under this filter.
        tab.btnInverterMarcacao->click();
        afterInvert = marked();
    });
    EXPECT_TRUE(gridEnabled);
    // "Cortes Bovinos" (1) and "Miúdos Bovinos" (2) shown; "Industrializados" (4) not.
    EXPECT_EQ(afterMark, (QStringList{QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("1.3"), QStringLiteral("2.1")}));
    EXPECT_EQ(afterInvert, (QStringList{QStringLiteral("1.1"), QStringLiteral("1.3"), QStringLiteral("2.1")}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// A product added takes the volume count at once and leaves the search; removed on Yes it
// comes back there.
TEST_F(BillingPartTwoTest, AVolumeProductIsAddedAndRemoved)
{
    // Picks the lowest product not yet marked for volume, so adding it changes its stored flag
    // from 0 to 1.
    const int product = scalar(QStringLiteral("SELECT MIN(SEQUENCIAL_PRODUTO) FROM KORVA_VEN.PRODUTO WHERE ASSUME_VOLUME_NOTA = 0")).toInt();
    const auto flag = [&] {
        return scalar(QStringLiteral("SELECT ASSUME_VOLUME_NOTA FROM KORVA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = %1").arg(product)).toInt();
    };
    QStringList offered;
    // Controls whether the search hook picks the product or cancels after noting what was offered.
    bool pick = true;
    search = [&](framework::TF_PesquisaGlobalXE& d) {
        // Reset on each search, so offered holds only the most recent search's list.
        offered.clear();
        for (d.cdsMain->first(); !d.cdsMain->eof(); d.cdsMain->next()) offered << d.cdsMain->fieldByName(QStringLiteral("Produto")).asString();
        if (!pick) {
            d.B_Cancela->click();
            return;
        }
        // Moves to the chosen product's row before confirming.
        d.cdsMain->locate({QStringLiteral("Produto")}, {product});
        d.B_OK->click();
    };
    int afterAdd = -1, afterRemove = -1;
    bool listed = false, offeredAgain = true, offeredAfterRemove = false;
    onBillingTab(kCompany, {}, [&](TF_ParametrosVendaDetalhe&, editor::TabFaturamento& tab) {
        showPage(tab, tab.TabSheetVolumeProduto);
        tab.btnAdicionaVolumeProduto->click();
        afterAdd = flag();
        listed = tab.Q_VolumeProduto->locate({QStringLiteral("SEQUENCIAL_PRODUTO")}, {product});
        // The second search only records the offer and is cancelled, so nothing is added.
        pick = false;
        tab.btnAdicionaVolumeProduto->click();
        offeredAgain = offered.contains(QString::number(product));
        // Yes answers the question that the remove button asks.
        answers = {platform::ui::mrYes};
        // Moves the volume list to the product, so the remove acts on that row.
        tab.Q_VolumeProduto->locate({QStringLiteral("SEQUENCIAL_PRODUTO")}, {product});
        tab.btnExcluiVolumeProduto->click();
        afterRemove = flag();
        // A third search, made after the removal, shows whether the product is offered again.
        tab.btnAdicionaVolumeProduto->click();
        offeredAfterRemove = offered.contains(QString::number(product));
    });
    EXPECT_EQ(afterAdd, 1);
    EXPECT_TRUE(listed);
    EXPECT_FALSE(offeredAgain);
    EXPECT_EQ(afterRemove, 0);
    EXPECT_TRUE(offeredAfterRemove);
    // The only message is the deletion question; adding and cancelling raise none.
    EXPECT_EQ(messages, QStringList{QStringLiteral("Deseja excluir o registro?")});
}

}  // namespace editor_test
