// The "ICMS" tab in the editor: the commitment and the advance account deciding the
// title's cost object, the restricted cost-object search, the guide's supplier, the
// receivable of the advance, and the suppliers-per-state dialog.

#include "EditorFixture.h"

#include "editor/commercial/icms/TabICMS.h"
#include "editor/commercial/icms/U_ParametrosVendaDetalheFornecedorUF.h"
#include "editor/shell/PageBuilder.h"
#include "platform/data/DataSource.h"
#include "platform/ui/CodeLookupField.h"
#include "platform/ui/DBGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace editor_test {
namespace {

using editor::TabICMS;

// Adds ICMS-tab helpers to the editor fixture and seeds, in SetUp, three accounts of the company's
// chart, each linked to a commitment of its own, so every test here can type a commitment or an
// account and check what it does to the cost object.
class IcmsTabTest : public EditorTest {
protected:
    // Accounts of the head office's chart, each reached by a commitment of its own:
    // one cost object linked, no cost centre, three cost objects linked.
    void SetUp() override
    {
        EditorTest::SetUp();
        // code is CODIGO_CONTA_CONTABIL, number the CONTA typed in the account field, centre the
        // POSSUI_CENTRO_CUSTO flag, and objects the cost objects linked to the account.
        struct Account {
            int code;
            int number;
            int centre;
            std::vector<int> objects;
        };
        // 901 has a cost centre and one link (2), 902 has no cost centre and no links, and 903 has
        // a cost centre and three links (1, 3, 5); these are the three cases the cost-object tests
        // go through.
        for (const Account& a : {Account{901, 990001, 1, {2}}, Account{902, 990002, 0, {}}, Account{903, 990003, 1, {1, 3, 5}}}) {
            asSuiteOwner(QStringLiteral("INSERT INTO KORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, "
                                        "ATIVA, VISIVEL_FINANCEIRO, POSSUI_CENTRO_CUSTO) VALUES (:k, :n, :d, :e, 1, 1, :c)"),
                         {{QStringLiteral("k"), a.code},
                          {QStringLiteral("n"), a.number},
                          {QStringLiteral("d"), QStringLiteral("Conta %1").arg(a.number)},
                          {QStringLiteral("e"), kCompany},
                          {QStringLiteral("c"), a.centre}});
            // One link row per listed object, so 902 gets none.
            for (int object : a.objects)
                asSuiteOwner(QStringLiteral("INSERT INTO KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) "
                                            "VALUES (:k, :o)"),
                             {{QStringLiteral("k"), a.code}, {QStringLiteral("o"), object}});
            // The commitment code is the account code minus 800: 901 gives 101, 902 gives 102, 903
            // gives 103, the codes typed in TheCommitmentsAccountDecidesTheCostObject.
            asSuiteOwner(QStringLiteral("INSERT INTO KORVA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ID_CONTA_CONTABIL, TIPO_EMPENHO_FINANCEIRO, "
                                        "ATIVO) VALUES (:e, :d, :k, 1, 1)"),
                         {{QStringLiteral("e"), a.code - 800}, {QStringLiteral("d"), QStringLiteral("Empenho %1").arg(a.code)},
                          {QStringLiteral("k"), a.code}});
        }
    }

