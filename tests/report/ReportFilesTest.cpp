// The files a report becomes, read back with other programs than the one that
// wrote them: the spreadsheet's cells and types, the PDF's pages.

#include "ReportFixture.h"

#include "platform/report/ReportDevices.h"
#include "platform/report/ReportPages.h"

#include <QFile>
#include <QImage>

namespace report_test {
namespace {

class ReportFilesTest : public DialogTest {};

TEST_F(ReportFilesTest, SpreadsheetHoldsTypedCellsUnderTheTitlesOnASheetNamedRelatorio)
{
    const QString file = path(QStringLiteral("lista.xlsx"));
    Report r = sampleReport(2);
    r.rows[1][1] = Cell::ofText(QString());  // an empty text leaves its cell empty
    platform::report::writeXlsx(r, file, QString::fromUtf8("Relatório"));

    EXPECT_TRUE(zipMember(file, QStringLiteral("xl/workbook.xml")).contains(QString::fromUtf8("name=\"Relatório\"")));
    const auto cells = readSheet(file);
    struct Expected {
        const char* ref;
        const char* type;
        const char* value;
    };
    for (const Expected& e : {Expected{"A1", "s", "Empresa"}, Expected{"B1", "s", "Razão Social"},
                              Expected{"D1", "s", "Alteração"}, Expected{"A2", "", "1"},
                              Expected{"B2", "s", "Empresa Ação 1 Ltda"}, Expected{"C2", "", "10.5"},
                              Expected{"A3", "", "2"}, Expected{"C3", "", "21"}}) {
        SCOPED_TRACE(e.ref);
        ASSERT_EQ(cells.count(QString::fromUtf8(e.ref)), 1u);
        const SheetCell& c = cells.at(QString::fromUtf8(e.ref));
        EXPECT_EQ(c.type, QString::fromUtf8(e.type));
        EXPECT_EQ(c.value, QString::fromUtf8(e.value));
    }
    // 2024-01-02 08:30 as a spreadsheet date: days since 1899-12-30 plus the day's fraction, with a date format.
    const SheetCell& when = cells.at(QStringLiteral("D2"));
    EXPECT_TRUE(when.type.isEmpty());
    EXPECT_NEAR(when.value.toDouble(), 45293 + 8.5 / 24, 1e-6);
    EXPECT_FALSE(when.style.isEmpty());
    EXPECT_EQ(cells.count(QStringLiteral("B3")), 0u);
}

TEST_F(ReportFilesTest, AFailedSpreadsheetNamesItsCauseAndLeavesTheOldFile)
{
    // A folder that does not exist.
    const QString missing = path(QStringLiteral("nao_existe/lista.xlsx"));
    try {
        platform::report::writeXlsx(sampleReport(1), missing, QStringLiteral("Plan"));
        FAIL() << "written into a missing folder";
    } catch (const platform::report::ReportError& e) {
        EXPECT_TRUE(e.message().startsWith(QString::fromUtf8("Não foi possível criar o arquivo"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("nao_existe")));
    }

    // A sheet name the format refuses: nothing replaces the file that stood there.
    const QString file = path(QStringLiteral("velho.xlsx"));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    EXPECT_THROW(platform::report::writeXlsx(sampleReport(1), file, QStringLiteral("a/b[c]")), platform::report::ReportError);
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no scratch file left behind";
}

TEST_F(ReportFilesTest, PdfHasThePagesTheLayoutCounts)
{
    const platform::report::ReportPages layout(sampleReport(1));
    const int perPage = layout.rowsPerPage();
    ASSERT_GT(perPage, 10);
    struct Case {
        int rows;
        int pages;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{perPage, 1}, Case{perPage + 1, 2}, Case{2 * perPage + 5, 3}}) {
        SCOPED_TRACE(c.rows);
        const Report r = sampleReport(c.rows);
        EXPECT_EQ(platform::report::ReportPages(r).pageCount(), c.pages);
        const QString file = path(QStringLiteral("lista_%1.pdf").arg(c.rows));
        platform::report::writePdf(r, file);
        EXPECT_EQ(pdfPages(file), c.pages);
    }
    // The last page of the three, as poppler draws it: written under the screenshots for a look.
    const QString base = picturePath(QStringLiteral("report_pdf_page3"));
    ASSERT_TRUE(pdfPageToPng(path(QStringLiteral("lista_%1.pdf").arg(2 * perPage + 5)), 3, base));
    const QImage page(base + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_LT(page.width(), page.height()) << "an A4 sheet upright";
}

}  // namespace
}  // namespace report_test
