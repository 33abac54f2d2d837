// The report windows driven as a user drives them: the guarded buttons of the
// request window, the export window's paths and questions, the preview's page
// field, and the numeric field's keys.

#include "ReportFixture.h"

#include "framework/C_Print_FormXE.h"
#include "framework/NumEdit.h"
#include "framework/U_PreviewXE.h"
#include "framework/U_RelatorioExportarXE.h"
#include "platform/data/Errors.h"
#include "platform/report/ReportDevices.h"
#include "platform/report/ReportViewer.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPrinter>
#include <QTest>

namespace report_test {
namespace {

using framework::TF_Print_FormXE;
using framework::TF_RelatorioExportarXE;

// Shows the widget, asks for activation and pumps events so focus and click handling work as for a
// user; on Qt older than 6.5 it forces the active window when activation did not take effect, then
// pumps again.
void showActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    QApplication::processEvents();
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    if (QApplication::activeWindow() != &w) QApplication::setActiveWindow(&w);
    QApplication::processEvents();
#endif
}

// Each test replaces the report file opener with one that records the requested path and returns
// openerAnswers, so the "open the spreadsheet?" path runs without starting any program.
class PrintFormsTest : public DialogTest {
protected:
    // Paths handed to the replacement opener, in call order.
    QStringList opened;
    // The opener that setFileOpener returned in SetUp, put back in TearDown.
    platform::report::FileOpener previousOpener;
    // What the replacement opener returns; false acts as if no program could open the file.
    bool openerAnswers = true;

    void SetUp() override
    {
        DialogTest::SetUp();
        // The lambda captures this, so it must not stay installed after the fixture is gone;
        // TearDown restores the saved opener first.
        previousOpener = platform::report::setFileOpener([this](const QString& p) {
            opened.append(p);
            return openerAnswers;
        });
    }
    void TearDown() override
    {
        platform::report::setFileOpener(previousOpener);
        DialogTest::TearDown();
    }

    // Exports through the export window as the user does: format, path, "&Salvar".
    void exportAs(const Report& report, const QString& format, const QString& target)
    {
        // A fresh window per call, destroyed on return, so no path or format carries over between
        // exports.
        TF_RelatorioExportarXE window;
        // The window keeps only a pointer; a temporary such as sampleReport(2) passed to exportAs
        // lives until the full call expression ends, which covers the click.
        window.ppRelatorio = &report;
        showActive(window);
        window.cxComboFormaExportar->setCurrentText(format);
        window.caminho->setText(target);
        window.b_imprime->click();
    }
};

TEST_F(PrintFormsTest, AGuardedButtonRunsItsWorkOnceAtATimeAndIsFreeAgainAfterAFailure)
{
    TF_Print_FormXE form;
    showActive(form);
    int runs = 0;
    // The handler clicks the same button twice while its first run is still inside; runs staying
    // at 1 shows both re-entrant clicks are dropped, and BotaoClicado false afterwards shows the
    // guard is released.
    form.EventoImprimeFilho = [&] {
        ++runs;
        form.B_Imprime->click();  // the impatient second click, while the first still runs
        QTest::mouseClick(form.B_Imprime, Qt::LeftButton);
    };
    form.B_Imprime->click();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(form.BotaoClicado);

    // A failing handler: its message text must be the only message shown, and the guard must be
    // free again, so the next click runs too, taking runs from 1 to 2 to 3.
    form.EventoVisualizaFilho = [&] {
        ++runs;
        throw platform::data::DatabaseError(QStringLiteral("falhou"));
    };
    form.B_Visualiza->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("falhou")});
    EXPECT_FALSE(form.BotaoClicado);
    form.B_Visualiza->click();
    EXPECT_EQ(runs, 3);

    // The focused field writes its value before the work reads it.
    auto* field = new QLineEdit(form.clientArea());
    form.clientLayout()->addWidget(field);
    field->show();
    field->setFocus();
    // Starts true so the check also fails if the handler never runs.
    bool focusedDuringWork = true;
    form.EventoImprimeFilho = [&] { focusedDuringWork = field->hasFocus(); };
    form.B_Imprime->click();
    EXPECT_FALSE(focusedDuringWork);
}