    // Events are processed after the switch, so work queued by showing the tab runs before the
    // test reads its controls.
    static TabICMS& open(TF_ParametrosVendaDetalhe& e)
    {
        e.PageControl1->setCurrentWidget(e.tabICMS);
        QApplication::processEvents();
        return *e.tabICMS;
    }
    // Reads the column from the editor's main table rather than from a widget, so checks see the
    // value the row holds.
    static QVariant value(TF_ParametrosVendaDetalhe& e, const char* column)
    {
        return e.MainTable->fieldByName(QString::fromLatin1(column)).value();
    }
    // controlOf gives the inner edit, and its parent is the lookup field that owns the search
    // button; null when the column has no control or the parent is not a lookup field.
    static platform::ui::CodeLookupField* lookupOf(TabICMS& tab, const char* column)
    {
        QWidget* edit = tab.controlOf(QString::fromLatin1(column));
        return edit ? qobject_cast<platform::ui::CodeLookupField*>(edit->parentWidget()) : nullptr;
    }
};

// The commitment is resolved through its account, and the account's cost-centre flag and links
// decide both the cost object and whether the user may change it.
TEST_F(IcmsTabTest, TheCommitmentsAccountDecidesTheCostObject)
{
    struct Case {
        const char* commitment;
        QVariant object;  // after leaving "Empenho"
        bool free;
    };
    // The expected objects follow the accounts seeded in SetUp: 101 reaches 901 with its single
    // link 2, 102 reaches 902 with no cost centre, and 103 reaches 903 with several links, so the
    // 4 set beforehand stays.
    const Case cases[] = {
        {"101", 2, false},         // one linked cost object: taken and locked
        {"102", QVariant(), false},  // no cost centre: cleared and locked
        {"103", 4, true},          // a cost centre with several: the user chooses
    };
    // Gathers every code the cost-object search lists, then cancels so nothing is picked.
    QStringList offered;
    bool sawLabel = false;
    search = [&](framework::TF_PesquisaGlobalXE& d) {
        for (d.cdsMain->first(); !d.cdsMain->eof(); d.cdsMain->next()) offered << d.cdsMain->fieldByName(QStringLiteral("Código")).asString();
        d.B_Cancela->click();
    };
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        TabICMS& tab = open(e);
        // Under the default configuration the commitment field is labelled as an account;
        // WithoutTheAdvanceTheWholeGroupIsHidden shows it reads "Empenho" once that configuration
        // is turned off.
        sawLabel = e.pageBuilder().labelOf(QStringLiteral("EMPENHO_ICMS"))->text() == u("Conta Contábil");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.commitment);
            // Presets 4 before each case, so a cleared or replaced value can only come from the
            // commitment just typed.
            e.MainTable->fieldByName(QStringLiteral("OBJETO_CUSTO_ICMS")).setValue(4);
            typeAndLeave(tab.controlOf(QStringLiteral("EMPENHO_ICMS")), QString::fromLatin1(c.commitment));
            EXPECT_EQ(value(e, "OBJETO_CUSTO_ICMS").isNull(), c.object.isNull());
            if (!c.object.isNull()) {
                EXPECT_EQ(value(e, "OBJETO_CUSTO_ICMS").toInt(), c.object.toInt());
            }
            // The edit and its search button must both follow the same free flag.
            EXPECT_EQ(tab.controlOf(QStringLiteral("OBJETO_CUSTO_ICMS"))->isEnabled(), c.free);
            EXPECT_EQ(lookupOf(tab, "OBJETO_CUSTO_ICMS")->searchButton()->isEnabled(), c.free);
        }
        // With several links the search offers only the linked cost objects.
        lookupOf(tab, "OBJETO_CUSTO_ICMS")->searchButton()->click();
        // Drops the edits made by the cases so the row is not left changed.
        e.MainTable->cancel();
    };
    ASSERT_TRUE(select(kCompany));
    list->btnAltera->click();
    EXPECT_TRUE(sawLabel);
    // The search opened after the last case, commitment 103, lists only 903's links, in ascending
    // order.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5")}));
}

