// The "Estoque" and "Frete" tabs in the editor: the reserved-stock rule, the quota
// categories shared by every company, the freight code fields typed and left, the CT-e
// group, the delivery fee and the planned/realised freight, driven with clicks and keys.

#include "EditorFixture.h"

#include "editor/logistics/estoque/TabEstoque.h"
#include "editor/logistics/frete/TabFrete.h"
#include "platform/ui/CodeLookupField.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace editor_test {
namespace {

class StockFreightTest : public EditorTest {
public:
    // Opens the company's row with the columns set first, on the tab, runs what the user
    // does there and leaves without saving; the messages shown meanwhile stay in `messages`.
    void onTab(int company, const QString& assignments, bool freight, const std::function<void(TF_ParametrosVendaDetalhe&)>& act)
    {
        if (!assignments.isEmpty())
            asSuiteOwner(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = %2").arg(assignments).arg(company));
        list->btnLocaliza->click();
        QStringList shown;
        drive = [&](TF_ParametrosVendaDetalhe& e) {
            e.PageControl1->setCurrentWidget(freight ? static_cast<QWidget*>(e.tabFrete) : static_cast<QWidget*>(e.tabEstoque));
            act(e);
            shown = messages;
            answers = {platform::ui::mrNo};
            e.B_Sair->click();
        };
        ASSERT_TRUE(select(company));
        list->btnAltera->click();
        answers.clear();
        messages = shown;
    }
    void onFreight(const QString& assignments, const std::function<void(TF_ParametrosVendaDetalhe&)>& act)
    {
        onTab(kCompany, assignments, true, act);
    }
    static QVariant value(TF_ParametrosVendaDetalhe& e, const QString& column) { return e.MainTable->fieldByName(column).value(); }
    static void click(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
    QStringList enabledCategories()
    {
        QStringList categories;
        for (QSqlQuery q = connection().exec(QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM KORVA_VEN.CATEGORIA_PEDIDO "
                                                              "WHERE UTILIZA_COTA_ESTOQUE = 1 ORDER BY SEQUENCIAL_CATEGORIA_PEDIDO"));
             q.next();)
            categories << q.value(0).toString();
        return categories;
    }
    static QStringList shownCategories(editor::TabEstoque& tab)
    {
        QStringList categories;
        platform::data::Query* q = tab.QryCategoriasHabilitadas;
        for (q->first(); !q->eof(); q->next()) categories << q->fieldByName(QStringLiteral("CATEGORIA")).asString();
        return categories;
    }
};

}  // namespace

// Every page of both tabs, written as pictures to be looked at.
TEST_F(StockFreightTest, StockAndFreightPictures)
{
    const QString folder = QStringLiteral(KORVA_EDITOR_SNAPSHOT_DIR);
    QStringList files;
    auto save = [&](QWidget& w, const QString& name) {
        const QString file = folder + QStringLiteral("/%1.png").arg(name);
        EXPECT_TRUE(w.grab().save(file));
        files << file;
    };
    QStringList stockPages, freightPages, closingPages;
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        e.PageControl1->setCurrentWidget(e.tabEstoque);
        editor::TabEstoque& stock = *e.tabEstoque;
        for (int i = 0; i < stock.PageControlCotaEstoque->count(); ++i) {
            stock.PageControlCotaEstoque->setCurrentIndex(i);
            stockPages << stock.PageControlCotaEstoque->tabText(i);
            save(e, QStringLiteral("estoque_%1").arg(stock.PageControlCotaEstoque->widget(i)->objectName()));
        }
        e.PageControl1->setCurrentWidget(e.tabFrete);
        editor::TabFrete& freight = *e.tabFrete;
        closingPages << freight.PageControl10->tabText(freight.PageControl10->currentIndex());
        for (int i = 0; i < freight.PageControlFreteCTRC->count(); ++i) {
            freight.PageControlFreteCTRC->setCurrentIndex(i);
            freightPages << freight.PageControlFreteCTRC->tabText(i);
            QWidget* page = freight.PageControlFreteCTRC->widget(i);
            if (auto* inner = page->findChild<QTabWidget*>()) {
                for (int j = 0; j < inner->count(); ++j) {
                    inner->setCurrentIndex(j);
                    save(e, QStringLiteral("frete_%1").arg(inner->widget(j)->objectName()));
                }
            } else {
                save(e, QStringLiteral("frete_%1").arg(page->objectName()));
            }
        }
        for (int i = 0; i < freight.PageControl10->count(); ++i) {
            freight.PageControl10->setCurrentIndex(i);
            if (i > 0) closingPages << freight.PageControl10->tabText(i);
            save(e, QStringLiteral("frete_%1").arg(freight.PageControl10->widget(i)->objectName()));
        }
    };
    ASSERT_TRUE(select(kCompany));
    list->btnAltera->click();

