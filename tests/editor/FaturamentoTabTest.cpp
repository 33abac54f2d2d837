// The "Faturamento" tab in the editor: its billing grid and pages, the rules of the grid's
// rows and cells, the species and series, the invoice cancellation, the electronic invoice
// and its authorisation lists, driven with clicks and keys.

#include "EditorFixture.h"

#include "editor/commercial/faturamento/TabFaturamento.h"
#include "editor/common/CompanyList.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/PropertyGrid.h"

#include "platform/ui/DBControls.h"
#include "session/DatabaseRoutines.h"
#include "session/Interaction.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace editor_test {

// The grid and every page of the tab, written as pictures to be looked at.
TEST_F(EditorTest, BillingTabPictures)
{
    // Snapshot folder comes from a compile-time macro; each grab is saved there and its path kept
    // in files, so the end of the test can check that every picture was written.
    const QString folder = QStringLiteral(KORVA_EDITOR_SNAPSHOT_DIR);
    QStringList files, pages;
    // The handler given to drive runs on the detail editor opened by the Altera click below. It
    // collects the page titles in tab order, so they can be compared once the editor has closed.
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        // The billing tab is brought to the front first, so the grabs show its pages rather than
        // whichever tab the editor opened on.
        e.PageControl1->setCurrentWidget(e.tabFaturamento);
        editor::TabFaturamento& tab = *e.tabFaturamento;
        // Each picture is named after the object name of the page shown; for example, a page named
        // TabSheetNFe gives faturamento_TabSheetNFe.png. grab() captures the whole editor, not
        // only the page.
        auto save = [&](const QString& name) {
            const QString file = folder + QStringLiteral("/faturamento_%1.png").arg(name);
            EXPECT_TRUE(e.grab().save(file));
            files << file;
        };
        // Walks every page of PageControl4 by index. pages gathers the visible tab texts in this
        // order, and the expected list at the end checks them, leading and trailing spaces of "
        // Fundeinfra " included.
        for (int i = 0; i < tab.PageControl4->count(); ++i) {
            tab.PageControl4->setCurrentIndex(i);
            pages << tab.PageControl4->tabText(i);
            save(tab.PageControl4->widget(i)->objectName());
            // Only the electronic-invoice page has nested pages. Its nested page at index 0 is
            // already shown in the grab of the outer page, so the inner loop starts at 1.
            if (tab.PageControl4->widget(i) == tab.TabSheetNFe)
                for (int j = 1; j < tab.PageControlNFe->count(); ++j) {
                    tab.PageControlNFe->setCurrentIndex(j);
                    save(tab.PageControlNFe->widget(j)->objectName());
                }
        }
        // The whole grid, every row in sight (the pages out of the way).
        tab.PageControl4->hide();
        e.resize(e.width(), 1300);
        const QString gridFile = folder + QStringLiteral("/faturamento_grid.png");
        // Only the grid widget is grabbed here, unlike the pages above, where the whole editor is
        // grabbed.
        EXPECT_TRUE(tab.DBVerticalGrid_Faturamento->grab().save(gridFile));
        files << gridFile;
    };
    // The head office: electronic invoices in production, with authorisations.
    ASSERT_TRUE(select(1));
    list->btnAltera->click();

    // The page titles must match in number, order and text; titles with accented letters go
    // through u().
    EXPECT_EQ(pages, (QStringList{u("Espécie / Série Notas Fiscais"), QStringLiteral("Cancelamento Nota"), u("Arquivo Expedição"),
                                  u("Nota Fiscal Eletrônica"), QStringLiteral(" Fundeinfra "), u("Importação Nota Saída (Genérica)"),
                                  u("Dados Adicionais Danfe"), u("Volume por Produto"), u("Observações Nota"), QStringLiteral("Frete")}));
    // A missing file also fails, since QFileInfo::size returns 0 when the file does not exist; the
    // path is added to the failure message.
    for (const QString& f : files) EXPECT_GT(QFileInfo(f).size(), 0) << f.toStdString();
}

}  // namespace editor_test

