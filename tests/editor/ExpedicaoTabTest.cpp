// The "Expedição" tab in the editor: its grid and categories, the rules between its rows,
// the buttons of the list rows and the two list dialogs, driven with clicks.

#include "EditorFixture.h"

#include "editor/logistics/expedicao/TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.h"
#include "editor/logistics/expedicao/TF_ParametrosVendaDetalheExcecoes.h"
#include "editor/logistics/expedicao/TabExpedicao.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/PropertyGrid.h"

#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace editor_test {
namespace {

using editor::TabExpedicao;
using platform::ui::PropertyRow;

// Fixture that opens the company's parameter row on the shipping tab through the inherited `drive`
// hook and reads grid rows by name. The grid helpers throw std::logic_error when a named row is
// missing. onShippingTab turns such exceptions into test failures, so each case still closes the
// form.
class ShippingTabTest : public EditorTest {
public:
    // Opens the row of the company on the shipping tab with the columns set first, runs what
    // the user does there and leaves without saving.
    void onShippingTab(const QString& assignments, const std::function<void(TF_ParametrosVendaDetalhe&, TabExpedicao&)>& act)
    {
        // An empty string skips the UPDATE, so the row opens exactly as it is stored.
        if (!assignments.isEmpty())
            asSuiteOwner(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = %2").arg(assignments).arg(kCompany));
        list->btnLocaliza->click();
        // Filled inside `drive`, before the exit click, so it holds only the messages raised while
        // the test acted on the tab.
        QStringList shown;
        // `drive` must be set before btnAltera is clicked: the fixture calls it with the detail
        // form that this click opens.
        drive = [&](TF_ParametrosVendaDetalhe& e) {
            e.PageControl1->setCurrentWidget(e.tabExpedicao);
            // An exception from a helper, such as a missing grid row, is recorded here instead of
            // escaping. Because of this, the form below is still closed.
            try {
                act(e, *e.tabExpedicao);
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
            shown = messages;
            // The "No" answer is queued before B_Sair is clicked because the exit prompt is raised
            // during that click.
            answers = {platform::ui::mrNo};
            e.B_Sair->click();
        };
        // ASSERT_TRUE returns from this void function on failure, so the form is never opened and
        // `act` never runs.
        ASSERT_TRUE(select(kCompany));
        list->btnAltera->click();
        // Restoring the snapshot drops whatever the exit click added, such as the save prompt.
        // Later checks on `messages` then see only what `act` raised.
        answers.clear();
        messages = shown;
    }
    static PropertyRow& gridRow(TabExpedicao& tab, const char* name)
    {
        // Rows are looked up by the name the grid gives them, which is a column name or a list-row
        // name such as "Excecoes".
        PropertyRow* row = tab.cxDBVerticalGrid1->row(QString::fromLatin1(name));
        if (!row) throw std::logic_error(std::string("no grid row ") + name);
        return *row;
    }
    static void choose(TabExpedicao& tab, const char* name, int item)
    {
        // `item` is the index of the radio button within the row's group, not the stored value.
        gridRow(tab, name).editorAs<platform::ui::DBRadioGroup>()->button(item)->click();
    }
    // Each click flips the check box, so two calls bring the row back to where it started.
    static void toggle(TabExpedicao& tab, const char* name) { gridRow(tab, name).editorAs<platform::ui::DBCheckBox>()->click(); }
    // Reads the field of the row being edited, so it sees values the tab set that are not yet
    // saved.
    static QVariant value(TF_ParametrosVendaDetalhe& e, const char* column) { return e.MainTable->fieldByName(QString::fromLatin1(column)).value(); }
};

}  // namespace

// The whole grid, expanded, as a picture to be looked at; the categories fold with the
// buttons and open again when the tab is chosen.
TEST_F(ShippingTabTest, GridPictureAndCategories)
{
    const QString file = QStringLiteral(KORVA_EDITOR_SNAPSHOT_DIR) + QStringLiteral("/expedicao_grid.png");
    int categories = 0, collapsed = 0, expandedAgain = 0;
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        e.PageControl1->setCurrentWidget(e.tabExpedicao);
        TabExpedicao& tab = *e.tabExpedicao;
        // The form is made 2300 pixels tall so the grab holds the whole expanded grid. It is then
        // brought back to 800 for the picture of the tab.
        e.resize(e.width(), 2300);
        EXPECT_TRUE(tab.cxDBVerticalGrid1->grab().save(file));
        e.resize(e.width(), 800);
        EXPECT_TRUE(e.grab().save(QStringLiteral(KORVA_EDITOR_SNAPSHOT_DIR) + QStringLiteral("/expedicao.png")));
        // btnRetrair folds every category; the loop below counts how many are now folded.
        tab.btnRetrair->click();
        for (PropertyRow* r : tab.cxDBVerticalGrid1->rows())
            if (r->isCategory()) {
                ++categories;
                collapsed += r->isExpanded() ? 0 : 1;
            }
        // Moving to the first page and back to this tab is what should open all the categories
        // again.
        e.PageControl1->setCurrentIndex(0);
        e.PageControl1->setCurrentWidget(e.tabExpedicao);
        for (PropertyRow* r : tab.cxDBVerticalGrid1->rows()) expandedAgain += r->isCategory() && r->isExpanded() ? 1 : 0;
    };
    ASSERT_TRUE(select(kCompany));
    list->btnAltera->click();
    EXPECT_EQ(categories, 21);
    EXPECT_EQ(collapsed, categories);
    EXPECT_EQ(expandedAgain, categories);
    EXPECT_GT(QFileInfo(file).size(), 0);
}

// "Leitor" hides and turns off the traceability labels and leaves "Validar Sexo" as it is;
// switching the labels off by hand hides "Validar Sexo" and clears it.
TEST_F(ShippingTabTest, ShippingTypeAndTraceability)
{
    // Each case stores a starting row, does one action and lists the visibility and values
    // expected afterwards.
    const struct {
        const char* name;
        const char* assignments;
        const char* action;  // "leitor", "balanca", "rast"
        bool traceabilityShownBefore, traceabilityShown, sexShown;
        int traceability, sex;
    } cases[] = {
        {"reader chosen", "TIPO_EXPEDICAO = 'B', UTILIZA_ETIQUETA_RAST = 1, VALIDAR_SEXO_PRODUTO_EXPEDICAO = 1", "leitor", true, false, false, 0, 1},
        {"scale chosen", "TIPO_EXPEDICAO = 'L', UTILIZA_ETIQUETA_RAST = 0, VALIDAR_SEXO_PRODUTO_EXPEDICAO = 1", "balanca", false, true, false, 0, 1},
        {"labels off", "TIPO_EXPEDICAO = 'B', UTILIZA_ETIQUETA_RAST = 1, VALIDAR_SEXO_PRODUTO_EXPEDICAO = 1", "rast", true, true, false, 0, 0},
        {"labels on", "TIPO_EXPEDICAO = 'B', UTILIZA_ETIQUETA_RAST = 0, VALIDAR_SEXO_PRODUTO_EXPEDICAO = 0", "rast", true, true, true, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for every case so a case whose action failed early compares its own defaults, not
        // the previous case's results.
        bool traceabilityShownBefore = false, traceabilityShown = false, sexShown = false;
        QVariant traceability, sex;
        onShippingTab(QString::fromLatin1(c.assignments), [&](TF_ParametrosVendaDetalhe& e, TabExpedicao& tab) {
            traceabilityShownBefore = gridRow(tab, "UTILIZA_ETIQUETA_RAST").isVisible();
            // QByteArray compares with the C strings by content, unlike comparing the raw
            // pointers.
            const QByteArray action(c.action);
            if (action == "leitor") choose(tab, "TIPO_EXPEDICAO", 0);
            if (action == "balanca") choose(tab, "TIPO_EXPEDICAO", 1);
            if (action == "rast") toggle(tab, "UTILIZA_ETIQUETA_RAST");
            traceabilityShown = gridRow(tab, "UTILIZA_ETIQUETA_RAST").isVisible();
            sexShown = gridRow(tab, "VALIDAR_SEXO_PRODUTO_EXPEDICAO").isVisible();
            traceability = value(e, "UTILIZA_ETIQUETA_RAST");
            sex = value(e, "VALIDAR_SEXO_PRODUTO_EXPEDICAO");
        });
        EXPECT_EQ(traceabilityShownBefore, c.traceabilityShownBefore);
        EXPECT_EQ(traceabilityShown, c.traceabilityShown);
        EXPECT_EQ(sexShown, c.sexShown);
        EXPECT_EQ(traceability.toInt(), c.traceability);
        EXPECT_EQ(sex.toInt(), c.sex);
        // Empty because onShippingTab drops the exit prompt; any message here came from the action
        // itself.
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    }
}

// A change of the scale type or of where shipping closes prints labels by themselves except
// on a Líder scale.
TEST_F(ShippingTabTest, AutomaticLabelsFollowTheScaleType)
{
    // `row` and `item` name the radio row and the button clicked; `printing` is the
    // IMPRESSAO_ETIQUETA_AUTOMATICO value expected after the click.
    const struct {
        const char* name;
        const char* assignments;
        const char* row;
        int item;
        int printing;
    } cases[] = {
        {"Líder chosen", "TIPO_BALANCA_EXPEDICAO = 'T', IMPRESSAO_ETIQUETA_AUTOMATICO = 1", "TIPO_BALANCA_EXPEDICAO", 0, 0},
        {"Toledo chosen", "TIPO_BALANCA_EXPEDICAO = 'L', IMPRESSAO_ETIQUETA_AUTOMATICO = 0", "TIPO_BALANCA_EXPEDICAO", 1, 1},
        {"closing with Líder", "TIPO_BALANCA_EXPEDICAO = 'L', FECHAMENTO_EXPEDICAO = 'E', IMPRESSAO_ETIQUETA_AUTOMATICO = 1", "FECHAMENTO_EXPEDICAO",
         1, 0},
        {"closing without scale", "TIPO_BALANCA_EXPEDICAO = NULL, FECHAMENTO_EXPEDICAO = 'F', IMPRESSAO_ETIQUETA_AUTOMATICO = 0",
         "FECHAMENTO_EXPEDICAO", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QVariant printing;
        onShippingTab(QString::fromLatin1(c.assignments), [&](TF_ParametrosVendaDetalhe& e, TabExpedicao& tab) {
            // The click alone must change the printing flag: nothing else is touched before it is
            // read.
            choose(tab, c.row, c.item);
            printing = value(e, "IMPRESSAO_ETIQUETA_AUTOMATICO");
        });
        EXPECT_EQ(printing.toInt(), c.printing);
    }
}

// Each row under a master is typed only while its master is on; switching it off clears
// the row where the screen says so. Loading a row changes nothing.
TEST_F(ShippingTabTest, DependentRowsFollowTheirMaster)
{
    // For each master and dependent pair, the row is opened twice: first loaded with the master
    // off, then loaded on and switched off by the test.
    const struct {
        const char* master;
        const char* dependent;
        const char* on;    // the master's value that enables
        const char* off;
        int offItem;       // a radio master: the item that switches it off (-1: a switch)
        const char* value; // the dependent's stored value
        bool cleared;
    } cases[] = {
        {"TRAVA_DATA_VALIDADE_EXPEDICAO", "LIMITE_DIAS_ENTREGA", "1", "0", -1, "5", false},
        {"UTILIZA_REMESSA_ARMAZENAGEM", "DIRETORIO_ARQUIVO_ARMAZENAGEM", "1", "0", -1, "'C:\\Armazem'", true},
        {"UTILIZA_REMESSA_ARMAZENAGEM", "TIPO_MOV_DEV_ARMAZEM", "1", "0", -1, "15", false},
        {"UTILIZA_AREA_SEPARACAO", "ID_CAMARA_SEPARACAO", "1", "0", -1, "2", true},
        {"UTILIZA_ETIQUETA_VEICULO", "ID_LAYOUT_ETQ_CAMINHAO", "1", "0", -1, "7", true},
        {"TIPO_TAMANHO_CARRINHO", "QUANTIDADE_ITENS_CARRINHO", "1", "0", 0, "40", true},
        {"TIPO_TAMANHO_ETIQUETA_LOTE", "QUANTIDADE_ITENS_ETQ_LOTE", "1", "0", 0, "20", true},
        {"ATIVAR_PESO_PALLET_EXPEDICAO", "ID_ETIQUETA_PESAGEM_PALLET", "1", "0", -1, "5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dependent);
        const QString master = QString::fromLatin1(c.master), dependent = QString::fromLatin1(c.dependent);
        // Loaded with the master off: read-only (the pallet layout keeps the grid's state), the value kept.
        bool readOnlyLoaded = false;
        QVariant loaded;
        // Arguments fill %1 to %4 in order: the master, its value, the dependent, and the
        // dependent's value as an SQL literal.
        onShippingTab(QStringLiteral("%1 = %2, %3 = %4").arg(master, QLatin1String(c.off), dependent, QLatin1String(c.value)),
                      [&](TF_ParametrosVendaDetalhe& e, TabExpedicao& tab) {
                          readOnlyLoaded = gridRow(tab, c.dependent).isReadOnly();
                          loaded = value(e, c.dependent);
                      });
        // The pallet weighing layout is the one dependent not made read-only on load.
        EXPECT_EQ(readOnlyLoaded, QByteArray(c.master) != "ATIVAR_PESO_PALLET_EXPEDICAO");
        // Loading with the master off must not clear the stored value, even for the rows that are
        // cleared on a switch-off.
        EXPECT_FALSE(loaded.isNull());

        // Switched off while editing: read-only, and cleared where the screen says so.
        bool readOnlyBefore = true, readOnlyAfter = false, readOnlyAgain = true;
        QVariant after;
        onShippingTab(QStringLiteral("%1 = %2, %3 = %4").arg(master, QLatin1String(c.on), dependent, QLatin1String(c.value)),
                      [&](TF_ParametrosVendaDetalhe& e, TabExpedicao& tab) {
                          readOnlyBefore = gridRow(tab, c.dependent).isReadOnly();
                          // A switch master is toggled, and a radio master gets its `offItem`.
                          if (c.offItem < 0) toggle(tab, c.master);
                          else choose(tab, c.master, c.offItem);
                          readOnlyAfter = gridRow(tab, c.dependent).isReadOnly();
                          after = value(e, c.dependent);
                          // A second toggle, or item 1 of the radio, turns the master back on to
                          // check the dependent becomes editable again.
                          if (c.offItem < 0) toggle(tab, c.master);
                          else choose(tab, c.master, 1);
                          readOnlyAgain = gridRow(tab, c.dependent).isReadOnly();
                      });
        EXPECT_FALSE(readOnlyBefore);
        EXPECT_TRUE(readOnlyAfter);
        EXPECT_FALSE(readOnlyAgain);
        // The streamed text shows the surviving value when a row that should be cleared was not.
        EXPECT_EQ(after.isNull(), c.cleared) << after.toString().toStdString();
    }
}

// The buttons of the list rows work only while their switch is on.
TEST_F(ShippingTabTest, ListButtonsFollowTheirSwitches)
{
    const struct {
        const char* assignments;
        // The expected state of the exception button and of both station buttons when the row is
        // loaded; after both switches flip, each is the opposite.
        bool exceptions, stations;
    } cases[] = {{"CONFIRMA_PESO_EXPEDICAO_TENDAL = 1, PERMISSAO_ESTACAO_EXPEDICAO = 0", true, false},
                 {"CONFIRMA_PESO_EXPEDICAO_TENDAL = 0, PERMISSAO_ESTACAO_EXPEDICAO = 1", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assignments);
        QList<bool> exceptions, box, boneIn;
        int dialogs = 0;
        otherWindow = [&](QDialog&) { ++dialogs; };
        onShippingTab(QString::fromLatin1(c.assignments), [&](TF_ParametrosVendaDetalhe&, TabExpedicao& tab) {
            exceptions << gridRow(tab, "Excecoes").button()->isEnabled();
            box << gridRow(tab, "EstacoesTrabalhoCaixaria").button()->isEnabled();
            boneIn << gridRow(tab, "EstacoesTrabalhoCarneOsso").button()->isEnabled();
            // Both switches are flipped, which inverts the state of every button.
            toggle(tab, "CONFIRMA_PESO_EXPEDICAO_TENDAL");
            toggle(tab, "PERMISSAO_ESTACAO_EXPEDICAO");
            exceptions << gridRow(tab, "Excecoes").button()->isEnabled();
            box << gridRow(tab, "EstacoesTrabalhoCaixaria").button()->isEnabled();
            boneIn << gridRow(tab, "EstacoesTrabalhoCarneOsso").button()->isEnabled();
            // A disabled button opens nothing.
            gridRow(tab, c.exceptions ? "Excecoes" : "EstacoesTrabalhoCaixaria").button()->click();
        });
        EXPECT_EQ(exceptions, (QList<bool>{c.exceptions, !c.exceptions}));
        EXPECT_EQ(box, (QList<bool>{c.stations, !c.stations}));
        // The box and bone-in station buttons share PERMISSAO_ESTACAO_EXPEDICAO, so they always
        // match.
        EXPECT_EQ(boneIn, box);
        EXPECT_EQ(dialogs, 0);
        otherWindow = {};
    }
}

// Three excepted products show joined by ";"; after the last is removed the row is empty.
TEST_F(ShippingTabTest, ExceptionsDialogFeedsTheExceptionsRow)
{
    // Every product search accepts the row it opens on, so each add takes the next product still
    // offered.
    search = [&](framework::TF_PesquisaGlobalXE& d) { d.B_OK->click(); };
    QStringList captions;
    QString afterAdding, afterRemoving, exceptionsVariable;
    int stored = -1;
    onShippingTab(QStringLiteral("CONFIRMA_PESO_EXPEDICAO_TENDAL = 1"), [&](TF_ParametrosVendaDetalhe&, TabExpedicao& tab) {
        // Set inside `act` because the dialog opens while the tab is running, and each button
        // click below gets its own handler.
        otherWindow = [&](QDialog& window) {
            auto* dialog = qobject_cast<editor::TF_ParametrosVendaDetalheExcecoes*>(&window);
            ASSERT_NE(dialog, nullptr);
            captions << dialog->windowTitle();
            for (int i = 0; i < 3; ++i) dialog->btnAdiciona->click();
        };
        gridRow(tab, "Excecoes").button()->click();
        afterAdding = gridRow(tab, "Excecoes").editorAs<QLineEdit>()->text();
        // The count is read while the parameter row is still unsaved: the dialog writes the
        // exceptions to their own table by itself.
        stored = scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAMETRO_EXPEDICAO_TENDAL WHERE CODIGO_EMPRESA = 2")).toInt();
        otherWindow = [&](QDialog& window) {
            auto* dialog = qobject_cast<editor::TF_ParametrosVendaDetalheExcecoes*>(&window);
            ASSERT_NE(dialog, nullptr);
            // Three removals take out all three products added above.
            for (int i = 0; i < 3; ++i) dialog->btnExclui->click();
        };
        gridRow(tab, "Excecoes").button()->click();
        afterRemoving = gridRow(tab, "Excecoes").editorAs<QLineEdit>()->text();
        // The shared exceptions variable is read after the dialog closes, and it must be emptied
        // together with the row's text.
        exceptionsVariable = editor::vExcecoesExpedicao;
    });
    otherWindow = {};
    EXPECT_EQ(captions, QStringList{u("Confirmação de Peso na Expedição de Tendal - Exceções")});
    EXPECT_EQ(afterAdding, u("1004-Costela Bovina Congelada kg;1005-Dianteiro Bovino com Osso kg;1006-Traseiro Bovino com Osso kg"));
    EXPECT_EQ(stored, 3);
    EXPECT_EQ(afterRemoving, QString());
    EXPECT_EQ(exceptionsVariable, QString());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// The workstation dialog saves the row first; a station allowed for boxes is not offered
// again for boxes but still for bone-in meat, where it gets a second row.
TEST_F(ShippingTabTest, WorkstationDialogSavesTheRowFirst)
{
    QList<QVariantList> offered;
    // A null `wanted` makes the search below take the first station offered.
    QVariant wanted;  // the station to pick; the first one offered when null
    search = [&](framework::TF_PesquisaGlobalXE& d) {
        QVariantList ids;
        // Collects every Id the search offers so the test can check which stations are left out.
        for (d.cdsMain->first(); !d.cdsMain->eof(); d.cdsMain->next()) ids << d.cdsMain->fieldByName(QStringLiteral("Id")).value();
        offered << ids;
        // Moves to the wanted station before OK; a null `wanted` picks ids.value(0).
        d.cdsMain->locate({QStringLiteral("Id")}, {wanted.isNull() ? ids.value(0) : wanted});
        d.B_OK->click();
    };
    QStringList captions;
    QVariant storedBeforeDialog;
    QString boxText;
    onShippingTab(QStringLiteral("PERMISSAO_ESTACAO_EXPEDICAO = 1, PESO_MEDIO_GANCHO = 1.25"),
                  [&](TF_ParametrosVendaDetalhe& e, TabExpedicao& tab) {
                      e.MainTable->fieldByName(QStringLiteral("PESO_MEDIO_GANCHO")).setValue(2.5);
                      otherWindow = [&](QDialog& window) {
                          auto* dialog = qobject_cast<editor::TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao*>(&window);
                          ASSERT_NE(dialog, nullptr);
                          captions << dialog->windowTitle();
                          storedBeforeDialog = stored(QStringLiteral("PESO_MEDIO_GANCHO"), kCompany);
                          // Each add runs the search once, filling offered[0] and offered[1] for
                          // the box stations.
                          dialog->btnAdiciona->click();
                          dialog->btnAdiciona->click();
                      };
                      gridRow(tab, "EstacoesTrabalhoCaixaria").button()->click();
                      boxText = gridRow(tab, "EstacoesTrabalhoCaixaria").editorAs<QLineEdit>()->text();
                      otherWindow = [&](QDialog& window) {
                          auto* dialog = qobject_cast<editor::TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao*>(&window);
                          ASSERT_NE(dialog, nullptr);
                          captions << dialog->windowTitle();
                          // Takes the station picked by the second box add, so the same station
                          // gets a bone-in row as well.
                          wanted = offered.value(1).value(0);
                          dialog->btnAdiciona->click();
                      };
                      gridRow(tab, "EstacoesTrabalhoCarneOsso").button()->click();
                      // After its save the form is still editing, so the user can go on changing
                      // the row.
                      EXPECT_EQ(e.MainTable->state(), DataSetState::Edit);
                  });
    otherWindow = {};
    EXPECT_EQ(captions, (QStringList{u("Estações de Trabalho Permitidas - Caixaria"), u("Estações de Trabalho Permitidas - Carne com Osso")}));
    EXPECT_DOUBLE_EQ(storedBeforeDialog.toDouble(), 2.5);
    // The demo company allows one of its three stations per kind: the box dialog offered the
    // other two, then the last one; the bone-in dialog still offers that last box station.
    ASSERT_EQ(offered.size(), 3);
    EXPECT_EQ(offered[0].size(), 2);
    EXPECT_EQ(offered[1].size(), 1);
    EXPECT_FALSE(offered[1].contains(offered[0].value(0)));
    EXPECT_EQ(offered[2].size(), 2);
    EXPECT_TRUE(offered[2].contains(offered[1].value(0)));
    // Two separators mean three box stations: the one already allowed plus the two added.
    EXPECT_EQ(boxText.count(QLatin1Char(';')), 2);
    // Two rows for the station from the second box add: one for boxes and one for bone-in meat.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS_ESTACAO_EXPEDICAO WHERE CODIGO_EMPRESA = 2 AND ID_PARAMETRO_BALANCA = %1")
                         .arg(offered[1].value(0).toInt()))
                  .toInt(),
              2);
}

// A row the save refuses keeps the workstation dialog closed.
TEST_F(ShippingTabTest, ARefusedSaveKeepsTheWorkstationDialogClosed)
{
    int dialogs = 0;
    // The standard storeroom is switched on with no storeroom given, which makes the save that the
    // dialog needs refuse the row.
    onShippingTab(QStringLiteral("PERMISSAO_ESTACAO_EXPEDICAO = 1, UTILIZA_ALMOX_PADRAO_RECEPCAO = 1, ALMOXARIFADO_PADRAO_RECEPCAO = NULL"),
                  [&](TF_ParametrosVendaDetalhe&, TabExpedicao& tab) {
                      otherWindow = [&](QDialog&) { ++dialogs; };
                      gridRow(tab, "EstacoesTrabalhoCaixaria").button()->click();
                  });
    otherWindow = {};
    EXPECT_EQ(dialogs, 0);
    // The refusal message names the Recepção tab, where the missing storeroom is set.
    EXPECT_EQ(messages, QStringList{u("É Necessário Informar o Almoxarifado Padrão para a Recepção, verifique a aba Recepção Produtos!")});
}

}  // namespace editor_test