// The advance account follows the same cost-object rule as the commitment, and an account is also
// refused when no seeded account has its number or when it is hidden from the financial module.
TEST_F(IcmsTabTest, TheAdvanceAccountDecidesItsCostObjectAndMustBeActiveAndVisible)
{
    // Account 904 is active but has VISIVEL_FINANCEIRO 0, which is the case that must be refused
    // for the financial module.
    asSuiteOwner(QStringLiteral("INSERT INTO KORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, ATIVA, "
                                "VISIVEL_FINANCEIRO, POSSUI_CENTRO_CUSTO) VALUES (904, 990004, 'Oculta', :e, 1, 0, 0)"),
                 {{QStringLiteral("e"), kCompany}});
    struct Case {
        const char* conta;
        QVariant object;
        bool free;
        const char* message;
    };
    // 990003 keeps the preset 6 because its account has several links; 123456 is not one of the
    // seeded numbers and expects the deactivated-account message.
    const Case cases[] = {
        {"990001", 2, false, nullptr},
        {"990002", QVariant(), false, nullptr},
        {"990003", 6, true, nullptr},
        {"990004", QVariant(), false, "Conta não permitida para Financeiro!!"},
        {"123456", QVariant(), false, "Conta Desativada!!"},
    };
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        TabICMS& tab = open(e);
        EXPECT_TRUE(tab.GroupBoxICMSSTAntecipado->isVisible());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.conta);
            messages.clear();
            // Presets 6 so each case's effect on the cost object can be seen.
            e.MainTable->fieldByName(QStringLiteral("OBJETO_CUSTO_ICMSST_ANT")).setValue(6);
            QWidget* edit = tab.controlOf(QStringLiteral("CONTA_CONTABIL_ICMSST_ANT"));
            typeAndLeave(edit, QString::fromLatin1(c.conta));
            EXPECT_EQ(value(e, "OBJETO_CUSTO_ICMSST_ANT").isNull(), c.object.isNull());
            if (!c.object.isNull()) {
                EXPECT_EQ(value(e, "OBJETO_CUSTO_ICMSST_ANT").toInt(), c.object.toInt());
            }
            EXPECT_EQ(tab.controlOf(QStringLiteral("OBJETO_CUSTO_ICMSST_ANT"))->isEnabled(), c.free);
            // A refused account raises exactly one message and keeps the focus in the edit; an
            // accepted one fills the name with the "Conta <number>" description seeded for it.
            if (c.message) {
                EXPECT_EQ(messages, QStringList{u(c.message)});
                EXPECT_TRUE(edit->hasFocus());
            } else {
                EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
                EXPECT_EQ(value(e, "NOME_CONTA_ICMS_ANT").toString(), QStringLiteral("Conta %1").arg(QString::fromLatin1(c.conta)));
            }
        }
        // An account erased takes its names and cost object with it.
        typeAndLeave(tab.controlOf(QStringLiteral("CONTA_CONTABIL_ICMSST_ANT")), QString());
        // Clearing the account empties both the cost object and the account name.
        EXPECT_TRUE(value(e, "OBJETO_CUSTO_ICMSST_ANT").isNull());
        EXPECT_TRUE(value(e, "NOME_CONTA_ICMS_ANT").isNull());
        e.MainTable->cancel();
    };
    ASSERT_TRUE(select(kCompany));
    list->btnAltera->click();
}

// A supplier of a deactivated entity is kept with a warning, while an inactive supplier is refused
// and cleared; the advance-receivable switches then enable, reset and hide the controls that
// depend on them.
TEST_F(IcmsTabTest, GuideSupplierAndTheReceivableOfTheAdvance)
{
    // An active supplier whose entity was deactivated, and the one the demo deactivated whole.
    const QVariant inactiveEntity = scalar(QStringLiteral("SELECT MIN(ID_ENTIDADE) FROM KORVA_MAT.FORNECEDOR WHERE SITUACAO = 'I'"));
    // Supplier 9901 is itself active but tied to the entity of an inactive supplier, which
    // triggers the warning rather than the refusal.
    asSuiteOwner(QStringLiteral("INSERT INTO KORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE, SITUACAO, UF) "
                                "VALUES (9901, 'Fornecedor Inativado', :id, 'A', 'MT')"),
                 {{QStringLiteral("id"), inactiveEntity}});
    // The lowest-coded inactive supplier, used for the case that is refused outright.
    const QString withdrawn = scalar(QStringLiteral("SELECT MIN(CODIGO_FORNECEDOR) FROM KORVA_MAT.FORNECEDOR WHERE SITUACAO = 'I'")).toString();
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        TabICMS& tab = open(e);
        QWidget* supplier = tab.controlOf(QStringLiteral("FORNECEDOR_ICMS"));
        typeAndLeave(supplier, QStringLiteral("9901"));
        EXPECT_EQ(messages.value(0), u("Atenção! Esse Fornecedor (Guia ICMS) encontra-se inativado no Sistema. Verificar o Cadastro de "
                                       "Entidades! "));
        EXPECT_TRUE(supplier->hasFocus());
        // The warning does not undo the entry: the supplier stays 9901 and the focus stays in the
        // edit.
        EXPECT_EQ(value(e, "FORNECEDOR_ICMS").toInt(), 9901);

        messages.clear();
        typeAndLeave(supplier, withdrawn);
        EXPECT_EQ(messages, QStringList{QStringLiteral("Fornecedor inexistente ou inativo!")});
        EXPECT_TRUE(value(e, "FORNECEDOR_ICMS").isNull());
        EXPECT_TRUE(value(e, "RAZAO_SOCIAL_FORNECEDOR_ICMS").isNull());
        // The refused supplier is cleared along with its name, and the focus moves on.
        EXPECT_FALSE(supplier->hasFocus());

        // The receivable: the separate title only with the advance in it, its days only with it.
        auto* include = qobject_cast<QCheckBox*>(tab.controlOf(QStringLiteral("INCLUI_ICMS_ANTECIPADO_RECEBER")));
        auto* separate = qobject_cast<QCheckBox*>(tab.controlOf(QStringLiteral("GERAR_TITULO_RECEBER_SEPARADO")));
        QWidget* days = tab.controlOf(QStringLiteral("DIA_VENCIMENTO_TITULO"));
        ASSERT_TRUE(include && separate && days);
        // Clicks only when unchecked, so the test works whatever state the company's row starts
        // in.
        if (!include->isChecked()) include->click();
        EXPECT_TRUE(separate->isEnabled());
        if (!separate->isChecked()) separate->click();
        // Visibility is judged relative to the tab, which does not depend on the window being on
        // screen.
        EXPECT_TRUE(days->isVisibleTo(&tab));
        // A due day is set so that clearing it on the next click can be observed.
        e.MainTable->fieldByName(QStringLiteral("DIA_VENCIMENTO_TITULO")).setValue(15);
        // Unchecking the advance disables the separate title, resets it to 0, hides the due day
        // and empties it.
        include->click();
        EXPECT_FALSE(separate->isEnabled());
        EXPECT_EQ(value(e, "GERAR_TITULO_RECEBER_SEPARADO").toInt(), 0);
        EXPECT_FALSE(days->isVisibleTo(&tab));
        EXPECT_TRUE(value(e, "DIA_VENCIMENTO_TITULO").isNull());
        EXPECT_TRUE(QPixmap(e.grab()).save(QStringLiteral(KORVA_EDITOR_SNAPSHOT_DIR) + QStringLiteral("/icms_tab.png")));
        e.MainTable->cancel();
    };
    ASSERT_TRUE(select(kCompany));
    list->btnAltera->click();
}