namespace editor_test {
namespace {

using platform::ui::PropertyRow;

// Expected when "SEMPRE Informar manualmente" is chosen while the suite's method is not "M". The
// tests compare message lists for equality, so this text must match the editor's character for
// character.
const QString kExitHourMessage =
    u("Informar manualmente o horário de saída é permitido somente quando o método de faturamente for \"M\"");

// Adds helpers that open the kCompany row on the billing tab, find rows of the billing grid by
// name and read columns of the editor's main table.
class BillingTabTest : public EditorTest {
public:
    // Opens the row of the company on the billing tab with the columns set first, runs what
    // the user does there and leaves without saving.
    void onBillingTab(const QString& assignments, const std::function<void(TF_ParametrosVendaDetalhe&, editor::TabFaturamento&)>& act)
    {
        // An empty string skips the update, so the row opens as currently stored. Otherwise the
        // text is pasted verbatim into the SET clause; for example, "SERIE = NULL" gives "UPDATE
        // ... SET SERIE = NULL WHERE CODIGO_EMPRESA = kCompany".
        if (!assignments.isEmpty())
            asSuiteOwner(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = %2").arg(assignments).arg(kCompany));
        list->btnLocaliza->click();
        // The messages raised while act runs are copied into shown before leaving. After the
        // editor has closed, the copy is written back to messages, so the caller sees what act
        // caused and nothing that leaving itself showed.
        QStringList shown;
        drive = [&](TF_ParametrosVendaDetalhe& e) {
            e.PageControl1->setCurrentWidget(e.tabFaturamento);
            act(e, *e.tabFaturamento);
            shown = messages;
            // Leaving may ask whether to save the changes: no.
            answers = {platform::ui::mrNo};
            // Answering No to the save question discards the changes act made, so each call starts
            // from the database as the update above left it.
            e.B_Sair->click();
        };
        ASSERT_TRUE(select(kCompany));
        list->btnAltera->click();
        // Drops the queued No if leaving asked nothing, so it cannot answer a question in a later
        // call.
        answers.clear();
        // Restores exactly the messages seen up to the end of act, overwriting any shown while
        // leaving.
        messages = shown;
    }
    // An unknown name throws std::logic_error instead of returning null, so a renamed grid row
    // fails the test at the lookup rather than at a null dereference.
    static PropertyRow& gridRow(editor::TabFaturamento& tab, const char* name)
    {
        PropertyRow* row = tab.DBVerticalGrid_Faturamento->row(QString::fromLatin1(name));
        if (!row) throw std::logic_error(std::string("no grid row ") + name);
        return *row;
    }
    // Returns the column as a QVariant, so a null column stays distinguishable from 0 or an empty
    // string.
    static QVariant value(TF_ParametrosVendaDetalhe& e, const char* column)
    {
        return e.MainTable->fieldByName(QString::fromLatin1(column)).value();
    }
};

}  // namespace

// A row under a switch is typed only while the switch is on: turning it off empties it (or
// says "Não"), turning the billing-date control on starts it ten days back when empty.
TEST_F(BillingTabTest, ChildRowsFollowTheirSwitch)
{
    // Expected start date when the control is turned on with no date: midnight, ten days before
    // the date given by session::localNow.
    const QDateTime tenDaysBack(session::localNow().date().addDays(-10), QTime(0, 0));
    // One case per switch and direction. Each case names the columns set before opening, the
    // check-box column clicked, the child row watched, the child's expected read-only state before
    // and after the click, and its value afterwards.
    const struct {
        const char* name;
        const char* assignments;
        const char* switchColumn;
        const char* child;
        bool readOnlyBefore;
        bool readOnlyAfter;
        QVariant after;  // the child's value after the click
    } cases[] = {
        {"pending stubs off", "IMPRIME_CANHOTO_PENDENTE_FAT = 1, CANHOTO_PENDENTE_DIAS = 10", "IMPRIME_CANHOTO_PENDENTE_FAT",
         "CANHOTO_PENDENTE_DIAS", false, true, QVariant()},
        {"pending stubs on", "IMPRIME_CANHOTO_PENDENTE_FAT = 0, CANHOTO_PENDENTE_DIAS = NULL", "IMPRIME_CANHOTO_PENDENTE_FAT",
         "CANHOTO_PENDENTE_DIAS", true, false, QVariant()},
        {"billing date on, empty", "ATIVAR_CONTROLE_DT_FATURAMENTO = 0, DATA_INICIO_CONTROLE_FAT = NULL", "ATIVAR_CONTROLE_DT_FATURAMENTO",
         "DATA_INICIO_CONTROLE_FAT", true, false, tenDaysBack},
        {"billing date on, dated", "ATIVAR_CONTROLE_DT_FATURAMENTO = 0, DATA_INICIO_CONTROLE_FAT = NULL", "ATIVAR_CONTROLE_DT_FATURAMENTO",
         "DATA_INICIO_CONTROLE_FAT", true, false, QDateTime(QDate(2025, 2, 1), QTime(0, 0))},
        {"billing date off", "ATIVAR_CONTROLE_DT_FATURAMENTO = 1", "ATIVAR_CONTROLE_DT_FATURAMENTO", "DATA_INICIO_CONTROLE_FAT", false, true,
         QVariant()},
        {"quota off", "UTILIZA_FATURAMENTO_COTA = 1, NAO_UTILIZA_CONTA_ESPECPADRAO = 1", "UTILIZA_FATURAMENTO_COTA",
         "NAO_UTILIZA_CONTA_ESPECPADRAO", false, true, 0},
        {"quota on", "UTILIZA_FATURAMENTO_COTA = 0, NAO_UTILIZA_CONTA_ESPECPADRAO = 0", "UTILIZA_FATURAMENTO_COTA",
         "NAO_UTILIZA_CONTA_ESPECPADRAO", true, false, 0},
        {"quota days off", "COTA_FATURAMENTO_ATE = 1, COTA_QUANTIDADE_DIAS = 3", "COTA_FATURAMENTO_ATE", "COTA_QUANTIDADE_DIAS", false, true,
         QVariant()},
        {"quota days on", "COTA_FATURAMENTO_ATE = 0, COTA_QUANTIDADE_DIAS = 3", "COTA_FATURAMENTO_ATE", "COTA_QUANTIDADE_DIAS", true, false,
         3},
    };
    // Each case opens and leaves the editor afresh, so one case's state carries into the next only
    // through messages, which are cleared at the end.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The results are copied out of the handler into these locals, because the assertions run
        // only after the editor has closed.
        bool readOnlyBefore = false, readOnlyAfter = false, editorReadOnly = false;
        QVariant loaded, after;
        onBillingTab(QString::fromLatin1(c.assignments), [&](TF_ParametrosVendaDetalhe& e, editor::TabFaturamento& tab) {
            // A start date of the control's own: kept when it is turned on.
            if (QByteArray(c.name) == "billing date on, dated") e.MainTable->fieldByName(QString::fromLatin1(c.child)).setValue(c.after);
            PropertyRow& child = gridRow(tab, c.child);
            // The state before the click must follow the switch as loaded; for example,
            // IMPRIME_CANHOTO_PENDENTE_FAT = 1 leaves CANHOTO_PENDENTE_DIAS typable.
            readOnlyBefore = child.isReadOnly();
            loaded = value(e, c.child);
            // The switch's grid editor is a DBCheckBox; one click flips its stored value, for
            // example 1 to 0 in the "off" cases.
            gridRow(tab, c.switchColumn).editorAs<platform::ui::DBCheckBox>()->click();
            readOnlyAfter = child.isReadOnly();
            // The grid row and its data control are checked separately: a row marked read-only
            // whose control still accepted data would fail here.
            editorReadOnly = child.dataControl()->isDataReadOnly();
            after = value(e, c.child);
        });
        EXPECT_EQ(readOnlyBefore, c.readOnlyBefore);
        EXPECT_EQ(readOnlyAfter, c.readOnlyAfter);
        EXPECT_EQ(editorReadOnly, c.readOnlyAfter);
        // The expected value's type picks the comparison. A null QVariant expects the child
        // emptied, a QDateTime compares as a date-time, and anything else compares as an integer:
        // 0 for "Não" in the quota cases, 3 for the kept quota days.
        if (c.after.isNull()) EXPECT_TRUE(after.isNull()) << after.toString().toStdString();
        else if (c.after.metaType().id() == QMetaType::QDateTime) EXPECT_EQ(after.toDateTime(), c.after.toDateTime());
        else EXPECT_EQ(after.toInt(), c.after.toInt());
        // No case may raise a message. Clearing messages keeps one case's failure from showing up
        // again in the next.
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        messages.clear();
    }
}

// Loading a row shows its rows under a switch as they are stored: nothing is cleared.
TEST_F(BillingTabTest, LoadingARowChangesNothingUnderTheSwitches)
{
    // modified starts true, so the check fails if the handler never runs.
    QVariant days, quota;
    bool daysReadOnly = false, modified = true;
    // Both switches are stored off (0) with values under them; loading must show 12 and 4
    // unchanged even though their rows are read-only.
    onBillingTab(QStringLiteral("IMPRIME_CANHOTO_PENDENTE_FAT = 0, CANHOTO_PENDENTE_DIAS = 12, COTA_FATURAMENTO_ATE = 0, COTA_QUANTIDADE_DIAS = 4"),
                 [&](TF_ParametrosVendaDetalhe& e, editor::TabFaturamento& tab) {
                     days = value(e, "CANHOTO_PENDENTE_DIAS");
                     quota = value(e, "COTA_QUANTIDADE_DIAS");
                     // Only the pending-days row is checked: with its switch at 0 it must be
                     // read-only while still showing 12.
                     daysReadOnly = gridRow(tab, "CANHOTO_PENDENTE_DIAS").isReadOnly();
                     // isModified false means loading wrote nothing to the main table, which
                     // clearing a child would have done.
                     modified = e.MainTable->isModified();
                 });
    EXPECT_EQ(days.toInt(), 12);
    EXPECT_EQ(quota.toInt(), 4);
    EXPECT_TRUE(daysReadOnly);
    EXPECT_FALSE(modified);
}

// "SEMPRE Informar manualmente" stays only when the suite invoices by method M.
TEST_F(BillingTabTest, ManualDepartureTimeNeedsInvoicingMethodM)
{
    // With CALCULO_FATURAMENTO "METODO_M" the choice stays at 1 with no message; with "METODO_N"
    // it goes back to 0 and kExitHourMessage is shown.
    const struct {
        const char* method;
        int expected;
        QStringList messages;
    } cases[] = {{"METODO_M", 1, {}}, {"METODO_N", 0, {kExitHourMessage}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // The method is a suite-wide setting: the update has no WHERE, so it changes every row of
        // KORVA.CONFIG_KORVA, and the next case overwrites it.
        asSuiteOwner(QStringLiteral("UPDATE KORVA.CONFIG_KORVA SET CALCULO_FATURAMENTO = '%1'").arg(QLatin1String(c.method)));
        QVariant after;
        int shown = -1;
        // The column starts at 0, so clicking button index 1 is a change, stored as 1 when
        // accepted.
        onBillingTab(QStringLiteral("HORA_SAIDA_FATURAMENTO = 0"), [&](TF_ParametrosVendaDetalhe& e, editor::TabFaturamento& tab) {
            auto* radio = gridRow(tab, "HORA_SAIDA_FATURAMENTO").editorAs<platform::ui::DBRadioGroup>();
            radio->button(1)->click();
            after = value(e, "HORA_SAIDA_FATURAMENTO");
            // The radio's index is read as well as the column, so a refused choice must be undone
            // on screen and not only in the data.
            shown = radio->itemIndex();
        });
        EXPECT_EQ(after.toInt(), c.expected);
        EXPECT_EQ(shown, c.expected);
        EXPECT_EQ(messages, c.messages);
        messages.clear();
    }
}

// A look-up cell refuses an unknown text with its message once per entry, finds a known one
// in any letter case and takes its key.
TEST_F(BillingTabTest, LookupCellsRefuseAnUnknownTextOncePerEntry)
{
    // Each case names the grid cell typed into, the key column it fills, an unknown and a known
    // text, the expected message, and the key and display text expected after the known text.
    const struct {
        const char* cell;
        const char* stored;
        const char* unknown;
        const char* known;
        QString message;
        QVariant key;
        QString shown;
    } cases[] = {
        {"DESCRICAO_TERMO_COMPROMISSO", "ID_DOCUMENTO_TERMO_COMPROMISSO", "termo que nao existe", "romaneio de carga",
         u("Termo Compromisso não cadastrado !"), 2, u("Romaneio de Carga")},
        {"CODIGO_ESPECIE_MEIA_NOTA", "ESPECIE_TITULO_MEIA_NOTA", "zz", "dp", u("Espécie Titulo não cadastrado !"), 1,
         QStringLiteral("DP")},
        {"DESCRICAO_ESPECIE_COBRANCA", "ESPECIE_COBRANCA_MEIA_NOTA", "nenhuma", "pix", u("Espécie Cobrança não cadastrado !"), 5,
         QStringLiteral("PIX")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        QStringList afterFirst, afterSecond, afterThird;
        QVariant keyAfterUnknown, key;
        QString shown;
        bool focusKept = false;
        // No assignments, so the row is used as stored.
        onBillingTab({}, [&](TF_ParametrosVendaDetalhe& e, editor::TabFaturamento& tab) {
            QWidget* cell = gridRow(tab, c.cell).editor();
            // The unknown text must raise the cell's message once, keep the focus in the cell and
            // leave the key column null.
            typeAndLeave(cell, QString::fromLatin1(c.unknown));
            afterFirst = messages;
            focusKept = cell->hasFocus();
            keyAfterUnknown = value(e, c.stored);
            // Tabbing out again with the same text must not check it a second time; afterSecond
            // must still hold one message.
            QTest::keyClick(cell, Qt::Key_Tab);  // the same entry: no second message
            afterSecond = messages;
            // Appending "x" makes a different entry, so it is checked again and a second,
            // identical message is expected.
            typeAndLeave(cell, QString::fromLatin1(c.unknown) + QStringLiteral("x"));  // a new entry: checked again
            afterThird = messages;
            // The known text is typed in lower case, for example "dp". The lookup must still find
            // "DP", store key 1 and show the stored spelling.
            typeAndLeave(cell, QString::fromLatin1(c.known));
            key = value(e, c.stored);
            shown = value(e, c.cell).toString();
        });
        EXPECT_EQ(afterFirst, QStringList{c.message});
        EXPECT_TRUE(focusKept);
        EXPECT_TRUE(keyAfterUnknown.isNull());
        EXPECT_EQ(afterSecond, QStringList{c.message});
        // The list grows only when the entry changes: one message, still one, then two.
        EXPECT_EQ(afterThird, (QStringList{c.message, c.message}));
        EXPECT_EQ(key.toInt(), c.key.toInt());
        EXPECT_EQ(shown, c.shown);
        messages.clear();
    }
}

// An empty cell clears its key and descriptions.
TEST_F(BillingTabTest, AnEmptiedLookupCellClearsItsKey)
{
    QVariant key, description;
    onBillingTab({}, [&](TF_ParametrosVendaDetalhe& e, editor::TabFaturamento& tab) {
        // A default QString types nothing, so the cell is left empty.
        typeAndLeave(gridRow(tab, "CODIGO_ESPECIE_MEIA_NOTA").editor(), {});
        key = value(e, "ESPECIE_TITULO_MEIA_NOTA");
        description = value(e, "DESCRICAO_ESPECIE_MEIA_NOTA");
    });
    // Both the key and the DESCRICAO_ESPECIE_MEIA_NOTA column must become null, and an emptied
    // cell must not raise the "não cadastrado" message.
    EXPECT_TRUE(key.isNull());
    EXPECT_TRUE(description.isNull());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// The button of "Termo Compromisso" offers the models that print a load list and takes the one picked.
TEST_F(BillingTabTest, TheTermCellSearchOffersLoadListModels)
{
    QStringList offered;
    // The search handler receives the global search window opened by the cell's button. It records
    // every description offered, then moves to code 2 and confirms.
    search = [&](framework::TF_PesquisaGlobalXE& d) {
        // The first/eof/next loop walks cdsMain in the window's order; the expected list compares
        // that order too.
        for (d.cdsMain->first(); !d.cdsMain->eof(); d.cdsMain->next()) offered << d.cdsMain->fieldByName(u("Descrição")).asString();
        // locate puts the cursor on the row whose "Código" is 2, which is the record that B_OK
        // hands back.
        d.cdsMain->locate({u("Código")}, {2});
        d.B_OK->click();
    };
    QVariant key, description;
    onBillingTab({}, [&](TF_ParametrosVendaDetalhe& e, editor::TabFaturamento& tab) {
        gridRow(tab, "DESCRICAO_TERMO_COMPROMISSO").button()->click();
        key = value(e, "ID_DOCUMENTO_TERMO_COMPROMISSO");
        description = value(e, "DESCRICAO_TERMO_COMPROMISSO");
    });
    // Exactly two models are offered, in this order.
    EXPECT_EQ(offered, (QStringList{u("Termo de Compromisso de Carregamento"), u("Romaneio de Carga")}));
    EXPECT_EQ(key.toInt(), 2);
    EXPECT_EQ(description.toString(), u("Romaneio de Carga"));
}

// Leaving a series edit while the outgoing invoice has no series gives it "-".
TEST_F(BillingTabTest, ABlankOutgoingSeriesBecomesADash)
{
    // Leaving SERIE empty or with spaces only, and leaving SERIE_NFSE with "2" while SERIE is
    // null, must all turn SERIE into "-".
    const struct {
        const char* left;
        const char* typed;
    } cases[] = {{"SERIE", ""}, {"SERIE", "   "}, {"SERIE_NFSE", "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        QVariant series;
        // SERIE is nulled in the database first, so the outgoing invoice has no series when the
        // editor opens.
        onBillingTab(QStringLiteral("SERIE = NULL"), [&](TF_ParametrosVendaDetalhe& e, editor::TabFaturamento& tab) {
            // The edit is found through controlOf by the column it is bound to.
            QWidget* edit = e.controlOf(QString::fromLatin1(c.left));
            // The species/series page is made current, so the edit sits on a shown page when it is
            // typed into.
            tab.PageControl4->setCurrentWidget(tab.TabSheetEspecieSerie);
            typeAndLeave(edit, QString::fromLatin1(c.typed));
            series = value(e, "SERIE");
        });
        // "   " counts as blank just like an empty text, so the check treats spaces-only input as
        // having no series.
        EXPECT_EQ(series.toString(), QStringLiteral("-"));
    }
}

// A save refused for the quota days or the departure time shows the grid's row.
TEST_F(BillingTabTest, RefusedSavesFocusTheBillingGridRow)
{
    // Two refusals. Under method M, a quota limit (COTA_FATURAMENTO_ATE = 1) with 0 days must
    // focus COTA_QUANTIDADE_DIAS. Under method N, a manual departure time (1) must focus
    // HORA_SAIDA_FATURAMENTO.
    const struct {
        const char* assignments;
        const char* method;
        const char* row;
    } cases[] = {{"COTA_FATURAMENTO_ATE = 1, COTA_QUANTIDADE_DIAS = 0", "METODO_M", "COTA_QUANTIDADE_DIAS"},
                 {"COTA_FATURAMENTO_ATE = 0, HORA_SAIDA_FATURAMENTO = 1", "METODO_N", "HORA_SAIDA_FATURAMENTO"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The suite method and the company row are both written before the list search and the
        // selection, as onBillingTab does for the row.
        asSuiteOwner(QStringLiteral("UPDATE KORVA.CONFIG_KORVA SET CALCULO_FATURAMENTO = '%1'").arg(QLatin1String(c.method)));
        asSuiteOwner(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = %2").arg(QLatin1String(c.assignments)).arg(kCompany));
        list->btnLocaliza->click();
        QString focusedRow;
        QWidget* currentTab = nullptr;
        QWidget* tabOfBilling = nullptr;
        bool focusInGrid = false;
        // onBillingTab is not used here because this case saves with B_Grava instead of leaving.
        // The handler also never brings the billing tab forward, so the refused save itself must
        // switch PageControl1 to it.
        drive = [&](TF_ParametrosVendaDetalhe& e) {
            tabOfBilling = e.tabFaturamento;
            e.B_Grava->click();
            currentTab = e.PageControl1->currentWidget();
            // When no row has focus, focusedRow stays empty and the comparison below fails.
            if (PropertyRow* r = e.tabFaturamento->DBVerticalGrid_Faturamento->focusedRow()) focusedRow = r->name();
            // The application's focus widget must lie inside the grid, its inline editor included;
            // having a row merely marked as focused is not enough.
            focusInGrid = e.tabFaturamento->DBVerticalGrid_Faturamento->isAncestorOf(QApplication::focusWidget());
        };
        ASSERT_TRUE(select(kCompany));
        list->btnAltera->click();
        // Exactly one message for the refused save.
        EXPECT_EQ(messages.size(), 1) << messages.join(QLatin1Char('|')).toStdString();
        // The static_cast gives both sides the type QWidget* for EXPECT_EQ.
        EXPECT_EQ(currentTab, static_cast<QWidget*>(tabOfBilling));
        EXPECT_EQ(focusedRow, QString::fromLatin1(c.row));
        EXPECT_TRUE(focusInGrid);
        messages.clear();
    }
}

}  // namespace editor_test

namespace editor_test {

// "Exige Recepção Física ..." and "Realiza retorno automático ..." exclude each other; the
// destination is chosen only for the automatic return and goes when it is turned off.
TEST_F(BillingTabTest, CancellationReturnsExcludeEachOther)
{
    // Each case names the check box clicked, the expected enabled states after the click, the
    // stored REALIZA_RECEPCAO_AUTO value, and whether the destination columns keep their values.
    const struct {
        const char* name;
        const char* assignments;
        const char* clicked;
        bool automaticEnabled, physicalEnabled, destinationEnabled;  // after the click
        int automatic;
        bool destinationKept;
    } cases[] = {
        {"physical on", "EXIGE_RECEPCAO_CANCELAMENTO = 0, REALIZA_RECEPCAO_AUTO = 0", "EXIGE_RECEPCAO_CANCELAMENTO", false, true, false, 0, false},
        {"automatic on", "EXIGE_RECEPCAO_CANCELAMENTO = 0, REALIZA_RECEPCAO_AUTO = 0", "REALIZA_RECEPCAO_AUTO", true, false, true, 1, true},
        {"automatic off", "EXIGE_RECEPCAO_CANCELAMENTO = 0, REALIZA_RECEPCAO_AUTO = 1", "REALIZA_RECEPCAO_AUTO", true, true, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool automaticEnabled = false, physicalEnabled = false, destinationEnabled = false, buttonEnabled = false;
        QVariant automatic, id, code, description;
        // Every case starts with destination 1 stored, so clearing or keeping ID_DESTINO_RECEPCAO,
        // CODIGO_DESTINO and DESC_DESTINO_RECEP can be seen.
        onBillingTab(QString::fromLatin1(c.assignments) + QStringLiteral(", ID_DESTINO_RECEPCAO = 1"),
                     [&](TF_ParametrosVendaDetalhe& e, editor::TabFaturamento& tab) {
                         tab.PageControl4->setCurrentWidget(tab.TabSheetCancelamentoNota);
                         // The controls of these two columns are expected to be QCheckBox; any
                         // other type gives null here.
                         qobject_cast<QCheckBox*>(e.controlOf(QString::fromLatin1(c.clicked)))->click();
                         automaticEnabled = e.controlOf(QStringLiteral("REALIZA_RECEPCAO_AUTO"))->isEnabled();
                         physicalEnabled = e.controlOf(QStringLiteral("EXIGE_RECEPCAO_CANCELAMENTO"))->isEnabled();
                         QWidget* destination = e.controlOf(QStringLiteral("ID_DESTINO_RECEPCAO"));
                         destinationEnabled = destination->isEnabled();
                         // The destination's search button is a separate QToolButton named "btn_"
                         // plus the column, and it must follow the destination edit's enabled
                         // state.
                         buttonEnabled = e.findChild<QToolButton*>(QStringLiteral("btn_ID_DESTINO_RECEPCAO"))->isEnabled();
                         automatic = value(e, "REALIZA_RECEPCAO_AUTO");
                         id = value(e, "ID_DESTINO_RECEPCAO");
                         code = value(e, "CODIGO_DESTINO");
                         description = value(e, "DESC_DESTINO_RECEP");
                     });
        EXPECT_EQ(automaticEnabled, c.automaticEnabled);
        EXPECT_EQ(physicalEnabled, c.physicalEnabled);
        EXPECT_EQ(destinationEnabled, c.destinationEnabled);
        EXPECT_EQ(buttonEnabled, c.destinationEnabled);
        EXPECT_EQ(automatic.toInt(), c.automatic);
        // Key, code and description are checked together: "automatic on" keeps all three, while
        // "physical on" and "automatic off" clear all three.
        EXPECT_EQ(!id.isNull(), c.destinationKept);
        EXPECT_EQ(!code.isNull(), c.destinationKept);
        EXPECT_EQ(!description.isNull(), c.destinationKept);
    }
}

// The transmission settings follow "Nota Fiscal Eletrônica"; the service note printed on a
// form only from an electronic invoice in production, unchecked otherwise.
TEST_F(BillingTabTest, ServiceNoteFormFollowsTheElectronicInvoiceInProduction)
{
    // Each case gives the columns set before opening, the action taken, whether GroupBoxNFe and
    // the paper-print box are enabled afterwards, and the box's stored value.
    const struct {
        const char* name;
        const char* assignments;
        const char* action;  // "nfe": the box is clicked; "production": "1 - Produção" is chosen; "": nothing
        bool groupEnabled, formEnabled;
        int form;
    } cases[] = {
        {"production loaded", "UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 1, IMPRIME_NOTA_AVULSA_PAPEL = 1", "", true, true, 1},
        {"test environment loaded", "UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 2, IMPRIME_NOTA_AVULSA_PAPEL = 1", "", true, false, 0},
        {"production chosen", "UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 2, IMPRIME_NOTA_AVULSA_PAPEL = 0", "production", true, true, 0},
        {"invoice turned off", "UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 1, IMPRIME_NOTA_AVULSA_PAPEL = 1", "nfe", false, false, 0},
        {"invoice turned on", "UTILIZA_NFE = 0, IDENTIFICACAO_AMBIENTE_NFE = 1, IMPRIME_NOTA_AVULSA_PAPEL = 0", "nfe", true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool groupEnabled = false, formEnabled = false;
        QVariant form;
        onBillingTab(QString::fromLatin1(c.assignments), [&](TF_ParametrosVendaDetalhe& e, editor::TabFaturamento& tab) {
            tab.PageControl4->setCurrentWidget(tab.TabSheetNFe);
            const QByteArray action(c.action);
            if (action == "nfe") qobject_cast<QCheckBox*>(e.controlOf(QStringLiteral("UTILIZA_NFE")))->click();
            // Button 0 of IDENTIFICACAO_AMBIENTE_NFE is "1 - Produção", as the action comment
            // says.
            if (action == "production")
                qobject_cast<platform::ui::DBRadioGroup*>(e.controlOf(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE")))->button(0)->click();
            // The transmission settings group is found by its object name under the tab.
            groupEnabled = tab.findChild<QWidget*>(QStringLiteral("GroupBoxNFe"))->isEnabled();
            QWidget* box = e.controlOf(QStringLiteral("IMPRIME_NOTA_AVULSA_PAPEL"));
            // isEnabledTo(window) also accounts for a disabled ancestor such as the group box, so
            // the box counts as enabled only if it and every parent up to the window are enabled.
            formEnabled = box->isEnabled() && box->isEnabledTo(box->window());
            form = value(e, "IMPRIME_NOTA_AVULSA_PAPEL");
        });
        EXPECT_EQ(groupEnabled, c.groupEnabled);
        EXPECT_EQ(formEnabled, c.formEnabled);
        // "test environment loaded" must read 0 although 1 is stored, so loading a test
        // environment unchecks the box. "production chosen" enables the box but keeps the stored
        // 0.
        EXPECT_EQ(form.toInt(), c.form);
    }
}

// Choosing the Korva issuer asks first: No keeps "2 - Sefaz" and the choice open, Yes makes it
// final; a stored production environment or Korva issuer cannot be changed.
TEST_F(BillingTabTest, TheKorvaIssuerIsFinalOnceConfirmed)
{
    // The question contains "\r" between its sentences and is compared exactly.
    const QString question = u("Uma vez escolhido Emissor Korva, não será possível voltar para Emissor Sefaz.\rDeseja Continuar?");
    // For example, in "no": TIPO_EMISSOR 2 shows at index 1; clicking index 0 and answering No
    // must leave 2, index 1 and an enabled radio group.
    const struct {
        const char* name;
        const char* assignments;
        QList<int> answers;
        int issuer;
        int shown;
        bool issuerEnabled, environmentEnabled;
        QStringList messages;
    } cases[] = {
        {"no", "TIPO_EMISSOR = 2, IDENTIFICACAO_AMBIENTE_NFE = 2", {platform::ui::mrNo}, 2, 1, true, true, {question}},
        {"yes", "TIPO_EMISSOR = 2, IDENTIFICACAO_AMBIENTE_NFE = 2", {platform::ui::mrYes}, 1, 0, false, true, {question}},
        {"stored", "TIPO_EMISSOR = 1, IDENTIFICACAO_AMBIENTE_NFE = 1", {}, 1, 0, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QVariant issuer;
        int shown = -1;
        bool issuerEnabled = false, environmentEnabled = false;
        // UTILIZA_NFE = 1 is prepended to every case, so the electronic invoice is in use.
        onBillingTab(QStringLiteral("UTILIZA_NFE = 1, ") + QString::fromLatin1(c.assignments),
                     [&](TF_ParametrosVendaDetalhe& e, editor::TabFaturamento& tab) {
                         tab.PageControl4->setCurrentWidget(tab.TabSheetNFe);
                         auto* radio = qobject_cast<platform::ui::DBRadioGroup*>(e.controlOf(QStringLiteral("TIPO_EMISSOR")));
                         // The reply is queued inside the handler, so it reaches the question the
                         // click asks; onBillingTab queues its own No only after act returns.
                         answers = c.answers;
                         // The "stored" case clicks nothing. It checks only that a stored Korva
                         // issuer in production opens with both radio groups disabled.
                         if (!c.answers.isEmpty()) radio->button(0)->click();
                         issuer = value(e, "TIPO_EMISSOR");
                         shown = radio->itemIndex();
                         issuerEnabled = radio->isEnabled();
                         environmentEnabled = e.controlOf(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE"))->isEnabled();
                         // An empty queue afterwards shows that the click asked its question and
                         // consumed the reply.
                         EXPECT_TRUE(answers.isEmpty());
                     });
        EXPECT_EQ(issuer.toInt(), c.issuer);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(issuerEnabled, c.issuerEnabled);
        EXPECT_EQ(environmentEnabled, c.environmentEnabled);
        EXPECT_EQ(messages, c.messages);
        messages.clear();
    }
}

namespace {

// Values typed into one contingency authorisation, held as QVariant so that a value left out stays
// null.
struct Authorisation {
    QVariant number, start, first, last;
};

}  // namespace

// A contingency authorisation is typed in the list and stored when posted: the checks in
// their order, the quantity of its range; refused, it stays being typed.
TEST_F(BillingTabTest, ContingencyAuthorisationsAreCheckedInOrder)
{
    // The one stored case, 1000 to 1049, covers 1049 − 1000 + 1 = 50 numbers. Each refused case
    // fills one more field than the last, following the check order: number, start date, first
    // number, last number, then first below last.
    const QDate start(2025, 3, 1);
    const struct {
        const char* name;
        Authorisation typed;
        QString message;  // empty: stored
        int quantity;
    } cases[] = {
        {"a range of fifty", {u("AUT-1"), start, 1000, 1049}, {}, 50},
        {"no number", {{}, {}, {}, {}}, u("É necessário informar o Número de Autorização"), 0},
        {"no start", {u("AUT-2"), {}, {}, {}}, u("É necessário informar a Data Início"), 0},
        {"no first number", {u("AUT-2"), start, {}, {}}, u("É necessário informar o Número Inicial"), 0},
        {"no last number", {u("AUT-2"), start, 1000, {}}, u("É necessário informar o Número Final"), 0},
        {"equal numbers", {u("AUT-2"), start, 1000, 1000}, u("O Número Inicial deve ser menor que o Número Final"), 0},
        {"inverted numbers", {u("AUT-2"), start, 1049, 1000}, u("O Número Inicial deve ser menor que o Número Final"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counting rows before and after tells whether posting reached the database, even though
        // the editor is then left without saving.
        const int before = scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS_NFE_CONTINGENCIA WHERE CODIGO_EMPRESA = 2")).toInt();
        // readOnlyTyping starts true, so the check fails if the handler never sets it.
        bool readOnlyBefore = false, readOnlyTyping = true, readOnlyAfter = false;
        DataSetState stateAfter = DataSetState::Inactive;
        QString expired;
        onBillingTab({}, [&](TF_ParametrosVendaDetalhe&, editor::TabFaturamento& tab) {
            tab.PageControl4->setCurrentWidget(tab.TabSheetNFe);
            tab.PageControlNFe->setCurrentWidget(tab.TabSheetNFeContingencia);
            // The list is read-only while browsing; the first Adiciona click opens a new record
            // for typing.
            readOnlyBefore = tab.cxGridContingencia->isReadOnly();
            tab.btnAdicionaContingencia->click();
            readOnlyTyping = tab.cxGridContingencia->isReadOnly();
            Query& q = *tab.nfeContingencia->query();
            // A new record must start with DESCRICAO_VENCIDO "Não".
            expired = q.fieldByName(QStringLiteral("DESCRICAO_VENCIDO")).asString();
            q.fieldByName(QStringLiteral("NUMERO_AUTORIZACAO")).setValue(c.typed.number);
            q.fieldByName(QStringLiteral("DATA_INICIO")).setValue(c.typed.start);
            q.fieldByName(QStringLiteral("NUMERO_INICIAL")).setValue(c.typed.first);
            q.fieldByName(QStringLiteral("NUMERO_FINAL")).setValue(c.typed.last);
            // The same button clicked again posts the record being typed. Because the checks run
            // in order, only the first failing check's message is shown.
            tab.btnAdicionaContingencia->click();
            // A refused record stays in Insert with the grid writable, so typing can go on; a
            // stored one returns to Browse and read-only.
            stateAfter = q.state();
            readOnlyAfter = tab.cxGridContingencia->isReadOnly();
        });
        const int after = scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS_NFE_CONTINGENCIA WHERE CODIGO_EMPRESA = 2")).toInt();
        EXPECT_TRUE(readOnlyBefore);
        EXPECT_FALSE(readOnlyTyping);
        EXPECT_EQ(expired, u("Não"));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(after, before + 1);
            // The quantity is looked up by authorisation number 'AUT-1', which only the first case
            // stores.
            EXPECT_EQ(scalar(QStringLiteral("SELECT QUANTIDADE FROM KORVA_VEN.PARAMETROS_NFE_CONTINGENCIA WHERE NUMERO_AUTORIZACAO = 'AUT-1'")).toInt(),
                      c.quantity);
            EXPECT_EQ(stateAfter, DataSetState::Browse);
            EXPECT_TRUE(readOnlyAfter);
        } else {
            EXPECT_EQ(messages, QStringList{c.message});
            EXPECT_EQ(after, before);
            EXPECT_EQ(stateAfter, DataSetState::Insert);
            EXPECT_FALSE(readOnlyAfter);
        }
        messages.clear();
    }
}

// The save posts an authorisation still being typed; "Excl&ui" removes one after the question.
TEST_F(BillingTabTest, ContingencyAuthorisationsAreStoredBySaveAndRemovedOnYes)
{
    // Counted for company 1, the row this test opens with select(1).
    const QString count = QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS_NFE_CONTINGENCIA WHERE CODIGO_EMPRESA = 1");
    const int before = scalar(count).toInt();
    // This test sets drive directly instead of using onBillingTab, because it saves with B_Grava
    // rather than leaving with No.
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        editor::TabFaturamento& tab = *e.tabFaturamento;
        e.PageControl1->setCurrentWidget(&tab);
        tab.PageControl4->setCurrentWidget(tab.TabSheetNFe);
        tab.PageControlNFe->setCurrentWidget(tab.TabSheetNFeContingencia);
        tab.btnAdicionaContingencia->click();
        Query& q = *tab.nfeContingencia->query();
        q.fieldByName(QStringLiteral("NUMERO_AUTORIZACAO")).setValue(QStringLiteral("AUT-SAVE"));
        q.fieldByName(QStringLiteral("DATA_INICIO")).setValue(QDate(2025, 5, 2));
        q.fieldByName(QStringLiteral("NUMERO_INICIAL")).setValue(1);
        q.fieldByName(QStringLiteral("NUMERO_FINAL")).setValue(10);
        // The record is still in Insert when B_Grava is clicked; the save must post it, and 1 to
        // 10 gives quantity 10.
        e.B_Grava->click();
    };
    ASSERT_TRUE(select(1));
    list->btnAltera->click();
    EXPECT_EQ(scalar(count).toInt(), before + 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT QUANTIDADE FROM KORVA_VEN.PARAMETROS_NFE_CONTINGENCIA WHERE NUMERO_AUTORIZACAO = 'AUT-SAVE'")).toInt(), 10);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();

    // Each answer gets its own opening of the editor. No comes first, so the record is still there
    // when Yes is tried.
    for (const int answer : {int(platform::ui::mrNo), int(platform::ui::mrYes)}) {
        SCOPED_TRACE(answer);
        const int stored = scalar(count).toInt();
        drive = [&](TF_ParametrosVendaDetalhe& e) {
            editor::TabFaturamento& tab = *e.tabFaturamento;
            e.PageControl1->setCurrentWidget(&tab);
            tab.PageControl4->setCurrentWidget(tab.TabSheetNFe);
            tab.PageControlNFe->setCurrentWidget(tab.TabSheetNFeContingencia);
            answers = {answer};
            // The queued answer replies to "Deseja excluir o registro?"; the empty queue checked
            // next shows the question was asked.
            tab.btnExcluiContingencia->click();
            EXPECT_TRUE(answers.isEmpty());
        };
        ASSERT_TRUE(select(1));
        list->btnAltera->click();
        EXPECT_EQ(messages, QStringList{u("Deseja excluir o registro?")});
        // Yes removes one row; No leaves the count this opening started with.
        EXPECT_EQ(scalar(count).toInt(), answer == platform::ui::mrYes ? stored - 1 : stored);
        messages.clear();
    }
}

// An entity authorised to download the XML is picked from those not authorised yet, stored
// at once and not offered again; "Excl&ui" removes it after the question.
TEST_F(BillingTabTest, XmlDownloadAuthorisationsOfferOnlyNewEntities)
{
    QVariant picked;
    QVariantList offeredAgain;
    int searches = 0;
    // The handler runs once per search window. The first window's current record is taken and
    // confirmed; any later window has every entity it offers recorded and is then cancelled.
    search = [&](framework::TF_PesquisaGlobalXE& d) {
        if (++searches == 1) {
            picked = d.cdsMain->fieldByName(QStringLiteral("ID Entidade")).value();
            d.B_OK->click();
            return;
        }
        for (d.cdsMain->first(); !d.cdsMain->eof(); d.cdsMain->next()) offeredAgain << d.cdsMain->fieldByName(QStringLiteral("ID Entidade")).value();
        d.B_Cancela->click();
    };
    // Counts the picked entity's authorisations for company 2, with the entity bound to the :e
    // parameter.
    const QString stored = QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PARAMETROS_AUTORIZA_XML WHERE CODIGO_EMPRESA = 2 AND ID_ENTIDADE = :e");
    int shownRows = -1, rowsAfterRemove = -1;
    QString shownName;
    onBillingTab({}, [&](TF_ParametrosVendaDetalhe&, editor::TabFaturamento& tab) {
        tab.PageControl4->setCurrentWidget(tab.TabSheetNFe);
        tab.PageControlNFe->setCurrentWidget(tab.TabSheetNFeDownloadXML);
        // The first Adiciona click opens the search, and the entity picked there is stored at
        // once, so the query then holds exactly one named row.
        tab.btnAdicionaAutorizacaoXML->click();
        Query& q = *tab.autorizacaoDownloadXml->query();
        shownRows = q.recordCount();
        shownName = q.fieldByName(QStringLiteral("NOME")).asString();
        // The second click opens the search again; the handler records the offers and cancels, so
        // nothing is added.
        tab.btnAdicionaAutorizacaoXML->click();
        answers = {platform::ui::mrYes};
        // Yes answers the removal question; both the list and the database must then hold no row
        // for the picked entity.
        tab.btnExcluiAutorizacaoXML->click();
        rowsAfterRemove = q.recordCount();
    });
    ASSERT_FALSE(picked.isNull());
    EXPECT_EQ(shownRows, 1);
    EXPECT_FALSE(shownName.isEmpty());
    // The entity already authorised must not be offered again.
    EXPECT_FALSE(offeredAgain.contains(picked));
    EXPECT_EQ(rowsAfterRemove, 0);
    // Checked after the editor was left without saving, so the removal must already have been
    // written.
    EXPECT_EQ(connection().scalar(stored, {{QStringLiteral("e"), picked}}).toInt(), 0);
    EXPECT_EQ(messages, QStringList{u("Deseja excluir o registro?")});
}

}  // namespace editor_test

namespace editor_test {

// The folder button of "Destino" opens the folder window on the row's folder (the program's
// folder when there is none) and stores the folder chosen; a cancelled window changes nothing.
TEST_F(BillingTabTest, TheInvoiceFolderIsChosenInTheFolderWindow)
{
    // QTemporaryDir removes its folder when the test ends; mkpath creates NFe and NFe/Empresa002
    // beneath it.
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("NFe/Empresa002")));
    // Native separators are used because the edit's text and the stored column are compared
    // against these strings, for example with backslashes on Windows.
    const QString folder = QDir::toNativeSeparators(root.path() + QStringLiteral("/NFe"));
    const QString chosen = QDir::toNativeSeparators(root.path() + QStringLiteral("/NFe/Empresa002"));
    // Each case gives the stored folder, whether the window is confirmed, the folder the window
    // should open on, and the value stored afterwards.
    const struct {
        const char* name;
        QString stored;
        bool ok;
        QString start, after;
    } cases[] = {
        {"chosen", folder, true, folder, chosen},
        {"cancelled", folder, false, folder, folder},
        {"none yet", QString(), true, QDir::toNativeSeparators(QCoreApplication::applicationDirPath()), chosen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString start;
        // otherWindow receives the window opened by the folder button. The window must be a
        // FolderDialog; chosen is typed into edtPasta in every case, and OK or Cancel then
        // decides.
        otherWindow = [&](QDialog& window) {
            auto* folders = qobject_cast<platform::ui::FolderDialog*>(&window);
            ASSERT_NE(folders, nullptr);
            start = folders->edtPasta->text();
            folders->edtPasta->setText(chosen);
            (c.ok ? folders->btnOK : folders->btnCancela)->click();
        };
        QVariant after;
        onBillingTab(QStringLiteral("UTILIZA_NFE = 1"), [&](TF_ParametrosVendaDetalhe& e, editor::TabFaturamento& tab) {
            // The folder is written into the main table rather than by SQL; "none yet" writes a
            // null QString.
            e.MainTable->fieldByName(QStringLiteral("PASTA_DESTINO_NFE")).setValue(c.stored);
            tab.PageControl4->setCurrentWidget(tab.TabSheetNFe);
            tab.btnPastaDestinoNFe->click();
            after = value(e, "PASTA_DESTINO_NFE");
        });
        EXPECT_EQ(start, c.start);
        // A cancelled window keeps the stored folder even though edtPasta was changed.
        EXPECT_EQ(after.toString(), c.after);
    }
}

}  // namespace editor_test

namespace editor_test {

// The code fields of the cancellation and dispatch-file pages, typed and left: the
// description read back, or the field's message with the code kept for correction.
TEST_F(BillingTabTest, CancellationAndDispatchCodesAreCheckedAsTheyAreLeft)
{
    const QString refusedMovement =
        u("Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de Entrada e que não incida no Custo Médio.");
    const QString foreignText = u("Código Auto Texto informado não pertence ao Processo de Notificação 7 - Comercial!");
    const QString unknownDestination = u("Destino de Recepção não encontrado. Por favor, verifique!");
    // Each case types a code into an edit, then checks the message, the description column and,
    // for CODIGO_DESTINO, the reference column. For example, movement "11" is accepted, while "10"
    // and "20" are refused although their descriptions are found.
    const struct {
        const char* column;     // the code edit left
        const char* typed;
        QString message;        // empty: accepted
        const char* description;
        QVariant described;     // the description after leaving (null: empty)
        const char* key = nullptr;  // the reference stored, for a code typed into its description column
        QVariant keyValue = {};
    } cases[] = {
        {"TIPO_MOV_ESTOQUE_CANCELAMENTO", "11", {}, "DESC_MOV_CANCELAMENTO_ESTORNO", u("Entrada por Devolução de Cliente")},
        {"TIPO_MOV_ESTOQUE_CANCELAMENTO", "10", refusedMovement, "DESC_MOV_CANCELAMENTO_ESTORNO", u("Entrada por Compra")},
        {"TIPO_MOV_ESTOQUE_CANCELAMENTO", "20", refusedMovement, "DESC_MOV_CANCELAMENTO_ESTORNO", u("Saída por Venda")},
        {"TIPO_MOV_ESTOQUE_CANCELAMENTO", "99", refusedMovement, "DESC_MOV_CANCELAMENTO_ESTORNO", QVariant()},
        {"CODIGO_INSTRUCAO_CANCELAMENTO", "1", {}, "DESC_INSTRUCAO_CANCELAMENTO", u("Pedido de Baixa")},
        {"CODIGO_INSTRUCAO_CANCELAMENTO", "999", {}, "DESC_INSTRUCAO_CANCELAMENTO", QVariant()},
        {"ID_AUTO_TEXTO_EXPED_FAT_EMAIL", "9", {}, "DESC_AUTO_TXT_EXPED_FAT_EMAIL", u("Arquivo de Expedição")},
        {"ID_AUTO_TEXTO_EXPED_FAT_EMAIL", "1", foreignText, "DESC_AUTO_TXT_EXPED_FAT_EMAIL", QVariant()},
        {"ID_AUTO_TEXTO_EXPED_FAT_EMAIL", "", {}, "DESC_AUTO_TXT_EXPED_FAT_EMAIL", QVariant()},
        {"CODIGO_DESTINO", "20", {}, "DESC_DESTINO_RECEP", u("Retorno ao Estoque Congelado"), "ID_DESTINO_RECEPCAO", 2},
        {"CODIGO_DESTINO", "77", unknownDestination, "DESC_DESTINO_RECEP", QVariant(), "ID_DESTINO_RECEPCAO", QVariant()},
        {"CODIGO_DESTINO", "0", {}, "DESC_DESTINO_RECEP", QVariant(), "ID_DESTINO_RECEPCAO", QVariant()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.typed);
        QVariant code, described, key;
        bool focusKept = false;
        // The cancellation row starts with automatic return on and destination 1, the state in
        // which the destination edit is enabled.
        onBillingTab(QStringLiteral("EXIGE_RECEPCAO_CANCELAMENTO = 0, REALIZA_RECEPCAO_AUTO = 1, ID_DESTINO_RECEPCAO = 1"),
                     [&](TF_ParametrosVendaDetalhe& e, editor::TabFaturamento& tab) {
                         // Only the dispatch auto-text code sits on the dispatch page; the other
                         // columns are on the cancellation page.
                         const bool dispatch = QByteArray(c.column) == "ID_AUTO_TEXTO_EXPED_FAT_EMAIL";
                         tab.PageControl4->setCurrentWidget(dispatch ? tab.TabSheetArquivoExpedicao : tab.TabSheetCancelamentoNota);
                         // The destination code is typed into the edit bound to
                         // ID_DESTINO_RECEPCAO, so that column locates the control while the code
                         // is read from CODIGO_DESTINO.
                         const QString reference = QByteArray(c.column) == "CODIGO_DESTINO" ? QStringLiteral("ID_DESTINO_RECEPCAO")
                                                                                            : QString::fromLatin1(c.column);
                         QWidget* edit = e.controlOf(reference);
                         typeAndLeave(edit, QString::fromLatin1(c.typed));
                         // The focus must stay in the edit only when the code is refused.
                         focusKept = edit->hasFocus();
                         code = value(e, c.column);
                         described = value(e, c.description);
                         if (c.key) key = value(e, c.key);
                     });
        EXPECT_EQ(messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(focusKept, !c.message.isEmpty());
        // Empty or "0" must leave the code column null; any other code stays as typed, refused
        // ones included.
        if (QByteArray(c.typed).isEmpty() || QByteArray(c.typed) == "0") EXPECT_TRUE(code.isNull());
        else EXPECT_EQ(code.toString(), QString::fromLatin1(c.typed));
        // When no description is expected, either null or empty text passes.
        if (c.described.isNull()) EXPECT_TRUE(described.isNull() || described.toString().isEmpty()) << described.toString().toStdString();
        else EXPECT_EQ(described.toString(), c.described.toString());
        if (c.key) {
            // "20" must store destination id 2; "77" and "0" must leave the reference null.
            if (c.keyValue.isNull()) EXPECT_TRUE(key.isNull()) << key.toString().toStdString();
            else EXPECT_EQ(key.toInt(), c.keyValue.toInt());
        }
        messages.clear();
    }
}

// The destination search lists the active destinations with a cold room when this
// workstation may address one, else those without; the one picked is stored and shown.
TEST_F(BillingTabTest, TheDestinationSearchFollowsTheWorkstation)
{
    // A workstation allowed to address a cold room is offered codes 10, 20 and 30; otherwise only
    // code 40 is offered.
    const struct {
        int coldRoom;
        QVariantList offered;  // codes
    } cases[] = {{1, {10, 20, 30}}, {0, {40}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coldRoom);
        // Row 9999 is deleted and inserted again in each case, so this workstation's flag is
        // exactly the case's. The station name comes from session::NomeComputadorCliente and is
        // bound to :estacao, the flag to :permite.
        asSuiteOwner(QStringLiteral("DELETE FROM KORVA_PCP.PARAMETRO_BALANCA WHERE ID_PARAMETRO_BALANCA = 9999"));
        asSuiteOwner(QStringLiteral("INSERT INTO KORVA_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, CODIGO_EMPRESA, ESTACAO, NOME_ALIAS, "
                                    "PERMITE_ENDERECAR_CAMARA) VALUES (9999, 2, :estacao, 'Teste', :permite)"),
                     {{QStringLiteral("estacao"), session::NomeComputadorCliente()}, {QStringLiteral("permite"), c.coldRoom}});
        QVariantList offered;
        QVariant pickedId;
        // Records every code offered, then moves to the last row and confirms it, keeping its Id
        // to compare with the stored key.
        search = [&](framework::TF_PesquisaGlobalXE& d) {
            for (d.cdsMain->first(); !d.cdsMain->eof(); d.cdsMain->next()) offered << d.cdsMain->fieldByName(u("Código")).value();
            d.cdsMain->last();
            pickedId = d.cdsMain->fieldByName(QStringLiteral("Id")).value();
            d.B_OK->click();
        };
        QVariant id, code, description;
        // The destination starts null with automatic return on, so its search button is usable.
        onBillingTab(QStringLiteral("EXIGE_RECEPCAO_CANCELAMENTO = 0, REALIZA_RECEPCAO_AUTO = 1, ID_DESTINO_RECEPCAO = NULL"),
                     [&](TF_ParametrosVendaDetalhe& e, editor::TabFaturamento& tab) {
                         tab.PageControl4->setCurrentWidget(tab.TabSheetCancelamentoNota);
                         e.findChild<QToolButton*>(QStringLiteral("btn_ID_DESTINO_RECEPCAO"))->click();
                         id = value(e, "ID_DESTINO_RECEPCAO");
                         code = value(e, "CODIGO_DESTINO");
                         description = value(e, "DESC_DESTINO_RECEP");
                     });
        // Both lists are converted to int, so the codes compare equal whatever variant type the
        // search returns.
        QList<int> codes;
        for (const QVariant& v : offered) codes << v.toInt();
        QList<int> expected;
        for (const QVariant& v : c.offered) expected << v.toInt();
        EXPECT_EQ(codes, expected);
        EXPECT_EQ(id.toInt(), pickedId.toInt());
        // The last code offered is the one picked: 30 with a cold room, 40 without.
        EXPECT_EQ(code.toInt(), expected.last());
        EXPECT_FALSE(description.toString().isEmpty());
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    }
}

// The write-off type's search offers the normal write-offs and sets the code only.
TEST_F(BillingTabTest, TheWriteOffSearchSetsTheCodeOnly)
{
    QStringList offered;
    search = [&](framework::TF_PesquisaGlobalXE& d) {
        // The expected list holds exactly four descriptions, in alphabetical order.
        for (d.cdsMain->first(); !d.cdsMain->eof(); d.cdsMain->next()) offered << d.cdsMain->fieldByName(u("Descrição")).asString();
        // locate moves to the row with "Código" 6 before confirming.
        d.cdsMain->locate({u("Código")}, {6});
        d.B_OK->click();
    };
    QVariant code, description;
    onBillingTab({}, [&](TF_ParametrosVendaDetalhe& e, editor::TabFaturamento& tab) {
        tab.PageControl4->setCurrentWidget(tab.TabSheetCancelamentoNota);
        e.findChild<QToolButton*>(QStringLiteral("btn_CODIGO_BAIXA_CANCELAMENTO_NOTA"))->click();
        code = value(e, "CODIGO_BAIXA_CANCELAMENTO_NOTA");
        description = value(e, "DESC_BAIXA_CANCELAMENTO_NOTA");
    });
    EXPECT_EQ(offered, (QStringList{u("Abatimento Comercial"), u("Cancelamento de Nota Fiscal"), u("Devolução de Mercadoria"),
                                    u("Pagamento Normal")}));
    EXPECT_EQ(code.toInt(), 6);
    // The description read back belongs to code 6, so it follows from the code that the search
    // set.
    EXPECT_EQ(description.toString(), u("Cancelamento de Nota Fiscal"));
}

}  // namespace editor_test
