// The "Recepção de Produtos" tab in the editor: its three pages, the checks of its code
// fields, its enabling rules, the automatic block's observation and the users allowed to
// receive products past a third of their shelf life, driven with clicks and keys.

#include "EditorFixture.h"

#include "editor/common/CompanyList.h"
#include "editor/logistics/recepcao/TabRecepcao.h"
#include "platform/ui/CodeLookupField.h"
#include "platform/ui/DBControls.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace editor_test {
namespace {

using editor::TabRecepcao;

// Adds to EditorTest a helper that prepares the company's parameter row, opens the editor on the
// receiving tab, runs one test's actions there and leaves without saving, plus two readers of the
// row being edited.
class ReceivingTabTest : public EditorTest {
public:
    // Opens the row of the company on the receiving tab with the columns set first, runs what
    // the user does there and leaves without saving.
    void onReceivingTab(const QString& assignments, const std::function<void(TF_ParametrosVendaDetalhe&, TabRecepcao&)>& act)
    {
        // An empty string skips the update, so the row is opened as stored. The text is spliced
        // into the SQL as given, with kCompany as the key.
        if (!assignments.isEmpty())
            asSuiteOwner(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = %2").arg(assignments).arg(kCompany));
        list->btnLocaliza->click();
        QStringList shown;
        // Captures locals of this call by reference. The test relies on drive being run within the
        // btnAltera click below, before this function returns.
        drive = [&](TF_ParametrosVendaDetalhe& e) {
            e.PageControl1->setCurrentWidget(e.tabRecepcao);
            // An exception from act becomes a test failure instead of escaping, so B_Sair is still
            // clicked and the editor is still closed.
            try {
                act(e, *e.tabRecepcao);
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
            shown = messages;
            // Queued just before B_Sair so that up to two questions raised on leaving are answered
            // No.
            answers = {platform::ui::mrNo, platform::ui::mrNo};
            e.B_Sair->click();
        };
        // ASSERT_TRUE returns from this void helper on failure, so the editor is not opened for a
        // company that was not found.
        ASSERT_TRUE(select(kCompany));
        list->btnAltera->click();
        // Drops answers that leaving did not use, so they cannot answer a question in the next
        // case.
        answers.clear();
        messages = shown;
    }
    // Reads MainTable, the row in the editor, so unsaved edits made by the test are visible.
    static QVariant value(TF_ParametrosVendaDetalhe& e, const char* column) { return e.MainTable->fieldByName(QString::fromLatin1(column)).value(); }
    // Clicks the control as a user would. It only works for columns whose control is a QCheckBox.
    static void click(TF_ParametrosVendaDetalhe& e, const char* column) { qobject_cast<QCheckBox*>(e.controlOf(QString::fromLatin1(column)))->click(); }
};

}  // namespace

// Each page as a picture to be looked at; the page control opens on "Geral".
TEST_F(ReceivingTabTest, PagesAndPictures)
{
    QStringList pages, files;
    // Starts at -1, so if drive never runs, EXPECT_EQ(first, 0) fails instead of passing by
    // default.
    int first = -1;
    QStringList names;
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        e.PageControl1->setCurrentWidget(e.tabRecepcao);
        TabRecepcao& tab = *e.tabRecepcao;
        // Read before the loop changes the index, so it records the page the control opens on.
        first = tab.PageControl7->currentIndex();
        for (int i = 0; i < tab.PageControl7->count(); ++i) {
            tab.PageControl7->setCurrentIndex(i);
            pages << tab.PageControl7->tabText(i);
            // Names the file after the page widget's objectName rather than its tab text, for
            // example recepcao_tabRecProdutoDevEntradaFisica.png.
            const QString file = QStringLiteral(KORVA_EDITOR_SNAPSHOT_DIR) + QStringLiteral("/recepcao_%1.png").arg(tab.PageControl7->widget(i)->objectName());
            EXPECT_TRUE(e.grab().save(file));
            files << file;
        }
        // Looks for the six names anywhere below the tab. The list of names found is printed if
        // fewer than six are found.
        for (const char* name : {"dbLayoutTesteira", "dbLayoutTendal", "Edit_CodigoSetor", "Edt_CodigoMotivoBloqueio", "Memo_ObservacaoBloqueioEtiquetas",
                                 "tabRecProdutoDevEntradaFisica"})
            if (tab.findChild<QWidget*>(QString::fromLatin1(name))) names << QString::fromLatin1(name);
    };
    ASSERT_TRUE(select(kCompany));
    list->btnAltera->click();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(pages, (QStringList{QStringLiteral("Geral"), u("Devolução Entrada Física"), u("Permissões")}));
    EXPECT_EQ(names.size(), 6) << names.join(QLatin1Char(',')).toStdString();
    // A non-zero size shows that each save wrote a picture, not just that the file exists.
    for (const QString& f : files) EXPECT_GT(QFileInfo(f).size(), 0) << f.toStdString();
}

// The code fields, typed and left: found, or refused with their message (the focus kept),
// or only warned about.
TEST_F(ReceivingTabTest, CodeFieldsAreCheckedAsTheyAreLeft)
{
    // Examples: 77 on the tendal layout gives one message, the focus stays and the description is
    // empty; 99999 on the pallet gives a warning only, the focus leaves and the typed value stays.
    const struct {
        const char* column;  // the control's column
        const char* typed;
        QString message;     // empty: accepted without a word
        bool focusKept;
        const char* shown;   // a column that shows the result
        QVariant expected;   // its value after leaving (null: empty)
    } cases[] = {
        {"ID_LAYOUT_TESTEIRA_RECEPCAO", "3", {}, false, "DESCRICAO_LAYOUT_TST_RECEPCAO", u("Etiqueta Testeira")},
        {"ID_LAYOUT_TENDAL_RECEPCAO", "77", u("Layout (77) inexistente! Por favor, verifique!"), true, "DESCRICAO_LAYOUT_TND_RECEPCAO", {}},
        {"ID_LAYOUT_ETIQUETA_LOTE_RECEP", "10", u("O Layout (10) encontra-se inativo! Por favor, verifique! "), true, "DESC_LAYOUT_ETQ_LOTE_RECEP", {}},
        {"ALMOXARIFADO_PADRAO_RECEPCAO", "22", {}, false, "DESCRICAO_ALMOX_DEFAULT", QVariant(u("Expedição - ")).toString()},
        {"ALMOXARIFADO_PADRAO_RECEPCAO", "11", u("Atenção! Almoxarifado não cadastrado ou inativo no sistema! "), true, "ALMOXARIFADO_PADRAO_RECEPCAO", {}},
        {"ALMOXARIFADO_DEVOLUCAO", "11", {}, false, "ALMOXARIFADO_DEVOLUCAO", 11},
        {"ALMOXARIFADO_DEVOLUCAO", "14", u("Atenção! Almoxarifado não cadastrado ou inativo no sistema! "), true, "NOME_ALMOXARIFADO_DEVOLUCAO", {}},
        {"ID_SETOR_INDUSTRIA", "4", {}, false, "ID_SETOR_INDUSTRIA", 4},
        {"ID_SETOR_INDUSTRIA", "99", u("Setor Responsável inválido ou não cadastrado."), true, "ID_SETOR_INDUSTRIA", {}},
        {"ID_SETOR_INDUSTRIA", "6", u("Setor Responsável Graxaria inativo no sistema."), true, "DESCRICAO_SETOR", {}},
        {"ID_MOTIVO_BLOQUEIO", "2", {}, false, "ID_MOTIVO_BLOQUEIO", 2},
        {"ID_MOTIVO_BLOQUEIO", "4", u("Motivo Bloqueio Liberado pela Qualidade não é do tipo de Bloqueio."), true, "ID_MOTIVO_BLOQUEIO", {}},
        {"ID_MOTIVO_BLOQUEIO", "5", u("Motivo Bloqueio Aguardando Laudo Laboratorial inativo no sistema."), true, "DESCRICAO_MOTIVO", {}},
        {"ID_MOTIVO_BLOQUEIO", "88", u("Motivo Bloqueio inválido ou não cadastrado."), true, "ID_MOTIVO_BLOQUEIO", {}},
        {"ID_PALLET_RECEPCAO_PRODUTO", "99999", u("Pallet informado \"99999\" não encontrado!"), false, "ID_PALLET_RECEPCAO_PRODUTO", 99999},
    };
    // Each case opens the editor afresh and leaves without saving, so one case's typing does not
    // reach the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.typed);
        bool focusKept = false;
        QVariant shown;
        // The three switches are turned on first because, as the next two tests show, the pallet,
        // default warehouse and sector fields are disabled while their switch is off.
        onReceivingTab(QStringLiteral("PALLETIZA_AUTOMATICO_RECEPCAO = 1, UTILIZA_ALMOX_PADRAO_RECEPCAO = 1, ATIVA_BLOQUEIO_DEVOLUCAO = 1"),
                       [&](TF_ParametrosVendaDetalhe& e, TabRecepcao&) {
                           QWidget* edit = e.controlOf(QString::fromLatin1(c.column));
                           // The focus is put on the field before typing, so leaving it runs the
                           // field's exit check.
                           e.focusColumn(QString::fromLatin1(c.column));
                           typeAndLeave(edit, QString::fromLatin1(c.typed));
                           // Read right after leaving: a refused code keeps the focus on the edit.
                           focusKept = edit->hasFocus();
                           shown = value(e, c.shown);
                       });
        EXPECT_EQ(messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(focusKept, c.focusKept);
        // A cleared field may read back as null or as an empty string, so both count as empty.
        if (c.expected.isNull()) EXPECT_TRUE(shown.isNull() || shown.toString().isEmpty()) << shown.toString().toStdString();
        else if (c.expected.metaType().id() == QMetaType::QString) EXPECT_TRUE(shown.toString().startsWith(c.expected.toString())) << shown.toString().toStdString();
        else EXPECT_EQ(shown.toInt(), c.expected.toInt());
        // messages carries over between calls of onReceivingTab, so it is cleared before the next
        // case.
        messages.clear();
    }
}

// The palletising and default-warehouse switches enable their fields; unchecking the
// default warehouse clears it, checking it again leaves it empty.
TEST_F(ReceivingTabTest, SwitchesEnableTheirFields)
{
    // pallet gets two entries per state, the edit and its label, so the four expected values are
    // on, on, off, off.
    QList<bool> pallet, warehouse;
    QVariant code, description;
    // Both switches on and warehouse 21 stored, so that the switches have something to turn off
    // and clear.
    onReceivingTab(QStringLiteral("PALLETIZA_AUTOMATICO_RECEPCAO = 1, UTILIZA_ALMOX_PADRAO_RECEPCAO = 1, ALMOXARIFADO_PADRAO_RECEPCAO = 21"),
                   [&](TF_ParametrosVendaDetalhe& e, TabRecepcao& tab) {
                       QWidget* palletEdit = e.controlOf(QStringLiteral("ID_PALLET_RECEPCAO_PRODUTO"));
                       QWidget* warehouseEdit = e.controlOf(QStringLiteral("ALMOXARIFADO_PADRAO_RECEPCAO"));
                       // isEnabledTo(window) checks the widget and its parents up to the window,
                       // so a field on a page that is not shown still gives an answer.
                       auto enabled = [&](QWidget* w) { return w->isEnabledTo(w->window()); };
                       pallet << enabled(palletEdit) << tab.findChild<QLabel*>(QStringLiteral("lblPallet"))->isEnabled();
                       warehouse << enabled(warehouseEdit);
                       click(e, "PALLETIZA_AUTOMATICO_RECEPCAO");
                       click(e, "UTILIZA_ALMOX_PADRAO_RECEPCAO");
                       pallet << enabled(palletEdit) << tab.findChild<QLabel*>(QStringLiteral("lblPallet"))->isEnabled();
                       warehouse << enabled(warehouseEdit);
                       click(e, "UTILIZA_ALMOX_PADRAO_RECEPCAO");
                       warehouse << enabled(warehouseEdit);
                       // Read after checking the switch again: the code cleared by unchecking
                       // stays null.
                       code = value(e, "ALMOXARIFADO_PADRAO_RECEPCAO");
                       description = value(e, "DESCRICAO_ALMOX_DEFAULT");
                   });
    EXPECT_EQ(pallet, (QList<bool>{true, true, false, false}));
    EXPECT_EQ(warehouse, (QList<bool>{true, false, true}));
    EXPECT_TRUE(code.isNull());
    EXPECT_TRUE(description.isNull());
}

// Turning the automatic block on fills an empty observation with the default text and keeps
// one already typed; the sector, the reason and the memo follow the switch.
TEST_F(ReceivingTabTest, AutomaticBlockObservation)
{
    // The text expected when the observation is empty before the switch is turned on.
    const QString defaultText = u("Bloqueado automaticamente na Devolução para análise da Qualidade");
    const struct {
        const char* name;
        QString typed;
        QString expected;
    } cases[] = {{"empty", QString(), defaultText}, {"typed", u("Conferir com a qualidade"), u("Conferir com a qualidade")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString observation;
        QList<bool> sector, memoReadOnly, memoWhite;
        // What the user sees of the memo: white while it may be typed in, grey while not.
        const auto white = [](QPlainTextEdit* memo) {
            // Samples a pixel three from the bottom-right corner of the viewport, where short text
            // does not reach, so the colour is the background's.
            const QImage shot = memo->viewport()->grab().toImage();
            return shot.pixelColor(shot.width() - 3, shot.height() - 3) == QColor(Qt::white);
        };
        // A null typed value stores SQL NULL; otherwise the text is quoted, for example OBSERVACAO
        // = 'Conferir com a qualidade'. The switch starts off in both cases.
        onReceivingTab(QStringLiteral("ATIVA_BLOQUEIO_DEVOLUCAO = 0, OBSERVACAO = %1")
                           .arg(c.typed.isNull() ? QStringLiteral("NULL") : QStringLiteral("'") + c.typed + QStringLiteral("'")),
                       [&](TF_ParametrosVendaDetalhe& e, TabRecepcao& tab) {
                           // Shows the page that holds the memo before the memo is grabbed.
                           tab.PageControl7->setCurrentWidget(tab.tabRecProdutoDevEntradaFisica);
                           QWidget* sectorEdit = e.controlOf(QStringLiteral("ID_SETOR_INDUSTRIA"));
                           sector << sectorEdit->isEnabledTo(sectorEdit->window());
                           memoReadOnly << tab.Memo_ObservacaoBloqueioEtiquetas->isReadOnly();
                           memoWhite << white(tab.Memo_ObservacaoBloqueioEtiquetas);
                           click(e, "ATIVA_BLOQUEIO_DEVOLUCAO");
                           sector << sectorEdit->isEnabledTo(sectorEdit->window());
                           memoReadOnly << tab.Memo_ObservacaoBloqueioEtiquetas->isReadOnly();
                           memoWhite << white(tab.Memo_ObservacaoBloqueioEtiquetas);
                           // Read right after the switch turns on, so this is the text the switch
                           // left in the memo.
                           observation = tab.Memo_ObservacaoBloqueioEtiquetas->toPlainText();
                       });
        EXPECT_EQ(observation, c.expected);
        EXPECT_EQ(sector, (QList<bool>{false, true}));
        EXPECT_EQ(memoReadOnly, (QList<bool>{true, false}));
        EXPECT_EQ(memoWhite, (QList<bool>{false, true}));
    }
}

// A user added is stored at once and not offered again; removing asks first.
TEST_F(ReceivingTabTest, ShelfLifePermissions)
{
    // Counts the stored rows directly, so the test can show that adding and removing reach the
    // table without saving the editor.
    const QString count = QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PERMISSAO_CONTROLE_VIDA_RECEP WHERE CODIGO_EMPRESA = 2");
    const int before = scalar(count).toInt();
    QString picked;
    QStringList offeredAgain;
    int searchCalls = 0;
    // The first search picks the current record's user and confirms it. Later searches record
    // every user offered and cancel.
    search = [&](framework::TF_PesquisaGlobalXE& d) {
        if (++searchCalls == 1) {
            picked = d.cdsMain->fieldByName(u("Usuário")).asString();
            d.B_OK->click();
            return;
        }
        for (d.cdsMain->first(); !d.cdsMain->eof(); d.cdsMain->next()) offeredAgain << d.cdsMain->fieldByName(u("Usuário")).asString();
        d.B_Cancela->click();
    };
    // Kept at -1 so that a drive that never ran fails the comparisons.
    int afterAdd = -1, afterNo = -1, afterYes = -1;
    QStringList questions;
    onReceivingTab({}, [&](TF_ParametrosVendaDetalhe&, TabRecepcao& tab) {
        tab.PageControl7->setCurrentWidget(tab.tabRecProdutoPermissoes);
        tab.btnIncluiPermissao->click();
        afterAdd = tab.permissoesControleVida->query()->recordCount();
        // The second add opens the search again, only to see that the user just added is no longer
        // offered. It is cancelled, so the count stays at before + 1.
        tab.btnIncluiPermissao->click();
        // Moves to the added user so that the removals act on that row.
        tab.permissoesControleVida->query()->locate({QStringLiteral("USUARIO")}, {picked});
        // Answering No keeps the row, so afterNo is still before + 1. The Yes below removes it.
        answers = {platform::ui::mrNo};
        tab.btnExcluiPermissao->click();
        afterNo = tab.permissoesControleVida->query()->recordCount();
        answers = {platform::ui::mrYes};
        tab.btnExcluiPermissao->click();
        afterYes = tab.permissoesControleVida->query()->recordCount();
        questions = messages;
    });
    ASSERT_FALSE(picked.isEmpty());
    EXPECT_EQ(afterAdd, before + 1);
    EXPECT_FALSE(offeredAgain.contains(picked));
    EXPECT_EQ(afterNo, before + 1);
    EXPECT_EQ(afterYes, before);
    // After leaving without saving, the table is back to before, which shows that the add and the
    // removal were each stored at once.
    EXPECT_EQ(scalar(count).toInt(), before);
    EXPECT_EQ(questions, (QStringList{u("Deseja excluir registro?"), u("Deseja excluir registro?")}));
}

}  // namespace editor_test
