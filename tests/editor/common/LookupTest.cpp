// Code-lookup fields: the General tab's instances left with real keys (refused, cleared,
// silent), their searches opened with F3 or the button (cancelled, picked), and the
// instance every catalogue reference implies, run on the demo group.

#include "CommonFixture.h"

#include "editor/commercial/geral/GeralLookups.h"
#include "editor/common/LookupInstance.h"
#include "parameters/ColumnCatalogue.h"
#include "platform/ui/CodeLookupField.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

namespace editor_common_test {
namespace {

using editor::LookupInstance;
using framework::TF_PesquisaGlobalXE;
using Values = QVector<QPair<QString, QVariant>>;

// Walks the General tab's instances in order and returns the first whose code column matches. An
// unknown column throws std::logic_error, so a misspelt case column fails loudly instead of
// running against some other instance.
const LookupInstance& geralInstance(const QString& codeColumn)
{
    for (const LookupInstance& l : editor::geralLookups())
        if (l.codeColumn == codeColumn) return l;
    throw std::logic_error("no such instance");
}

// These texts are compared whole with messageTexts(), trailing space included. The two carrier
// columns each raise their own text, which is what the transfer-carrier cases tell apart.
const QString kCarrierInactive = u("Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. "
                                   "Verificar o Cadastro de Entidades! ");
const QString kTransferCarrierInactive =
    u("Atenção! Essa Transportadora (Guia Parametros Gerais / Transferencia) encontra-se inativada no Sistema. "
      "Verificar o Cadastro de Entidades! ");
const QString kWarehouseMissing = u("Atenção! Almoxarifado não cadastrado ou inativo no sistema! ");

// editRow() runs once per test, so every case in a loop works on the same row. A column a case
// does not set in its before list keeps whatever the previous case left there.
class LookupTest : public CommonTest {
public:
    // A bare window with the code field of an instance, bound to the row, and an edit
    // after it to leave the field for.
    std::unique_ptr<QWidget> window;
    // The layout reparents the field and the next edit to the window, so both die with it. These
    // raw pointers are only valid between a place() call and the next window.reset().
    platform::ui::CodeLookupField* field = nullptr;
    QLineEdit* next = nullptr;
    // Counts the runs of the code edit's exit handler through the wrapper installed by place().
    // Each place() resets it to 0.
    int exits = 0;

    void SetUp() override
    {
        CommonTest::SetUp();
        editRow();
    }
    // The window is destroyed first, so the field bound to rowSource and its attached lookup go
    // before the base fixture tears down its own state.
    void TearDown() override
    {
        window.reset();
        CommonTest::TearDown();
    }

    // Builds a fresh window for one case. The old window goes first, then the before values are
    // written to the row, and only then are the field and lookup created. The lookup therefore
    // never reacts to the preset values; they are simply what the field shows when it opens.
    void place(const LookupInstance& instance, const Values& before)
    {
        window.reset();
        for (const auto& [column, v] : before) row->fieldByName(column).setValue(v);
        window = std::make_unique<QWidget>();
        auto* layout = new QHBoxLayout(window.get());
        // The field is bound to the code column and to the first write's target as its second
        // column, so every instance placed here needs at least one write.
        field = new platform::ui::CodeLookupField(rowSource.get(), instance.codeColumn, instance.writes.first().target);
        next = new QLineEdit;
        layout->addWidget(field);
        layout->addWidget(next);
        // The exit handler is read only after attachLookup, so the wrapper calls whatever handler
        // the lookup left in place. The lookup's behaviour is kept; only a counter is added in
        // front.
        editor::attachLookup(*field, instance, *row);
        auto exit = field->codeEdit()->onExit;
        // The count is taken before the wrapped handler runs, so a refused exit is counted the
        // same as an accepted one.
        field->codeEdit()->onExit = [this, exit] {
            ++exits;
            exit();
        };
        // Counters and messages are cleared after attaching, so nothing done during setup is
        // counted. The focus is set last, so the Tab in typeAndLeave starts from the code edit.
        exits = 0;
        messages.clear();
        showActive(*window);
        field->codeEdit()->setFocus();
    }