TEST_F(PrintFormsTest, PdfOfASpreadsheetPathCarriesBothExtensions)
{
    // Three rows fit on one page, hence the expected single PDF page.
    const Report report = sampleReport(3);
    exportAs(report, QStringLiteral("PDF"), path(QStringLiteral("lista.xlsx")));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("lista.xlsx.pdf"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("lista.xlsx"))));
    EXPECT_EQ(pdfPages(path(QStringLiteral("lista.xlsx.pdf"))), 1);
    EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Relatório exportado com sucesso")});
}

TEST_F(PrintFormsTest, NoToTheOverwriteQuestionLeavesTheFileAndShowsNoSuccess)
{
    // Compared exactly, including the carriage return and line feed.
    const QString question = QString::fromUtf8("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?");
    struct Case {
        const char* format;
        const char* typed;
        const char* written;
    };
    // Excel is typed with its extension; PDF is typed as "lista" and written as "lista.pdf", which
    // is the file pre-filled and checked.
    for (const Case c : {Case{"Excel", "lista.xlsx", "lista.xlsx"}, Case{"PDF", "lista", "lista.pdf"}}) {
        SCOPED_TRACE(c.format);
        // Cleared per case so the size check counts only this export's messages.
        messages.clear();
        const QString file = path(QString::fromUtf8(c.written));
        {
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        // Declines the overwrite question; the single message and the unchanged bytes below show
        // the export stopped there.
        answers = {platform::ui::mrNo};
        exportAs(sampleReport(2), QString::fromUtf8(c.format), path(QString::fromUtf8(c.typed)));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].text, question);
        EXPECT_EQ(messages[0].kind, platform::ui::MessageKind::Warning);
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("old"));

        // Yes replaces it.
        messages.clear();
        // Yes to overwrite, then No to any later question, such as the spreadsheet's offer to open
        // the file.
        answers = {platform::ui::mrYes, platform::ui::mrNo};
        exportAs(sampleReport(2), QString::fromUtf8(c.format), path(QString::fromUtf8(c.typed)));
        // More than 100 bytes shows the three-byte "old" was replaced.
        EXPECT_GT(QFileInfo(file).size(), 100);
    }
}

TEST_F(PrintFormsTest, SpreadsheetExportOffersToOpenTheFileAndReportsWhatWentWrong)
{
    const QString file = path(QStringLiteral("lista.xlsx"));
    // One Yes accepts the offer to open the new spreadsheet, so the opener receives exactly its
    // path.
    answers = {platform::ui::mrYes};
    exportAs(sampleReport(2), QStringLiteral("Excel"), file);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].caption, QString::fromUtf8(".:: Processo Concluído ::."));
    EXPECT_EQ(messages[0].text, QString::fromUtf8("Exportação concluída! \r\nDeseja visualizar a planilha?"));
    EXPECT_EQ(opened, QStringList{file});
    EXPECT_EQ(readSheet(file).at(QStringLiteral("B2")).value, QString::fromUtf8("Empresa Ação 1 Ltda"));

    // No program to open it with.
    messages.clear();
    // The file now exists, so the two answers go to the overwrite question and the open offer; the
    // opener's false then adds a third message, the warning checked below.
    openerAnswers = false;
    answers = {platform::ui::mrYes, platform::ui::mrYes};
    exportAs(sampleReport(2), QStringLiteral("Excel"), file);
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[2].caption, QString::fromUtf8(".:: Advertência ::."));
    EXPECT_EQ(messages[2].kind, platform::ui::MessageKind::Warning);

    // A folder that does not exist: the message says so, not that an office suite is missing.
    messages.clear();
    // The file does not exist, so no overwrite question is asked and the error is the only
    // message.
    exportAs(sampleReport(2), QStringLiteral("Excel"), path(QStringLiteral("sem/pasta.xlsx")));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].text.startsWith(QString::fromUtf8("Erro ao Gerar Arquivo! Não foi possível criar o arquivo")))
        << messages[0].text.toStdString();
    EXPECT_FALSE(messages[0].text.contains(QStringLiteral("Office")));
}

