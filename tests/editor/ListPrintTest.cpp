// The list window's grid printer: from the pop-up's "&Imprime" the user previews, prints
// and exports the parameter list as the grid shows it.

#include "EditorFixture.h"

#include "framework/C_Print_FormXE.h"
#include "framework/PrintGrid.h"
#include "framework/U_PreviewXE.h"
#include "framework/U_RelatorioExportarXE.h"
#include "platform/report/ReportDevices.h"
#include "platform/report/ReportViewer.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

namespace editor_test {
namespace {

// Pipes the shared-strings part of the exported workbook out of the zip archive with the unzip
// tool. If the tool cannot start or runs past ten seconds, the result is only what was read by
// then, so the content checks below fail instead of crashing.
QString sheetXml(const QString& file)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QStringLiteral("xl/sharedStrings.xml")});
    unzip.waitForFinished(10000);
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

TEST_F(EditorTest, ListPrintsPreviewsAndExportsThroughItsGridPrinter)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("parametros.xlsx"));
    // The row count is taken before printing so that the report can be compared with it. An empty
    // table would make that comparison prove nothing, which is why the guard follows.
    const int rows = mainTable().recordCount();
    ASSERT_GT(rows, 0);

    QStringList windows;
    int previewPages = 0;
    QString requestTitle;
    bool exportShown = false;
    QPixmap requestPicture, previewPicture;
    // One handler serves all three dialogs and tells them apart by type. The request's buttons
    // open the preview and then the export, so the window list records request, preview and export
    // in that order.
    otherWindow = [&](QDialog& w) {
        windows << w.objectName();
        if (auto* preview = qobject_cast<framework::TCF_PreviewXE*>(&w)) {
            previewPages = preview->ppViewer1->pageCount();
            // The preview is given a fixed size and the event queue is drained, so its grab shows
            // laid-out pages.
            preview->resize(900, 640);
            QApplication::processEvents();
            previewPicture = preview->grab();
            preview->B_Sair->click();
            return;
        }
        if (auto* exporting = qobject_cast<framework::TF_RelatorioExportarXE*>(&w)) {
            // Points the export at the temporary folder, so the workbook read back below is the
            // one this run wrote.
            exporting->caminho->setText(file);
            exporting->b_imprime->click();
            return;
        }
        if (auto* request = qobject_cast<framework::TF_Print_FormXE*>(&w)) {
            requestTitle = request->windowTitle();
            // Read before any click, so it shows whether the request offers export at all.
            exportShown = !request->B_Exportar->isHidden();
            requestPicture = request->grab();
            request->B_Visualiza->click();
            request->B_Exportar->click();
            request->B_Sair->click();
        }
    };
    // The only queued answer goes to the question asked after the export finishes.
    answers = {platform::ui::mrNo};  // not opened in the spreadsheet program
    list->Imprime1->trigger();

    EXPECT_EQ(windows, (QStringList{QStringLiteral("F_Print_FormXE"), QStringLiteral("CF_PreviewXE"),
                                    QStringLiteral("F_RelatorioExportarXE")}));
    EXPECT_EQ(requestTitle, u("Parâmetros Módulo de Vendas"));
    EXPECT_TRUE(exportShown);
    EXPECT_GE(previewPages, 1);
    EXPECT_EQ(messages, QStringList{u("Exportação concluída! \r\nDeseja visualizar a planilha?")});

    // The grid's two columns under its captions, one line per listed company.
    const platform::report::Report report = list->PrintGrid->report();
    ASSERT_EQ(report.columns.size(), 2);
    EXPECT_EQ(report.columns[0].title, QStringLiteral("Empresa"));
    EXPECT_EQ(report.columns[1].title, u("Razão Social"));
    EXPECT_EQ(report.rows.size(), rows);
    const QString strings = sheetXml(file);
    EXPECT_TRUE(strings.contains(u("Razão Social")));
    // The stored text is XML, so the company name is compared HTML-escaped. Only the current
    // record's name is checked.
    EXPECT_TRUE(strings.contains(mainTable().fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString().toHtmlEscaped()));

    const QString folderOut = QStringLiteral(KORVA_EDITOR_SNAPSHOT_DIR);
    EXPECT_TRUE(requestPicture.save(folderOut + QStringLiteral("/list_print_request.png")));
    EXPECT_TRUE(previewPicture.save(folderOut + QStringLiteral("/list_preview.png")));
}

}  // namespace
}  // namespace editor_test