    EXPECT_EQ(stockPages, (QStringList{QStringLiteral("Geral"), QStringLiteral("Categorias Habilitadas")}));
    EXPECT_EQ(freightPages, (QStringList{QStringLiteral("Entradas - CTRC"), u("Saídas - CTRC"), u("Observação"), QStringLiteral("CT-e")}));
    // The closing page first, then the natures of operation in their order.
    EXPECT_EQ(closingPages, (QStringList{QStringLiteral("Fechamento Frete de Venda"), u("Natureza Operação - Nota de Entrada"),
                                         QStringLiteral("Fechamento Frete de Venda")}));
    EXPECT_EQ(files.size(), 11);
    for (const QString& f : files) EXPECT_GT(QFileInfo(f).size(), 0) << f.toStdString();
}

// The negative-balance refusal is open only with reserved stock: a click that leaves reserved
// stock unchecks it; loading a row leaves it as stored.
TEST_F(StockFreightTest, NegativeBalanceFollowsReservedStock)
{
    const struct {
        const char* name;
        int reserved, balance;
        int clicks;
        QList<bool> enabled;  // as loaded, then after each click
        int balanceAfter;
    } cases[] = {
        {"loaded off, kept", 0, 1, 0, {false}, 1},
        {"turned off", 1, 1, 1, {true, false}, 0},
        {"off and on again", 1, 1, 2, {true, false, true}, 0},
        {"turned on", 0, 1, 1, {false, true}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<bool> enabled;
        QVariant balance;
        onTab(kCompany, QStringLiteral("UTILIZA_ESTOQUE_RESERVADO = %1, SALDO_ESTOQUE_PEDIDO = %2").arg(c.reserved).arg(c.balance), false,
              [&](TF_ParametrosVendaDetalhe& e) {
                  auto* reserved = qobject_cast<QCheckBox*>(e.controlOf(QStringLiteral("UTILIZA_ESTOQUE_RESERVADO")));
                  QWidget* refusal = e.controlOf(QStringLiteral("SALDO_ESTOQUE_PEDIDO"));
                  enabled << refusal->isEnabled();
                  for (int i = 0; i < c.clicks; ++i) {
                      click(reserved);
                      enabled << refusal->isEnabled();
                  }
                  balance = value(e, QStringLiteral("SALDO_ESTOQUE_PEDIDO"));
              });
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(balance.toInt(), c.balanceAfter);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    }
}

// A category added or removed through the buttons changes the category itself, at once: the
// list of another company shows it, and leaving without saving keeps it. The list is read
// again also after a cancelled search or a No.
TEST_F(StockFreightTest, QuotaCategoriesAreSharedByEveryCompany)
{
    ASSERT_EQ(enabledCategories(), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    QStringList offered;
    int searches = 0;
    search = [&](framework::TF_PesquisaGlobalXE& d) {
        if (++searches == 2) {
            d.B_Cancela->click();
            return;
        }
        for (d.cdsMain->first(); !d.cdsMain->eof(); d.cdsMain->next()) offered << d.cdsMain->fieldByName(QStringLiteral("Categoria")).asString();
        d.cdsMain->locate({QStringLiteral("Categoria")}, {2});
        d.B_OK->click();
    };
    QStringList afterAdd, afterCancel, afterNo, afterYes;
    onTab(kCompany, {}, false, [&](TF_ParametrosVendaDetalhe& e) {
        editor::TabEstoque& tab = *e.tabEstoque;
        tab.PageControlCotaEstoque->setCurrentWidget(tab.TabSheetCategoriasHabilitadas);
        QTest::mouseClick(tab.btnAdicionaCategoria, Qt::LeftButton);
        afterAdd = shownCategories(tab);
        // Another session takes a category in meanwhile: the cancelled search shows it too.
        asSuiteOwner(QStringLiteral("UPDATE KORVA_VEN.CATEGORIA_PEDIDO SET UTILIZA_COTA_ESTOQUE = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 6"));
        QTest::mouseClick(tab.btnAdicionaCategoria, Qt::LeftButton);
        afterCancel = shownCategories(tab);
        tab.QryCategoriasHabilitadas->locate({QStringLiteral("CATEGORIA")}, {1});
        answers = {platform::ui::mrNo};
        QTest::mouseClick(tab.btnExcluiCategoria, Qt::LeftButton);
        afterNo = shownCategories(tab);
        tab.QryCategoriasHabilitadas->locate({QStringLiteral("CATEGORIA")}, {1});
        answers = {platform::ui::mrYes};
        QTest::mouseClick(tab.btnExcluiCategoria, Qt::LeftButton);
        afterYes = shownCategories(tab);
    });
    EXPECT_FALSE(offered.contains(QStringLiteral("1")));
    EXPECT_TRUE(offered.contains(QStringLiteral("2")));
    EXPECT_EQ(afterAdd, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(afterCancel, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6")}));
    EXPECT_EQ(afterNo, afterCancel);
    EXPECT_EQ(afterYes, (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6")}));
    EXPECT_EQ(messages, (QStringList{QStringLiteral("Deseja excluir registro?"), QStringLiteral("Deseja excluir registro?")}));
    EXPECT_EQ(enabledCategories(), afterYes);

    // Another company's row lists the same categories.
    QStringList shownElsewhere;
    onTab(3, {}, false, [&](TF_ParametrosVendaDetalhe& e) { shownElsewhere = shownCategories(*e.tabEstoque); });
    EXPECT_EQ(shownElsewhere, afterYes);
}

// With no category in the quota the list is empty, and removing with Yes changes nothing.
TEST_F(StockFreightTest, RemovingFromAnEmptyQuotaListChangesNothing)
{
    asSuiteOwner(QStringLiteral("UPDATE KORVA_VEN.CATEGORIA_PEDIDO SET UTILIZA_COTA_ESTOQUE = 0"));
    int rows = -1;
    onTab(kCompany, {}, false, [&](TF_ParametrosVendaDetalhe& e) {
        editor::TabEstoque& tab = *e.tabEstoque;
        tab.PageControlCotaEstoque->setCurrentWidget(tab.TabSheetCategoriasHabilitadas);
        answers = {platform::ui::mrYes};
        QTest::mouseClick(tab.btnExcluiCategoria, Qt::LeftButton);
        rows = tab.QryCategoriasHabilitadas->recordCount();
    });
    EXPECT_EQ(rows, 0);
    EXPECT_TRUE(enabledCategories().isEmpty());
    EXPECT_EQ(messages, QStringList{QStringLiteral("Deseja excluir registro?")});
}

}  // namespace editor_test

namespace editor_test {
namespace {

const QString kUnknownExpense = u("Tipo Despesa inválido ou não cadastrado.");
const QString kDebitExpense = u("Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.");

// The page of the tab where a column's control sits comes forward (as the user would click there).
void bringPageForward(QWidget* control)
{
    for (QWidget* w = control; w; w = w->parentWidget())
        if (auto* pages = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            if (pages->indexOf(w) >= 0) pages->setCurrentWidget(w);
}

}  // namespace

// Each code field of the tab, typed and left: the description read back, or its message with
// the focus kept in the field. `entity` names a row made inactive first.
TEST_F(StockFreightTest, FreightCodesAreCheckedAsTheyAreLeft)
{
    const QString supplierInactive =
        u("Atenção! Esse Fornecedor do Frete encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    const QString agentInactive = u("Atenção! Esse Agente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    const QString emitterInactive =
        u("Atenção! Esse Emitente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    const QString emitterUnknown = u("ATENÇÃO! Emitente não localizado, por favor verifique!");
    // The entity codes of a carrier that issues freight bills and of one that does not.
    const QString issuing = scalar(QStringLiteral("SELECT E.CODIGO_ENTIDADE FROM KORVA_VEN.ENTIDADE E JOIN KORVA_VEN.TRANSPORTADORA T "
                                                  "ON T.ID_ENTIDADE = E.ID_ENTIDADE WHERE T.SEQUENCIAL_TRANSPORTADORA = 1"))
                                .toString();
    const QString notIssuing = scalar(QStringLiteral("SELECT E.CODIGO_ENTIDADE FROM KORVA_VEN.ENTIDADE E JOIN KORVA_VEN.TRANSPORTADORA T "
                                                     "ON T.ID_ENTIDADE = E.ID_ENTIDADE WHERE T.SEQUENCIAL_TRANSPORTADORA = 2"))
                                   .toString();
    const QString headOffice = scalar(QStringLiteral("SELECT RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1")).toString();
    const QString supplierName = scalar(QStringLiteral("SELECT RAZAO_SOCIAL FROM KORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 3")).toString();
    const QString agentName = scalar(QStringLiteral("SELECT RAZAO_SOCIAL FROM KORVA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 4")).toString();

    const struct {
        const char* name;
        const char* reference;    // the column whose code edit is typed in
        QString typed;
        QString message;          // empty: accepted
        const char* description;  // the description column after leaving
        QVariant described;       // null: empty
        const char* inactive = nullptr;  // SQL run first
        const char* key = nullptr;       // a key column the field writes, and its value
        QVariant keyValue = {};
    } cases[] = {
        {"commitment", "EMPENHO_FRETE", QStringLiteral("2"), {}, "DESC_EMPENHO_FRETE", u("Fretes sobre Vendas")},
        {"commitment unknown", "EMPENHO_FRETE", QStringLiteral("99"), {}, "DESC_EMPENHO_FRETE", QVariant()},
        {"commitment emptied", "EMPENHO_FRETE", QString(), {}, "DESC_EMPENHO_FRETE", QVariant()},
        {"local company", "CODIGO_EMPRESA_LOCAL", QStringLiteral("1"), {}, "EMPRESA_LOCAL", headOffice},
        {"local company empty", "CODIGO_EMPRESA_LOCAL", QString(), {}, "EMPRESA_LOCAL", u("A Empresa Local será a mesma do título")},
        {"receivable local company empty", "CODIGO_EMPRESA_LOCAL_RECEBER", QString(), {}, "EMPRESA_LOCAL_RECEBER",
         u("A Empresa Local será a mesma do título")},
        {"supplier", "FORNECEDOR_FRETE", QStringLiteral("3"), {}, "DESC_FORNECEDOR_FRETE", supplierName},
        {"supplier inactive", "FORNECEDOR_FRETE", QStringLiteral("3"), supplierInactive, "DESC_FORNECEDOR_FRETE", supplierName,
         "UPDATE KORVA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = (SELECT ID_ENTIDADE FROM KORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 3)"},
        {"agent inactive", "CODIGO_AGENTE_RECEBER_FRETE", QStringLiteral("4"), agentInactive, "NOME_AGENTE_RECEBER_FRETE", agentName},
        {"agent unknown", "CODIGO_AGENTE_RECEBER_FRETE", QStringLiteral("999"), {}, "NOME_AGENTE_RECEBER_FRETE", QVariant()},
        {"agent 0, inactive entity", "CODIGO_AGENTE_RECEBER_FRETE", QStringLiteral("0"), {}, "NOME_AGENTE_RECEBER_FRETE", u("Sem Agente"),
         "INSERT INTO KORVA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, NOME_FANTASIA, ID_ENTIDADE, ATIVO) "
         "VALUES (0, 'Sem Agente', 'Sem Agente', 999999, 1)"},
        {"exit category inactive", "CATEGORIA_FRETE_SAIDA", QStringLiteral("10"), {}, "DESC_CATEGORIA_FRETE_SAIDA", QVariant()},
        {"exit category", "CATEGORIA_FRETE_SAIDA", QStringLiteral("9"), {}, "DESC_CATEGORIA_FRETE_SAIDA", u("Frete sobre Vendas")},
        {"emitter", "EMITENTE_ID_ENTIDADE", issuing, {}, "RAZAO_EMITENTE", u("Bortolanza Logística e Transportes Ltda")},
        {"emitter not issuing", "EMITENTE_ID_ENTIDADE", notIssuing, emitterUnknown, "RAZAO_EMITENTE", QVariant()},
        {"emitter emptied", "EMITENTE_ID_ENTIDADE", QString(), {}, "RAZAO_EMITENTE", QVariant(), nullptr, "EMITENTE_ID_ENTIDADE", QVariant()},
        {"emitter inactive", "EMITENTE_ID_ENTIDADE", issuing, emitterInactive, "RAZAO_EMITENTE", u("Bortolanza Logística e Transportes Ltda"),
         "UPDATE KORVA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = (SELECT ID_ENTIDADE FROM KORVA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = 1)"},
        {"instruction", "CODIGO_INSTRUCAO_COBRANCA", QStringLiteral("7"), {}, "DESC_INSTRUCAO_COBRANCA", u("Acréscimo de Valor do Conhecimento")},
        {"instruction of another field", "CODIGO_INSTRUCAO_COBRANCA", QStringLiteral("1"), u("Instrução de Cobrança inválida ou não cadastrada."),
         "DESC_INSTRUCAO_COBRANCA", QVariant()},
        {"nature", "CFOP_NOTA_FRETE_FE", QStringLiteral("6352"), {}, "DESC_NATUREZA_FE_N", u("Prestação de serviço de transporte - fora do estado")},
        {"trip category emptied", "ID_CATEGORIA_VIAGEM", QString(), {}, "DESC_CATEGORIA_VIAGEM", QVariant()},
        {"monitoring expense", "SEQUENCIAL_TIPO_DESPESA", QStringLiteral("201"), {}, "DESCRICAO_DESPESA", u("Combustível"), nullptr,
         "SEQUENCIAL_TIPO_DESPESA", 6},
        {"unloading expense", "SEQUENCIAL_TIPO_DESPESA_DESCAR", QStringLiteral("105"), {}, "DESCRICAO_DESPESA_DESCARGA", u("Reentrega"), nullptr,
         "SEQUENCIAL_TIPO_DESPESA_DESCAR", 5},
        {"unloading debit expense", "SEQUENCIAL_TIPO_DESPESA_DESCAR", QStringLiteral("201"), kDebitExpense, "DESCRICAO_DESPESA_DESCARGA",
         QVariant(), nullptr, "SEQUENCIAL_TIPO_DESPESA_DESCAR", QVariant()},
        {"unloading unknown expense", "SEQUENCIAL_TIPO_DESPESA_DESCAR", QStringLiteral("999"), kUnknownExpense, "DESCRICAO_DESPESA_DESCARGA",
         QVariant(), nullptr, "SEQUENCIAL_TIPO_DESPESA_DESCAR", QVariant()},
        {"unloading emptied", "SEQUENCIAL_TIPO_DESPESA_DESCAR", QString(), {}, "DESCRICAO_DESPESA_DESCARGA", QVariant(), nullptr,
         "SEQUENCIAL_TIPO_DESPESA_DESCAR", QVariant()},
        {"delivery fee unknown", "DESPESA_TAXA_ENTREGA", QStringLiteral("999"), u("Tipo Despesa Taxa Entrega inválido ou não cadastrado."),
         "DESCRICAO_DESPESA_TAXA_ENTREGA", QVariant(), nullptr, "DESPESA_TAXA_ENTREGA", QVariant()},
        {"delivery fee debit", "DESPESA_TAXA_ENTREGA", QStringLiteral("202"), kDebitExpense, "DESCRICAO_DESPESA_TAXA_ENTREGA", QVariant()},
        {"e-mail text", "ID_AUTO_TEXTO_LOGISTICA", QStringLiteral("4"), {}, "DESC_AUTO_TEXTO_EMAIL", u("Divergência de Tara")},
        {"e-mail text of another process", "ID_AUTO_TEXTO_LOGISTICA", QStringLiteral("1"),
         u("ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não é do Tipo Logística."), "DESC_AUTO_TEXTO_EMAIL",
         QVariant()},
        {"e-mail text unknown", "ID_AUTO_TEXTO_LOGISTICA", QStringLiteral("99"),
         u("ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não cadastrado."), "DESC_AUTO_TEXTO_EMAIL", QVariant()},
        {"e-mail text 0", "ID_AUTO_TEXTO_LOGISTICA", QStringLiteral("0"), {}, "DESC_AUTO_TEXTO_EMAIL", QVariant()},
        {"entry category unknown", "CATEGORIA_ENTRADA_FRETE", QStringLiteral("999"), u("Categoria de Entrada inválida ou não cadastrada."),
         "DESCRICAO_CATEGORIA_FRETE", QVariant()},
        {"complement expense", "TIPO_DESPESA_COMPLEMENTO", QStringLiteral("203"), {}, "DESCRICAO_DESPESA_FRETE", u("Diárias de Motorista"),
         nullptr, "TIPO_DESPESA_COMPLEMENTO", 8},
        {"complement expense unknown", "TIPO_DESPESA_COMPLEMENTO", QStringLiteral("999"),
         u("Tipo Tipo Despesa Complemento inválido ou não cadastrado."), "DESCRICAO_DESPESA_FRETE", QVariant(), nullptr,
         "TIPO_DESPESA_COMPLEMENTO", QVariant()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.inactive) asSuiteOwner(QString::fromUtf8(c.inactive));
        QString code;
        QVariant described, key;
        bool focusKept = false;
        onFreight(QStringLiteral("TAXA_ENTREGA_SETOR = 1, VALIDAR_FRETE_PREV_REALIZADO = 1"), [&](TF_ParametrosVendaDetalhe& e) {
            auto* edit = qobject_cast<QLineEdit*>(e.controlOf(QString::fromLatin1(c.reference)));
            ASSERT_NE(edit, nullptr);
            bringPageForward(edit);
            typeAndLeave(edit, c.typed);
            focusKept = edit->hasFocus();
            code = edit->text();
            described = value(e, QString::fromLatin1(c.description));
            if (c.key) key = value(e, QString::fromLatin1(c.key));
        });
        EXPECT_EQ(messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(focusKept, !c.message.isEmpty());
        EXPECT_EQ(code, c.typed);  // a refused code stays for correction
        if (c.described.isNull()) EXPECT_TRUE(described.toString().isEmpty()) << described.toString().toStdString();
        else EXPECT_EQ(described.toString(), c.described.toString());
        if (c.key) {
            if (c.keyValue.isNull()) EXPECT_TRUE(key.isNull()) << key.toString().toStdString();
            else EXPECT_EQ(key.toInt(), c.keyValue.toInt());
        }
        messages.clear();
    }
}

// The unloading expense's search lists the credit expenses only; F3 in an edit opens its own
// field's search, and the code picked there is checked as if typed.
TEST_F(StockFreightTest, FreightSearchesOfferTheirRows)
{
    QStringList offered;
    search = [&](framework::TF_PesquisaGlobalXE& d) {
        for (d.cdsMain->first(); !d.cdsMain->eof(); d.cdsMain->next()) offered << d.cdsMain->fieldByName(u("Código")).asString();
        d.cdsMain->locate({u("Código")}, {104});
        d.B_OK->click();
    };
    QVariant description, key;
    onFreight({}, [&](TF_ParametrosVendaDetalhe& e) {
        QWidget* edit = e.controlOf(QStringLiteral("SEQUENCIAL_TIPO_DESPESA_DESCAR"));
        bringPageForward(edit);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_F3);
        description = value(e, QStringLiteral("DESCRICAO_DESPESA_DESCARGA"));
        key = value(e, QStringLiteral("SEQUENCIAL_TIPO_DESPESA_DESCAR"));
    });
    EXPECT_EQ(offered, (QStringList{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103"), QStringLiteral("104"),
                                    QStringLiteral("105")}));
    EXPECT_EQ(description.toString(), u("Complemento de Frete"));
    EXPECT_EQ(key.toInt(), 4);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// Turning the delivery fee by sector off while editing empties its expense, which becomes
// read-only without its search; turning the planned/realised check off keeps its category
// and expense, out of reach. Loading a row clears nothing.
TEST_F(StockFreightTest, DeliveryFeeIsClearedAndPlannedFreightKept)
{
    const struct {
        const char* name;
        const char* assignments;
        bool clickFee, clickPlanned;
        bool feeReadOnly, feeSearch, plannedEnabled;
        bool feeKept, plannedKept;
    } cases[] = {
        {"loaded off", "TAXA_ENTREGA_SETOR = 0, DESPESA_TAXA_ENTREGA = 2, VALIDAR_FRETE_PREV_REALIZADO = 0", false, false, true, false, false, true,
         true},
        {"loaded on", "TAXA_ENTREGA_SETOR = 1, DESPESA_TAXA_ENTREGA = 2, VALIDAR_FRETE_PREV_REALIZADO = 1", false, false, false, true, true, true,
         true},
        {"turned off", "TAXA_ENTREGA_SETOR = 1, DESPESA_TAXA_ENTREGA = 2, VALIDAR_FRETE_PREV_REALIZADO = 1", true, true, true, false, false, false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool feeReadOnly = false, feeSearch = false, plannedEnabled = false, approvalEnabled = false;
        QVariantList fee, planned;
        onFreight(QString::fromLatin1(c.assignments), [&](TF_ParametrosVendaDetalhe& e) {
            e.tabFrete->PageControl10->setCurrentWidget(e.tabFrete->tabFechamentoFreteVenda);
            if (c.clickFee) click(qobject_cast<QCheckBox*>(e.controlOf(QStringLiteral("TAXA_ENTREGA_SETOR"))));
            if (c.clickPlanned) click(qobject_cast<QCheckBox*>(e.controlOf(QStringLiteral("VALIDAR_FRETE_PREV_REALIZADO"))));
            auto* feeEdit = qobject_cast<QLineEdit*>(e.controlOf(QStringLiteral("DESPESA_TAXA_ENTREGA")));
            feeReadOnly = feeEdit->isReadOnly();
            feeSearch = e.findChild<QToolButton*>(QStringLiteral("btn_DESPESA_TAXA_ENTREGA"))->isEnabled();
            plannedEnabled = e.controlOf(QStringLiteral("CATEGORIA_ENTRADA_FRETE"))->isEnabled()
                             && e.findChild<QToolButton*>(QStringLiteral("btn_TIPO_DESPESA_COMPLEMENTO"))->isEnabled();
            approvalEnabled = e.controlOf(QStringLiteral("APROVAR_FRETE_DIVERGENTE"))->isEnabled();
            for (const char* column : {"CODIGO_DESPESA_TAXA_ENTREGA", "DESCRICAO_DESPESA_TAXA_ENTREGA", "DESPESA_TAXA_ENTREGA"})
                fee << value(e, QString::fromLatin1(column));
            for (const char* column : {"CATEGORIA_ENTRADA_FRETE", "DESCRICAO_CATEGORIA_FRETE", "CODIGO_DESPESA_FRETE", "TIPO_DESPESA_COMPLEMENTO"})
                planned << value(e, QString::fromLatin1(column));
        });
        EXPECT_EQ(feeReadOnly, c.feeReadOnly);
        EXPECT_EQ(feeSearch, c.feeSearch);
        EXPECT_EQ(plannedEnabled, c.plannedEnabled);
        EXPECT_EQ(approvalEnabled, c.plannedEnabled);
        for (const QVariant& v : fee) EXPECT_EQ(v.isNull(), !c.feeKept) << v.toString().toStdString();
        for (const QVariant& v : planned) EXPECT_EQ(v.isNull(), !c.plannedKept) << v.toString().toStdString();
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    }
}

// The CT-e transmission settings follow "Conhecimento de Transporte Eletrônico"; the
// collection instruction is typed in capitals; the commitment captions say which chart of
// accounts the suite keeps.
TEST_F(StockFreightTest, ElectronicBillGroupAndCaptions)
{
    const struct {
        const char* name;
        int cte;
        bool click;
        bool groupEnabled;
        int unifiedChart;
        QStringList captions;
    } cases[] = {
        {"loaded on, unified chart", 1, false, true, 1, {u("Conta Contábil"), u("Conta Contábil Dentro do Estado"), u("Conta Contábil Fora do Estado")}},
        {"turned off, own commitments", 1, true, false, 0, {QStringLiteral("Empenho"), QStringLiteral("Empenho Dentro do Estado"),
                                                             QStringLiteral("Empenho Fora do Estado")}},
        {"loaded off", 0, false, false, 0, {QStringLiteral("Empenho"), QStringLiteral("Empenho Dentro do Estado"), QStringLiteral("Empenho Fora do Estado")}},
        {"turned on", 0, true, true, 1, {u("Conta Contábil"), u("Conta Contábil Dentro do Estado"), u("Conta Contábil Fora do Estado")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        asSuiteOwner(QStringLiteral("UPDATE KORVA.CONFIG_KORVA SET PLANO_CONTAS_UNIFICADO = %1").arg(c.unifiedChart));
        bool groupEnabled = false;
        QStringList captions;
        QString typed;
        onFreight(QStringLiteral("UTILIZA_CTE = %1").arg(c.cte), [&](TF_ParametrosVendaDetalhe& e) {
            editor::TabFrete& tab = *e.tabFrete;
            tab.PageControlFreteCTRC->setCurrentWidget(tab.TabSheetCTe);
            if (c.click) click(qobject_cast<QCheckBox*>(e.controlOf(QStringLiteral("UTILIZA_CTE"))));
            groupEnabled = tab.GroupBoxCTe->isEnabled();
            for (const char* column : {"EMPENHO_FRETE", "EMPENHO_RECEBER_DE_FRETE", "EMPENHO_RECEBER_FE_FRETE"})
                captions << e.findChild<QLabel*>(QStringLiteral("lbl_") + QString::fromLatin1(column))->text();
            auto* instruction = qobject_cast<QLineEdit*>(e.controlOf(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")));
            instruction->setFocus();
            QTest::keyClick(instruction, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(instruction, QStringLiteral("7a"));
            typed = instruction->text();
            QTest::keyClick(instruction, Qt::Key_Escape);
        });
        EXPECT_EQ(groupEnabled, c.groupEnabled);
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(typed, QStringLiteral("7A"));
    }
}

}  // namespace editor_test
