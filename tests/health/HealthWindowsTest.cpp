// The two health windows opened from the list with real clicks: the check lists the
// planted findings and a double click on a refusal opens the editor on its company with
// the refused field focused; the job window lists the planted job faults and "Reparar"
// repairs the selected one, answering the save's question.

#include "editor/shell/U_ParametrosVendaDetalhe.h"
#include "framework/FilterPanel.h"
#include "parameters/ui/U_ParametrosVenda.h"
#include "parameters/ui/U_SaudeParametros.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "tests/health/HealthFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

namespace health_test {

namespace {

void snapshotOf(QWidget& w, const QString& name)
{
    const QString file = QStringLiteral(KORVA_HEALTH_SNAPSHOT_DIR) + QLatin1Char('/') + name + QStringLiteral(".png");
    EXPECT_TRUE(w.grab().save(file)) << file.toStdString();
}

// Scrolls the row into view first so its rectangle lies inside the viewport. A single click then
// selects the row and focuses the grid before the double click lands on it, as a user's would.
void doubleClickRow(QTableWidget* grid, int row)
{
    grid->scrollToItem(grid->item(row, 0));
    const QPoint at = grid->visualItemRect(grid->item(row, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

// Runs on the planted faults with the list window built over the fixture's connection. Each window
// is reached through the list's buttons, so the list's pointers to its child windows must be set
// by those clicks.
TEST_F(HealthTest, WindowsFromTheListFindOpenAndRepair)
{
    plantFaults();
    editor::registerEditor();
    parameters_ui::TF_ParametrosVenda list(nullptr, &connection());
    list.show();
    // Lets the shown list lay itself out before any click is aimed at a widget's position.
    QApplication::processEvents();

    QTest::mouseClick(list.btnVerifica, Qt::LeftButton);
    parameters_ui::TF_VerificacaoParametros* check = list.F_VerificacaoParametros;
    ASSERT_TRUE(check);
    ASSERT_TRUE(check->isVisible());
    // The window's own button runs the check. The report is read after it, and the grid must hold
    // exactly one row per finding.
    QTest::mouseClick(check->btnVerifica, Qt::LeftButton);
    const parameters::health::CheckReport& report = check->report();
    EXPECT_EQ(report.refusedCompanies, 2);
    ASSERT_EQ(check->gridAchados->rowCount(), report.findings.size());
    // With the check finished, cancelling is off and exporting is on.
    EXPECT_FALSE(check->btnCancela->isEnabled());
    EXPECT_TRUE(check->btnExporta->isEnabled());
    snapshotOf(*check, QStringLiteral("health_check"));
    // What "Exportar" hands to the report windows: the grid as it is shown.
    const platform::report::Report exported = check->reportOfFindings();
    EXPECT_EQ(exported.columns.size(), 6);
    ASSERT_EQ(exported.rows.size(), report.findings.size());
    EXPECT_EQ(exported.rows[0][0].value.toLongLong(), report.findings[0].company);

    // The loop does not stop, so the last refusal of that company wins. The grid is still unsorted
    // here, so a finding's index is also its grid row.
    int refusal = -1;
    for (int i = 0; i < report.findings.size(); ++i)
        if (report.findings[i].company == kReturnsBlock && report.findings[i].kind == parameters::health::FindingKind::Refusal) refusal = i;
    ASSERT_GE(refusal, 0);
    EXPECT_EQ(check->gridAchados->item(refusal, 4)->text(), u("Recepção de Produtos"));

    qint64 editedCompany = 0;
    bool focusedOnSector = false;
    // The handler stands in for showing the editor modally and runs inside the double click below,
    // so its results land in these locals. The previous handler is put back right after the click,
    // so later modal windows behave as before.
    const platform::ui::ModalHandler previous = platform::ui::setModalHandler([&](QDialog& window) {
        auto* editor = qobject_cast<editor::TF_ParametrosVendaDetalhe*>(&window);
        ASSERT_TRUE(editor);
        window.show();
        // Several passes of the event loop let the editor finish placing focus before it is
        // checked.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        // The double click moves the list's current row to the finding's company, so the list's
        // table tells which company the editor opened.
        editedCompany = list.MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asLargeInt();
        const QWidget* sector = editor->controlOf(QStringLiteral("ID_SETOR_INDUSTRIA"));
        // Focus may sit on a child inside the field's control, so every ancestor of the focused
        // widget is compared with the control.
        for (const QWidget* w = window.focusWidget(); w && sector; w = w->parentWidget()) focusedOnSector = focusedOnSector || w == sector;
        snapshotOf(window, QStringLiteral("health_editor_focus"));
    });
    doubleClickRow(check->gridAchados, refusal);
    platform::ui::setModalHandler(previous);
    EXPECT_EQ(editedCompany, kReturnsBlock);
    EXPECT_TRUE(focusedOnSector);

    QTest::mouseClick(list.btnJobs, Qt::LeftButton);
    parameters_ui::TF_ConsistenciaJobs* jobs = list.F_ConsistenciaJobs;
    ASSERT_TRUE(jobs);
    ASSERT_TRUE(jobs->isVisible());
    QStringList listed;
    for (const parameters::health::JobFinding& f : jobs->findings()) listed << QString::number(f.company) + QStringLiteral(": ") + f.text;
    // The company apart's job runs at the others' hour, not its own, and it disagrees with them.
    ASSERT_EQ(jobs->gridAchados->rowCount(), 4) << listed.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(jobs->btnRepara->isEnabled());
    snapshotOf(*jobs, QStringLiteral("health_jobs"));
    EXPECT_EQ(jobs->reportOfFindings().rows.size(), 4);

    int apart = -1;
    for (int i = 0; i < jobs->findings().size(); ++i)
        if (jobs->findings()[i].company == kCancellationApart) apart = i;
    ASSERT_GE(apart, 0);
    // A single click selects the finding, and only a selected finding enables "Reparar".
    QTest::mouseClick(jobs->gridAchados->viewport(), Qt::LeftButton, {},
                      jobs->gridAchados->visualItemRect(jobs->gridAchados->item(apart, 0)).center());
    ASSERT_TRUE(jobs->btnRepara->isEnabled());
    QStringList asked;
    // Records each box's text and answers Yes to Yes/No questions and OK to anything else. The old
    // handler is restored right after the click.
    const platform::ui::MessageBoxHandler boxes = platform::ui::setMessageBoxHandler([&asked](const platform::ui::MessageBoxRequest& r) {
        asked << r.text;
        return r.buttons == platform::ui::MessageButtons::YesNo ? int(platform::ui::mrYes) : int(platform::ui::mrOk);
    });
    QTest::mouseClick(jobs->btnRepara, Qt::LeftButton);
    platform::ui::setMessageBoxHandler(boxes);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith(u("Atenção! Já existe um outro JOB cadastrado no horário: ")));
    // The company apart's hour went to every company of the shared job: the two other faults remain.
    EXPECT_EQ(jobs->gridAchados->rowCount(), 2);
    for (const parameters::health::JobFinding& f : jobs->findings()) EXPECT_NE(f.family, parameters::JobFamily::OrderCancellation);
    snapshotOf(*jobs, QStringLiteral("health_jobs_repaired"));
}

// The check window's findings sort by the column whose title is clicked (numbers as
// numbers), and show only those of the kind chosen and holding the text typed, accents
// aside; what is shown is what is exported and what a double click opens.
TEST_F(HealthTest, CheckWindowSortsByTheClickedTitleAndFilters)
{
    plantFaults();
    parameters_ui::TF_VerificacaoParametros check(nullptr, &connection());
    // A fixed size keeps the header sections, and so the clicked positions and the snapshot, the
    // same on every run.
    check.resize(1100, 560);
    check.show();
    QTest::mouseClick(check.btnVerifica, Qt::LeftButton);
    QTableWidget* grid = check.gridAchados;
    ASSERT_GT(grid->rowCount(), 2);
    // Reads the company column of the rows left visible, in display order. Rows the filter hides
    // are skipped, not removed.
    const auto shownCompanies = [grid] {
        QList<qint64> out;
        for (int row = 0; row < grid->rowCount(); ++row)
            if (!grid->isRowHidden(row)) out << grid->item(row, 0)->text().toLongLong();
        return out;
    };
    // Clicks the middle of the column's title. The section's viewport position already accounts
    // for any horizontal scrolling.
    const auto clickTitle = [grid](int column) {
        QHeaderView* header = grid->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
    };

    // The first click on a title sorts ascending and the second reverses it.
    clickTitle(0);
    QList<qint64> shown = shownCompanies();
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << shown.size();
    EXPECT_LT(shown.first(), shown.last());
    clickTitle(0);
    shown = shownCompanies();
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend()));

    check.cbxTipo->setFocus();
    // Typing into the focused combo picks its matching entry from the keyboard.
    QTest::keyClicks(check.cbxTipo, QStringLiteral("Recusa"));
    EXPECT_EQ(shownCompanies(), (QList<qint64>{kReturnsBlock, kRuralSeries}));
    QTest::keyClicks(check.edtTexto, QStringLiteral("recepcao"));
    ASSERT_EQ(shownCompanies(), QList<qint64>{kReturnsBlock});
    // The summary counts the shown rows against every row, hidden ones included.
    EXPECT_TRUE(check.lblResumo->text().contains(u("Mostrando 1 de %1").arg(grid->rowCount()))) << check.lblResumo->text().toStdString();
    const platform::report::Report exported = check.reportOfFindings();
    ASSERT_EQ(exported.rows.size(), 1);
    EXPECT_EQ(exported.rows[0][0].value.toLongLong(), kReturnsBlock);
    snapshotOf(check, QStringLiteral("health_check_filtered"));

    qint64 opened = 0;
    QString target;
    // Replacing this callback makes the double click report what it would open instead of showing
    // the editor.
    check.onOpenFinding = [&](qint64 company, const parameters::health::FocusRequest& focus) {
        opened = company;
        target = focus.target;
    };
    // Sorting and filtering leave hidden rows anywhere, so the first visible row is found by
    // scanning.
    int visible = 0;
    while (grid->isRowHidden(visible)) ++visible;
    doubleClickRow(grid, visible);
    EXPECT_EQ(opened, kReturnsBlock);
    EXPECT_EQ(target, QStringLiteral("ID_SETOR_INDUSTRIA"));

    // The panel's clear button resets both filters, bringing back every row and the first kind.
    QTest::mouseClick(check.pnlFiltro->clearButton(), Qt::LeftButton);
    EXPECT_EQ(shownCompanies().size(), grid->rowCount());
    EXPECT_EQ(check.cbxTipo->currentIndex(), 0);
    EXPECT_TRUE(check.edtTexto->text().isEmpty());
}

}  // namespace health_test
