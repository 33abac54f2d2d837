// The history window opened from the list with real clicks: it lists the company's
// changes newest first, narrows them by tab and column with the keyboard, and
// "Restaurar" opens the editor with the old carrier in its control and its name beside
// it; the editor's save writes it and the history then shows the restore on top. A
// restore that would change nothing says so.

#include "parameters/ColumnCatalogue.h"
#include "parameters/history/ChangeHistory.h"
#include "parameters/ui/U_HistoricoParametros.h"
#include "platform/ui/CodeLookupField.h"
#include "tests/history/HistoryFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace history_test {

namespace {

void snapshotOf(QWidget& w, const QString& name)
{
    const QString file = QStringLiteral(KORVA_HISTORY_SNAPSHOT_DIR) + QLatin1Char('/') + name + QStringLiteral(".png");
    EXPECT_TRUE(w.grab().save(file)) << file.toStdString();
}

void clickRow(QTableWidget* grid, int row)
{
    grid->scrollToItem(grid->item(row, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 0)).center());
}

// Chooses an entry of a combo from the keyboard: the first, then down to it.
void choose(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(combo->currentIndex(), index);
}

}  // namespace

TEST_F(HistoryTest, WindowFiltersAndRestoresThroughTheEditor)
{
    editSession();
    ASSERT_TRUE(list->MainTable->locate({QStringLiteral("CODIGO_EMPRESA")}, {kCompany}));
    QTest::mouseClick(list->btnHistorico, Qt::LeftButton);
    parameters_ui::TF_HistoricoParametros* window = list->F_HistoricoParametros;
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->company(), kCompany);
    const int all = window->gridHistorico->rowCount();
    ASSERT_EQ(all, parameters::history::changesOf(connection(), kCompany).size());
    EXPECT_EQ(window->gridHistorico->item(0, 4)->text(), QStringLiteral("03:00"));
    EXPECT_EQ(window->gridHistorico->item(0, 5)->text(), QStringLiteral("05:30"));
    EXPECT_FALSE(window->btnRestaura->isEnabled());
    snapshotOf(*window, QStringLiteral("history_window"));
    snapshotOf(*list, QStringLiteral("history_list"));

    const parameters::Column& carrier = *parameters::findColumn(kCarrier);
    choose(window->cbAba, carrier.tab);
    EXPECT_LT(window->gridHistorico->rowCount(), all);
    for (const parameters::history::Change& ch : window->shown()) EXPECT_EQ(ch.tab, carrier.tab);
    choose(window->cbCampo, carrier.caption + QStringLiteral(" (") + kCarrier + QLatin1Char(')'));
    ASSERT_EQ(window->gridHistorico->rowCount(), 1);
    EXPECT_EQ(window->gridHistorico->item(0, 3)->text(), carrier.caption);
    const platform::report::Report report = window->reportOfChanges();
    EXPECT_EQ(report.columns.size(), 6);
    ASSERT_EQ(report.rows.size(), 1);
    EXPECT_TRUE(report.headerLeft.contains(carrier.tab));
    snapshotOf(*window, QStringLiteral("history_window_filtered"));

    // Restaurar: the old carrier typed into its edit, its name beside it, saved by the editor.
    const QString oldName = connection()
                                .scalar(QStringLiteral("SELECT RAZAO_SOCIAL FROM KORVA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :s"),
                                        {{QStringLiteral("s"), carrierBefore}})
                                .toString();
    QString shownCode, shownName;
    bool focused = false;
    drive = [&](editor::TF_ParametrosVendaDetalhe& e) {
        QWidget* code = e.controlOf(kCarrier);
        ASSERT_TRUE(code);
        shownCode = qobject_cast<QLineEdit*>(code)->text();
        for (QWidget* w = code; w; w = w->parentWidget())
            if (auto* field = qobject_cast<platform::ui::CodeLookupField*>(w)) {
                shownName = field->descriptionEdit()->text();
                break;
            }
        focused = e.focusWidget() == code;
        snapshotOf(e, QStringLiteral("history_restore_editor"));
        QTest::mouseClick(e.B_Grava, Qt::LeftButton);
    };
    clickRow(window->gridHistorico, 0);
    ASSERT_TRUE(window->btnRestaura->isEnabled());
    QTest::mouseClick(window->btnRestaura, Qt::LeftButton);
    drive = {};
    ASSERT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(shownCode, carrierBefore.toString());
    EXPECT_EQ(shownName, oldName);
    EXPECT_TRUE(focused);
    EXPECT_EQ(stored(kCarrier, kCompany).toInt(), carrierBefore.toInt());

    // The restore is the newest change, and the window shows it without being asked.
    ASSERT_EQ(window->gridHistorico->rowCount(), 2);
    const parameters::history::Change& restore = window->shown().first();
    EXPECT_EQ(restore.newValue.toDouble(), carrierBefore.toDouble());
    EXPECT_EQ(restore.oldValue.toDouble(), carrierAfter.toDouble());
    EXPECT_EQ(window->gridHistorico->item(0, 5)->text(), carrierBefore.toString() + QStringLiteral(" - ") + oldName);

    // The first change's old value is the carrier now: nothing to restore, and no editor.
    const int editors = editorsShown;
    clickRow(window->gridHistorico, 1);
    QTest::mouseClick(window->btnRestaura, Qt::LeftButton);
    EXPECT_EQ(editorsShown, editors);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], u("O campo \"Transportadora\" já está com o valor anterior (%1 - %2).").arg(carrierBefore.toString(), oldName));
}

}  // namespace history_test