    // Types a code over the field's text (erases it for an empty code) and tabs out.
    void typeAndLeave(const QString& code)
    {
        platform::ui::DBEdit* edit = field->codeEdit();
        // Ctrl+A selects the old text so the typed code replaces it. With 21 in the field, typing
        // 999 leaves 999, not 21999.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (code.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, code);
        // Tab leaves the field, which is what fires the exit handler exactly once.
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    // A null expected value means the column must be null. Anything else is compared as text, so
    // an expected int 1 matches a column whose text is "1". The column's text is printed when a
    // null was expected but something was left.
    void expectValues(const Values& expected)
    {
        for (const auto& [column, v] : expected) {
            SCOPED_TRACE(column.toStdString());
            if (v.isNull())
                EXPECT_TRUE(value(column).isNull()) << text(column).toStdString();
            else
                EXPECT_EQ(text(column), v.toString());
        }
    }

    // Descriptions are read from the database at run time rather than written into the cases, so
    // the cases follow the demo data.
    QString carrierName(int code)
    {
        return scalar(QStringLiteral("SELECT RAZAO_SOCIAL FROM KORVA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :c"),
                      {{QStringLiteral("c"), code}})
            .toString();
    }
    QString warehouseName(int code)
    {
        return scalar(QStringLiteral("SELECT NOME FROM KORVA_MAT.V_ALMOXARIFADO WHERE CODIGO_ALMOXARIFADO = :c"),
                      {{QStringLiteral("c"), code}})
            .toString();
    }
    // The column name is spliced in with arg() because a column cannot be a bound parameter. Only
    // literal names from this file are passed.
    QVariant priceTable(const char* column, int number)
    {
        return scalar(QStringLiteral("SELECT %1 FROM KORVA_VEN.TABELA_PRECO WHERE NUMERO_TABELA = :n").arg(QLatin1String(column)),
                      {{QStringLiteral("n"), number}});
    }
};

TEST_F(LookupTest, GeneralTabCodesLeftWithTab)
{
    struct Case {
        const char* name;
        QString column;
        Values before;
        QString typed;  // empty: the code is erased
        QStringList messages;
        Values after;  // a null value: the column is empty
        // True when the exit refuses and the focus stays in the code edit; false when the focus
        // moves on to the next edit.
        bool focusKept;
    };
    const QString carrier5 = carrierName(5);
    const QString carrier1 = carrierName(1);
    const QString warehouse21 = warehouseName(21);
    // A null QVariant; expectValues reads it as "this column must be empty".
    const QVariant nothing;
    // Cases run in order on the shared row. The rules shown: an unknown carrier is accepted with
    // its description cleared and no message, while an unknown warehouse is refused with both
    // cleared. Erasing a warehouse clears its description, but erasing a price table touches
    // nothing else. A category that is inactive or not found only empties the description.
    const Case cases[] = {
        {"active carrier", QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), {}, QStringLiteral("1"), {},
         {{QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), 1}, {QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"), carrier1}}, false},
        {"inactive carrier: refused, code and description kept", QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), {},
         QStringLiteral("5"), {kCarrierInactive},
         {{QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), 5}, {QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"), carrier5}}, true},
        {"inactive transfer carrier: its own message", QStringLiteral("TRANSPORTADORA_TRANSFERENCIA"), {},
         QStringLiteral("5"), {kTransferCarrierInactive},
         {{QStringLiteral("TRANSPORTADORA_TRANSFERENCIA"), 5}, {QStringLiteral("DESC_TRANSPORTADORA_TRANSF"), carrier5}}, true},
        {"carrier not found: accepted without the inactivity test", QStringLiteral("SEQUENCIAL_TRANSPORTADORA"),
         {{QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), 1}, {QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"), carrier1}},
         QStringLiteral("987654"), {},
         {{QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), 987654}, {QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"), nothing}}, false},
        {"empty warehouse: only the description cleared", QStringLiteral("ALMOXARIFADO_PADRAO"),
         {{QStringLiteral("ALMOXARIFADO_PADRAO"), 21}, {QStringLiteral("DESCRICAO_ALMOXARIFADO"), warehouse21}}, QString(), {},
         {{QStringLiteral("ALMOXARIFADO_PADRAO"), nothing}, {QStringLiteral("DESCRICAO_ALMOXARIFADO"), nothing}}, false},
        {"unknown warehouse: refused, code and description cleared", QStringLiteral("ALMOXARIFADO_PADRAO"),
         {{QStringLiteral("ALMOXARIFADO_PADRAO"), 21}, {QStringLiteral("DESCRICAO_ALMOXARIFADO"), warehouse21}},
         QStringLiteral("999"), {kWarehouseMissing},
         {{QStringLiteral("ALMOXARIFADO_PADRAO"), nothing}, {QStringLiteral("DESCRICAO_ALMOXARIFADO"), nothing}}, true},
        {"known warehouse", QStringLiteral("ALMOXARIFADO_PADRAO"), {}, QStringLiteral("21"), {},
         {{QStringLiteral("ALMOXARIFADO_PADRAO"), 21}, {QStringLiteral("DESCRICAO_ALMOXARIFADO"), warehouse21}}, false},
        {"price table found: description and stored key", QStringLiteral("NUMERO_TABELA"), {}, QStringLiteral("201"), {},
         {{QStringLiteral("DESC_TABELA_PRECO"), priceTable("DESCRICAO", 201)},
          {QStringLiteral("TABELA_PRECO_ESTOQUE"), priceTable("SEQUENCIAL_TABELA_PRECO", 201)}},
         false},
        {"price table not found: both empty, no message", QStringLiteral("NUMERO_TABELA"),
         {{QStringLiteral("TABELA_PRECO_ESTOQUE"), priceTable("SEQUENCIAL_TABELA_PRECO", 201)},
          {QStringLiteral("DESC_TABELA_PRECO"), priceTable("DESCRICAO", 201)}},
         QStringLiteral("99999"), {},
         {{QStringLiteral("NUMERO_TABELA"), 99999}, {QStringLiteral("DESC_TABELA_PRECO"), nothing},
          {QStringLiteral("TABELA_PRECO_ESTOQUE"), nothing}},
         false},
        {"price table erased: nothing else changes", QStringLiteral("NUMERO_TABELA"),
         {{QStringLiteral("NUMERO_TABELA"), 201}, {QStringLiteral("TABELA_PRECO_ESTOQUE"), priceTable("SEQUENCIAL_TABELA_PRECO", 201)},
          {QStringLiteral("DESC_TABELA_PRECO"), priceTable("DESCRICAO", 201)}},
         QString(), {},
         {{QStringLiteral("NUMERO_TABELA"), nothing}, {QStringLiteral("DESC_TABELA_PRECO"), priceTable("DESCRICAO", 201)},
          {QStringLiteral("TABELA_PRECO_ESTOQUE"), priceTable("SEQUENCIAL_TABELA_PRECO", 201)}},
         false},
        {"inactive transfer category: description empty, no message", QStringLiteral("CATEGORIA_TRANSFERENCIA"),
         {{QStringLiteral("DESC_CATEGORIA_TRANSF"), u("Transferência entre Filiais")}}, QStringLiteral("11"), {},
         {{QStringLiteral("CATEGORIA_TRANSFERENCIA"), 11}, {QStringLiteral("DESC_CATEGORIA_TRANSF"), nothing}}, false},
        {"active transfer category", QStringLiteral("CATEGORIA_TRANSFERENCIA"), {}, QStringLiteral("4"), {},
         {{QStringLiteral("DESC_CATEGORIA_TRANSF"), u("Transferência entre Filiais")}}, false},
        {"entry category not found: description empty", QStringLiteral("CATEGORIA_ENTRADA"),
         {{QStringLiteral("DESCRICAO_CATEGORIA_ENTRADA"), u("Compra de Gado")}}, QStringLiteral("99"), {},
         {{QStringLiteral("CATEGORIA_ENTRADA"), 99}, {QStringLiteral("DESCRICAO_CATEGORIA_ENTRADA"), nothing}}, false},
        {"entry category", QStringLiteral("CATEGORIA_ENTRADA"), {}, QStringLiteral("7"), {},
         {{QStringLiteral("DESCRICAO_CATEGORIA_ENTRADA"), u("Entrada por Transferência")}}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        place(geralInstance(k.column), k.before);
        typeAndLeave(k.typed);
        // Tabbing out fires exactly one exit, whether the code is accepted or refused.
        EXPECT_EQ(exits, 1);
        EXPECT_EQ(messageTexts(), k.messages);
        // The loop is empty when no message is expected; any message that is shown must be an
        // error.
        for (const MessageBoxRequest& m : messages) EXPECT_EQ(m.kind, platform::ui::MessageKind::Error);
        expectValues(k.after);
        // The two focus checks are complementary: a refused exit keeps the code edit focused, an
        // accepted one hands the focus to the next edit.
        EXPECT_EQ(field->codeEdit()->hasFocus(), k.focusKept);
        EXPECT_EQ(next->hasFocus(), !k.focusKept);
    }
    // Control errors accumulate over all the cases and are checked once at the end.
    EXPECT_EQ(controlErrors, QStringList());
}

TEST_F(LookupTest, GeneralTabSearches)
{
    // F3 is pressed in the code edit; Button clicks the field's search button.
    enum How { F3, Button };
    struct Case {
        const char* name;
        QString column;
        Values before;
        How how;
        // What the dialog's column and comparison boxes show when it opens, read before drive
        // changes them.
        QString presetColumn;
        QString presetComparison;
        std::function<void(TF_PesquisaGlobalXE&)> drive;
        // Cancelling runs no exit. Picking a row runs the exit once, and the refusal of an
        // inactive carrier comes from that exit.
        int exits;
        QStringList messages;
        Values after;
    };
    // Builds a drive that picks the column and comparison, replaces the search word and presses
    // Return in the word box.
    const auto type = [](const QString& column, const QString& comparison, const QString& text) {
        return [=](TF_PesquisaGlobalXE& d) {
            d.ComboBox1->setCurrentText(column);
            d.ComboBox2->setCurrentText(comparison);
            d.Word_Search->clear();
            QTest::keyClicks(d.Word_Search, text);
            QTest::keyClick(d.Word_Search, Qt::Key_Return);
        };
    };
    // The rows the warehouse search offers: those of the row's company only.
    QList<int> offered;
    const auto pickWarehouse22 = [&offered](TF_PesquisaGlobalXE& d) {
        Query& rows = *d.cdsMain;
        // Collects column 0 of every row the dialog's query holds before the pick, so the offered
        // list can be compared with the company's warehouses at the end.
        for (int i = 0; i < rows.recordCount(); ++i) offered << rows.valueAt(i, 0).toInt();
        // An ASSERT inside the lambda returns only from the lambda. A missing row therefore skips
        // the OK click, and the case then fails on its expected values instead of stopping the
        // test.
        ASSERT_TRUE(rows.locate({u("Código")}, {22}));
        d.B_OK->click();
    };
    const QString carrier1 = carrierName(1);
    const Case cases[] = {
        {"cancelled: nothing changes, no exit", QStringLiteral("SEQUENCIAL_TRANSPORTADORA"),
         {{QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), 1}, {QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"), carrier1}}, F3,
         u("Descrição"), QStringLiteral("Iniciado"), [](TF_PesquisaGlobalXE& d) { d.B_Cancela->click(); }, 0, {},
         {{QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), 1}, {QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"), carrier1}}},
        {"transfer category found by its ending", QStringLiteral("CATEGORIA_TRANSFERENCIA"), {}, F3, QStringLiteral("Categoria"),
         QStringLiteral("Finalizado"), type(QStringLiteral("Categoria"), QStringLiteral("Finalizado"), QStringLiteral("Filiais")), 1,
         {}, {{QStringLiteral("CATEGORIA_TRANSFERENCIA"), 4}, {QStringLiteral("DESC_CATEGORIA_TRANSF"), u("Transferência entre Filiais")}}},
        {"warehouse chosen in the list", QStringLiteral("ALMOXARIFADO_PADRAO"), {}, Button, u("Descrição"),
         QStringLiteral("Iniciado"), pickWarehouse22, 1, {},
         {{QStringLiteral("ALMOXARIFADO_PADRAO"), 22}, {QStringLiteral("DESCRICAO_ALMOXARIFADO"), warehouseName(22)}}},
        {"price table of the company", QStringLiteral("NUMERO_TABELA"), {}, Button, QStringLiteral("Nome"),
         QStringLiteral("Iniciado"), type(QStringLiteral("Nome"), QStringLiteral("Iniciado"), QStringLiteral("Tabela Estoque")), 1,
         {},
         {{QStringLiteral("NUMERO_TABELA"), 203}, {QStringLiteral("DESC_TABELA_PRECO"), priceTable("DESCRICAO", 203)},
          {QStringLiteral("TABELA_PRECO_ESTOQUE"), priceTable("SEQUENCIAL_TABELA_PRECO", 203)}}},
        {"inactive carrier picked: refused at once, code kept", QStringLiteral("TRANSPORTADORA_TRANSFERENCIA"), {}, F3,
         u("Descrição"), QStringLiteral("Iniciado"), type(u("Código"), QStringLiteral("="), QStringLiteral("5")), 1,
         {kTransferCarrierInactive}, {{QStringLiteral("TRANSPORTADORA_TRANSFERENCIA"), 5}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        place(geralInstance(k.column), k.before);
        QString presetColumn, presetComparison;
        // Installed per case, capturing that case by reference. The boxes are read before drive
        // runs, so the preset checks see the dialog's initial state.
        onSearch = [&](TF_PesquisaGlobalXE& d) {
            presetColumn = d.ComboBox1->currentText();
            presetComparison = d.ComboBox2->currentText();
            k.drive(d);
        };
        // Reset per case; expecting 1 shows that each trigger opened exactly one dialog.
        searches = 0;
        if (k.how == F3)
            QTest::keyClick(field->codeEdit(), Qt::Key_F3);
        else
            QTest::mouseClick(field->searchButton(), Qt::LeftButton);
        EXPECT_EQ(searches, 1);
        EXPECT_EQ(presetColumn, k.presetColumn);
        EXPECT_EQ(presetComparison, k.presetComparison);
        EXPECT_EQ(exits, k.exits);
        EXPECT_EQ(messageTexts(), k.messages);
        expectValues(k.after);
        // The dialog took the window's activation away; the edit is where the focus returns.
        EXPECT_EQ(window->focusWidget(), field->codeEdit());
    }
    const QVariant warehouses =
        scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.V_ALMOXARIFADO WHERE CODIGO_EMPRESA = :c"), {{QStringLiteral("c"), kCompany}});
    // Equal counts, together with 21 and 22 being present, show that the search offered the
    // warehouses of kCompany and no others.
    EXPECT_EQ(offered.size(), warehouses.toInt());
    EXPECT_TRUE(offered.contains(21) && offered.contains(22));
    EXPECT_EQ(controlErrors, QStringList());
}

// Every reference of the catalogue: the implied search runs, and leaving the code of
// its first row reads back that row's description.
TEST_F(LookupTest, EveryCatalogueReferenceSearchesAndReadsBack)
{
    // Counts only references whose search produced a non-null code. More than 60 are required, so
    // a catalogue whose searches mostly come back empty fails instead of passing vacuously.
    int checked = 0;
    for (const parameters::Column& c : parameters::columns()) {
        if (!c.lookup) continue;
        SCOPED_TRACE(c.name.toStdString());
        const LookupInstance l = editor::defaultLookup(c);
        ASSERT_FALSE(l.writes.isEmpty());
        Query search(&connection());
        // The statement is built against the current row, so any row-dependent part, such as the
        // company, is filled in from it.
        search.setSql(editor::searchStatement(l, *row));
        ASSERT_NO_THROW(search.open());
        // The read-back below depends on these names. It looks for the "Descrição" alias in the
        // instance's SQL.
        EXPECT_EQ(search.fields().at(0)->name(), u("Código"));
        if (search.fieldCount() > 1) {
            EXPECT_EQ(search.fields().at(1)->name(), u("Descrição"));
        }
        // Takes the first row with a non-null code. It stays -1 when the search has no rows or
        // only null codes, and the reference is skipped uncounted.
        int found = -1;
        for (int i = 0; i < search.recordCount() && found < 0; ++i)
            if (!search.valueAt(i, 0).isNull()) found = i;
        if (found < 0) continue;

        // The code is set directly on the row and the exit runs without any widget, which tests
        // the lookup logic alone.
        row->fieldByName(l.codeColumn).setValue(search.valueAt(found, 0));
        editor::runLookupExit(l, *row);
        if (search.fieldCount() > 1) {
            const QVariant shown = search.valueAt(found, 1);
            // The write whose target shows what the search called "Descrição".
            const QString source =
                QRegularExpression(u("^SELECT .*, (\\S+) \"Descrição\"")).match(l.searchSql).captured(1);
            ASSERT_FALSE(source.isEmpty());
            for (const editor::LookupWrite& w : l.writes) {
                if (w.source != source) continue;
                platform::data::Field& target = row->fieldByName(w.target);
                // The shown value is converted with the target's own type, so a code shown as text
                // still equals a numeric target.
                EXPECT_EQ(target.value(), target.convert(shown)) << w.target.toStdString();
            }
        }
        // Only references with a code entry require the catalogue column itself to be filled after
        // the exit.
        if (!c.lookup->codeEntry.isEmpty()) {
            EXPECT_FALSE(value(c.name).isNull());
        }
        ++checked;
    }
    EXPECT_GT(checked, 60);
}

// The {EMPRESA} placeholder receives a whole number or NULL. 2, 2.0 and "12" go in as digits; a
// null value, 2.5 and any text that is not a plain whole number become NULL, so text never reaches
// the statement as written.
TEST(LookupStatement, CompanyGoesInAsAWholeNumberOnly)
{
    const QString sql = QStringLiteral("where codigo_empresa = {EMPRESA}");
    struct Case {
        QVariant company;
        const char* expected;
    };
    const Case cases[] = {
        {2, "where codigo_empresa = 2"},
        {2.0, "where codigo_empresa = 2"},
        {QStringLiteral("12"), "where codigo_empresa = 12"},
        {QVariant(), "where codigo_empresa = NULL"},
        {QStringLiteral("1 OR 1=1"), "where codigo_empresa = NULL"},
        {2.5, "where codigo_empresa = NULL"},
    };
    for (const Case& k : cases) EXPECT_EQ(editor::withCompany(sql, k.company), QString::fromUtf8(k.expected));
}

}  // namespace
}  // namespace editor_common_test