TEST_F(PrintFormsTest, ExportWindowAsksForAPathAndPicksOneWithTheSpreadsheetExtension)
{
    TF_RelatorioExportarXE window;
    const Report report = sampleReport(1);
    window.ppRelatorio = &report;
    showActive(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Exportar"));
    // Excel is the preselected format, which is why the file dialog below suggests the xlsx
    // suffix.
    EXPECT_EQ(window.cxComboFormaExportar->currentText(), QStringLiteral("Excel"));
    EXPECT_EQ(window.b_imprime->text(), QStringLiteral("&Salvar"));
    EXPECT_EQ(window.b_imprime->toolTip(), QStringLiteral("Salvar"));
    QApplication::processEvents();
    const QPixmap picture = window.grab();
    EXPECT_TRUE(picture.save(picturePath(QStringLiteral("export_window.png"))));

    // With an empty path, clicking shows an information message and moves focus to the path field
    // instead of writing.
    window.b_imprime->click();
    EXPECT_EQ(texts(), QStringList{QString::fromUtf8("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!")});
    EXPECT_EQ(messages[0].kind, platform::ui::MessageKind::Information);
    EXPECT_TRUE(window.caminho->hasFocus());

    QString suffix;
    // Runs when the modal dialog opens; the cast assumes it is the file dialog. The typed name has
    // no extension, so the dialog's default suffix turns "relatorio" into "relatorio.xlsx". A
    // failed ASSERT here returns from the lambda only.
    onModal = [&](QDialog& d) {
        auto& files = static_cast<QFileDialog&>(d);
        suffix = files.defaultSuffix();
        files.setDirectory(folder.path());
        QApplication::processEvents();
        auto* name = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("relatorio"));
        static_cast<QDialog&>(files).accept();
    };
    window.b_arquivo->click();
    EXPECT_EQ(suffix, QStringLiteral("xlsx"));
    EXPECT_EQ(window.caminho->text(), path(QStringLiteral("relatorio.xlsx")));
}