// Turning off both configuration flags hides the whole advance group and gives the commitment
// field its "Empenho" label.
TEST_F(IcmsTabTest, WithoutTheAdvanceTheWholeGroupIsHidden)
{
    asSuiteOwner(QStringLiteral("UPDATE KORVA.CONFIG_KORVA SET UTILIZA_ICMS_ST_ANTECIPADO = 0, PLANO_CONTAS_UNIFICADO = 0"));
    bool groupShown = true;
    QString label;
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        TabICMS& tab = open(e);
        groupShown = tab.GroupBoxICMSSTAntecipado->isVisible();
        label = e.pageBuilder().labelOf(QStringLiteral("EMPENHO_ICMS"))->text();
    };
    ASSERT_TRUE(select(kCompany));
    list->btnAltera->click();
    EXPECT_FALSE(groupShown);
    EXPECT_EQ(label, QStringLiteral("Empenho"));
}

TEST_F(IcmsTabTest, SuppliersPerStateOnePerStateEachActive)
{
    // Two suppliers of one state, one of them of a deactivated entity.
    const QVariant inactiveEntity = scalar(QStringLiteral("SELECT MIN(ID_ENTIDADE) FROM KORVA_MAT.FORNECEDOR WHERE SITUACAO = 'I'"));
    const QVariant activeEntity = scalar(QStringLiteral("SELECT MIN(ID_ENTIDADE) FROM KORVA_MAT.FORNECEDOR WHERE SITUACAO = 'A'"));
    // Three suppliers of AC: 9901 of a deactivated entity, and 9902 and 9903 of an active one, so
    // after 9902 is added, 9903 competes for a state already taken.
    asSuiteOwner(QStringLiteral("INSERT INTO KORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE, SITUACAO, UF) "
                                "VALUES (9901, 'Fornecedor Inativado', :i, 'A', 'AC'), (9902, 'Fazenda do Acre', :a, 'A', 'AC'), "
                                "(9903, 'Outro do Acre', :a, 'A', 'AC')"),
                 {{QStringLiteral("i"), inactiveEntity}, {QStringLiteral("a"), activeEntity}});
    QString pick;
    QStringList offered;
    // Records what the search offers each time, then picks the code in pick, or cancels when the
    // search does not list it.
    search = [&](framework::TF_PesquisaGlobalXE& d) {
        offered.clear();
        for (d.cdsMain->first(); !d.cdsMain->eof(); d.cdsMain->next()) offered << d.cdsMain->fieldByName(u("Código")).asString();
        if (!d.cdsMain->locate({u("Código")}, {pick})) {
            d.B_Cancela->click();
            return;
        }
        d.B_OK->click();
    };
    QStringList hidden;
    QPixmap picture;
    // Runs against the suppliers-per-state dialog opened by btnConfigurarUF; the three output
    // buttons are expected to be hidden.
    otherWindow = [&](QDialog& w) {
        auto& dialog = static_cast<editor::TF_ParametrosVendaDetalheFornecedorUF&>(w);
        for (QWidget* b : std::initializer_list<QWidget*>{dialog.B_Visualiza, dialog.B_Imprime, dialog.B_Envia})
            if (b->isHidden()) hidden << b->objectName();
        platform::data::Query& q = *dialog.Q_parametros_uf;
        const int before = q.recordCount();

        // The inactive-entity supplier gets the warning and no row is added.
        pick = QStringLiteral("9901");
        dialog.B_Adiciona->click();
        EXPECT_EQ(messages.value(0), u("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        EXPECT_EQ(q.recordCount(), before);

        // 9902 adds one row that takes the supplier's state and company name.
        pick = QStringLiteral("9902");
        dialog.B_Adiciona->click();
        ASSERT_EQ(q.recordCount(), before + 1);
        EXPECT_EQ(q.fieldByName(QStringLiteral("UF")).asString(), QStringLiteral("AC"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString(), QStringLiteral("Fazenda do Acre"));

        // The state is taken: the search no longer offers its suppliers...
        pick = QStringLiteral("9903");
        messages.clear();
        dialog.B_Adiciona->click();
        // 9903 is not offered, so the handler cancels and the count stays the same.
        EXPECT_FALSE(offered.contains(QStringLiteral("9903")));
        EXPECT_EQ(q.recordCount(), before + 1);
        // ...and a row for it is refused before it is written.
        q.append();
        // A row written straight into the query bypasses the search, yet post still refuses a
        // second supplier for AC and throws Abort.
        q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(9903);
        q.fieldByName(QStringLiteral("UF")).setValue(QStringLiteral("AC"));
        EXPECT_THROW(q.post(), platform::data::Abort);
        EXPECT_EQ(messages.value(0), u("Atenção! Já existe um fornecedor cadastrado com esta UF, por favor Verifique!"));
        // A state other than the supplier's own.
        messages.clear();
        // Changing the state to RR is refused for a different reason: it is not the supplier's own
        // state.
        q.fieldByName(QStringLiteral("UF")).setValue(QStringLiteral("RR"));
        EXPECT_THROW(q.post(), platform::data::Abort);
        EXPECT_EQ(messages.value(0), u("UF escolhida RR é diferente da UF AC do Fornecedor! Por Favor Verifique!"));
        // Cancel discards the refused appended row before the snapshot and removal.
        q.cancel();

        dialog.resize(560, 360);
        QApplication::processEvents();
        picture = dialog.grab();

        // Removing asks first; No keeps the row.
        messages.clear();
        q.last();
        // Answers are used in order: the first removal is answered No and keeps the row, the
        // second Yes removes it, and each click asks the same question.
        answers = {platform::ui::mrNo, platform::ui::mrYes};
        dialog.B_Exclui->click();
        EXPECT_EQ(q.recordCount(), before + 1);
        dialog.B_Exclui->click();
        EXPECT_EQ(messages, (QStringList{QStringLiteral("Deseja Realmente excluir este fornecedor?"),
                                         QStringLiteral("Deseja Realmente excluir este fornecedor?")}));
        EXPECT_EQ(q.recordCount(), before);
    };
    int stored = -1;
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        TabICMS& tab = open(e);
        tab.btnConfigurarUF->click();
        // Read after the dialog closes: since the row added for AC was removed again, no AC row is
        // expected in the table.
        stored = scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS_FORNECEDOR_UF WHERE UF = 'AC'")).toInt();
    };
    ASSERT_TRUE(select(kCompany));
    list->btnAltera->click();
    EXPECT_EQ(hidden, (QStringList{QStringLiteral("B_Visualiza"), QStringLiteral("B_Imprime"), QStringLiteral("B_Envia")}));
    EXPECT_EQ(stored, 0);
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QStringLiteral(KORVA_EDITOR_SNAPSHOT_DIR) + QStringLiteral("/icms_fornecedor_uf.png")));
}

}  // namespace
}  // namespace editor_test