TEST_F(PrintFormsTest, PreviewProducesTheReportOnceAndKeepsToItsPages)
{
    const Report report = sampleReport(150);
    // 150 rows must span at least three pages for the page cases below to mean anything.
    const int pages = platform::report::ReportPages(report).pageCount();
    ASSERT_GE(pages, 3);
    framework::TCF_PreviewXE preview;
    struct Case {
        const char* typed;
        int page;
    };
    QPixmap picture;
    bool producedOnShow = false;
    // Runs while Execute holds the preview open; Executed must already be true here, showing the
    // report was produced before or on showing.
    onModal = [&](QDialog&) {
        producedOnShow = preview.Executed;
        EXPECT_EQ(preview.AdrockComboBox1->currentText(), QString::fromUtf8("Largura da Página"));
        EXPECT_EQ(preview.ppViewer1->currentPage(), 1);
        // Each entry replaces the selected text and is committed by moving focus away: "2" goes to
        // page 2, "99" stops at the last page, "0" and "-3" stop at page 1, and the field shows
        // the page actually reached.
        for (const Case c : {Case{"2", 2}, Case{"99", pages}, Case{"0", 1}, Case{"-3", 1}}) {
            SCOPED_TRACE(c.typed);
            preview.NumEdit1->setFocus();
            preview.NumEdit1->selectAll();
            QTest::keyClicks(preview.NumEdit1, QString::fromUtf8(c.typed));
            preview.AdrockComboBox1->setFocus();  // leaving the field goes to the page
            EXPECT_EQ(preview.ppViewer1->currentPage(), c.page);
            EXPECT_EQ(int(preview.NumEdit1->Value()), c.page);
        }
        // After the "-3" case the status reads page 1 of the total.
        EXPECT_EQ(preview.L_Status->text(), QString::fromUtf8("Página 1 de %1").arg(pages));
        preview.NumEdit1->setFocus();
        QTest::keyClick(preview.NumEdit1, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(preview.ppViewer1->currentPage(), pages);
        // SpeedButton3 brings the viewer back to page 1 with the field following; SpeedButton5
        // then moves one page on, to 2.
        preview.SpeedButton3->click();
        EXPECT_EQ(preview.ppViewer1->currentPage(), 1);
        EXPECT_EQ(int(preview.NumEdit1->Value()), 1);
        preview.SpeedButton5->click();
        EXPECT_EQ(preview.ppViewer1->currentPage(), 2);
        preview.AdrockComboBox1->setCurrentIndex(1);
        // QComboBox::setCurrentIndex does not emit activated, which Qt sends only on user choice,
        // so it is emitted by hand.
        emit preview.AdrockComboBox1->activated(1);
        EXPECT_EQ(preview.ppViewer1->zoomMode(), platform::report::ZoomMode::WholePage);
        // A fixed size, so the saved screenshot has the same frame on every run.
        preview.resize(1000, 760);
        QApplication::processEvents();
        picture = preview.grab();
    };
    preview.Execute(report);
    EXPECT_TRUE(producedOnShow) << "the page field has the focus when the window opens";
    EXPECT_EQ(preview.windowTitle(), QString::fromUtf8("Visualização"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(picturePath(QStringLiteral("preview.png"))));
}

TEST_F(PrintFormsTest, PrintingGoesToThePrinterChosenInTheSetUp)
{
    TF_Print_FormXE form;
    const QString file = path(QStringLiteral("impresso.pdf"));
    // Printing to a PDF file makes the printed page count checkable.
    form.printer().setOutputFormat(QPrinter::PdfFormat);
    form.printer().setOutputFileName(file);
    // Accepting the print dialog prints every page; rejecting it below must write nothing.
    onModal = [](QDialog& d) { d.accept(); };
    form.Imprime(sampleReport(150));
    EXPECT_EQ(pdfPages(file), platform::report::ReportPages(sampleReport(150)).pageCount());

    QFile::remove(file);
    onModal = [](QDialog& d) { d.reject(); };
    form.Imprime(sampleReport(1));
    EXPECT_FALSE(QFile::exists(file));
}

TEST(NumEditTest, KeysTheFieldTakesAndRefuses)
{
    struct Case {
        int decimals;
        const char* start;
        // With the cursor before the first digit, "12,55" still takes a leading digit: "112,55".
        int cursor;  // -1: at the end
        const char* typed;
        const char* text;
        int refused;
    };
    // refused counts keyRefused signals, one per rejected key: in " x+" all three keys are
    // refused. "1234" with the cursor after the first digit refuses "," because "1,234" would have
    // three decimals against the allowed two.
    const Case cases[] = {
        {2, "", -1, "12", "12", 0},
        {2, "12", -1, ",5", "12,5", 0},
        {2, "12", -1, ".5", "12.5", 0},        // either separator
        {2, "12,5", -1, ",", "12,5", 1},       // only once
        {2, "12,5", -1, ".", "12,5", 1},
        {2, "12,55", -1, "1", "12,55", 1},     // no more decimals than allowed
        {2, "12,55", 0, "1", "112,55", 0},     // digits before the separator still go in
        {2, "1234", 1, ",", "1234", 1},        // a separator that would leave three decimals
        {0, "12", -1, ",", "12", 1},           // no decimals, no separator
        {0, "12", -1, "a", "12", 1},
        {2, "12", -1, "-", "-12", 0},          // the sign turns over from anywhere
        {2, "-12", 1, "-", "12", 0},
        {2, "12", -1, " x+", "12", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " + " + c.typed);
        framework::TNumEdit edit;
        edit.setDecimals(c.decimals);
        edit.setText(QString::fromUtf8(c.start));
        // Set after the text so the cursor lands where the case says; -1 takes the text length,
        // the end.
        edit.setCursorPosition(c.cursor < 0 ? edit.text().size() : c.cursor);
        int refused = 0;
        // The connection dies with edit at the end of each iteration, so counts never mix between
        // cases.
        QObject::connect(&edit, &framework::TNumEdit::keyRefused, [&] { ++refused; });
        QTest::keyClicks(&edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.text));
        EXPECT_EQ(refused, c.refused);
    }

    // Value reads either separator and the minus; unfocused with separators, thousands show.
    framework::TNumEdit edit;
    edit.setText(QStringLiteral("-1234.5"));
    EXPECT_DOUBLE_EQ(edit.Value(), -1234.5);
    edit.setText(QStringLiteral("1234,25"));
    EXPECT_DOUBLE_EQ(edit.Value(), 1234.25);
    edit.setShowSeparator(true);
    // The edit was never shown, so it is unfocused, and with separators on 1234567.5 reads
    // "1.234.567,50": dots group thousands, a comma marks the two decimals.
    edit.setValue(1234567.5);
    EXPECT_EQ(edit.text(), QStringLiteral("1.234.567,50"));
    EXPECT_DOUBLE_EQ(edit.Value(), 1234567.5);
}

}  // namespace
}  // namespace report_test
