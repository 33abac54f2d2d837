// The copy dialog driven by clicks: the targets ticked and unticked, the preview, the
// confirmation and the result per company; a secret is never shown in clear.

#include "tests/copy/CopyFixture.h"

#include "parameters/ColumnCatalogue.h"
#include "parameters/compare/ParameterCopy.h"
#include "parameters/ui/U_CopiaParametros.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QScopeGuard>
#include <QTreeWidget>

#include <cmath>
#include <functional>

namespace copy_test {

namespace {

// Grabs the widget as a PNG named after the step, in the snapshot directory. A failed save fails
// the test and reports the path.
void savePicture(QWidget& w, const QString& name)
{
    const QString file = QStringLiteral(KORVA_COPY_SNAPSHOT_DIR) + QLatin1Char('/') + name + QStringLiteral(".png");
    EXPECT_TRUE(w.grab().save(file)) << file.toStdString();
}

// Matches on the company code stored under Qt::UserRole and returns null when the company is not
// listed, which is how the test checks that the source company is absent.
QListWidgetItem* itemOf(QListWidget* list, qint64 company)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toLongLong() == company) return list->item(i);
    return nullptr;
}

// A click on the item, then the space bar, as the user ticks a box from the keyboard.
void toggle(QListWidget* list, qint64 company)
{
    // The ASSERT inside this void helper returns only from the helper, so a missing item is also
    // caught by the caller's next assertion.
    QListWidgetItem* item = itemOf(list, company);
    ASSERT_TRUE(item);
    list->scrollToItem(item);
    // Scrolling first keeps the item's rect inside the viewport. The click makes the item current,
    // and the space bar then flips its tick. The test relies on each call flipping the tick
    // exactly once.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QTest::keyClick(list, Qt::Key_Space);
}

QTreeWidgetItem* companyRow(QTreeWidget* tree, qint64 company)
{
    // The " - " suffix keeps company 1 from matching a row that starts "10 - ".
    const QString prefix = QString::number(company) + QStringLiteral(" - ");
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0).startsWith(prefix)) return tree->topLevelItem(i);
    return nullptr;
}

// Every text the tree shows, headers and tips aside.
QStringList textsOf(QTreeWidget* tree)
{
    QStringList out;
    // The walker is a std::function because it calls itself for each child, so the text and tool
    // tip of every column are collected at every depth.
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        for (int c = 0; c < item->columnCount(); ++c) out << item->text(c) << item->toolTip(c);
        for (int i = 0; i < item->childCount(); ++i) walk(item->child(i));
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i) walk(tree->topLevelItem(i));
    return out;
}

}  // namespace

TEST_F(CopyTest, DialogPreviewsAndAppliesPerTickedCompany)
{
    // Company 4 gets a value the save refuses, so one target ends as "recusada".
    plantRefusal();
    const QString secret = parameters::secretColumnNames().value(0);
    ASSERT_FALSE(secret.isEmpty());
    const QString clear = QStringLiteral("segredo-de-teste-7731");
    // network is the opposite of company 2's current flag, so copying to company 2 is a real
    // change. For example, if company 2 holds 1, network is 0.
    const int network = valueOf(2, u("BLOQUEIO_REDE")).toInt() == 1 ? 0 : 1;
    setValue(1, u("BLOQUEIO_REDE"), network);
    setValue(1, secret, clear);
    // Company 3 ends up equal to the source in the flag and the secret, so it has nothing to
    // change. Company 4 gets the opposite flag.
    for (qint64 company : {3, 4}) setValue(company, u("BLOQUEIO_REDE"), company == 3 ? network : 1 - network);
    setValue(3, secret, clear);

    // The dialog is opened with source company 1, three columns and company 2 proposed as the
    // target.
    parameters_ui::TF_CopiaParametros dialog(nullptr, connection(), 1, {u("BLOQUEIO_REDE"), secret, u("NUMERO_JOB_INADIMPLENCIA")}, {2});
    dialog.show();
    QApplication::processEvents();

    // Every company the user may see but the source, the proposed one ticked.
    const QVector<parameters::compare::CompanyName> visible = parameters::compare::copyTargets(connection(), 1);
    // The dialog lists what copyTargets returns for source 1, and the source itself is not among
    // the entries.
    ASSERT_EQ(dialog.lstEmpresas->count(), visible.size());
    EXPECT_EQ(itemOf(dialog.lstEmpresas, 1), nullptr);
    EXPECT_EQ(dialog.checkedTargets(), (QList<qint64>{2}));
    EXPECT_TRUE(dialog.lblOrigem->text().contains(u("1 - ")));
    // The job number is listed as left out, with its reason.
    ASSERT_EQ(dialog.treColunas->topLevelItemCount(), 3);
    // The job number is left out, so only two parameters are copied. That is why the confirmation
    // below reads "2 parâmetro(s)".
    EXPECT_TRUE(dialog.treColunas->topLevelItem(2)->text(1).startsWith(u("não copiado: ")));

    QTest::mouseClick(dialog.btnMarcarTodas, Qt::LeftButton);
    EXPECT_EQ(dialog.checkedTargets().size(), visible.size());
    QTest::mouseClick(dialog.btnDesmarcarTodas, Qt::LeftButton);
    EXPECT_TRUE(dialog.checkedTargets().isEmpty());
    for (qint64 company : {2, 3, 4}) toggle(dialog.lstEmpresas, company);
    ASSERT_EQ(dialog.checkedTargets(), (QList<qint64>{2, 3, 4}));

    QStringList boxes;
    // While the test runs, message boxes are replaced by this handler. It records each text and
    // answers Yes to Yes/No questions and Ok to anything else. The scope guard puts the previous
    // handler back even if an ASSERT ends the test early.
    const platform::ui::MessageBoxHandler previous = platform::ui::setMessageBoxHandler([&boxes](const platform::ui::MessageBoxRequest& r) {
        boxes << r.text;
        return r.buttons == platform::ui::MessageButtons::YesNo ? int(platform::ui::mrYes) : int(platform::ui::mrOk);
    });
    const auto restore = qScopeGuard([&] { platform::ui::setMessageBoxHandler(previous); });

    QTest::mouseClick(dialog.btnVisualizar, Qt::LeftButton);
    // Preview must raise no message box at all.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u("; ")).toStdString();
    QTreeWidgetItem* two = companyRow(dialog.treResultado, 2);
    QTreeWidgetItem* three = companyRow(dialog.treResultado, 3);
    ASSERT_TRUE(two && three && companyRow(dialog.treResultado, 4));
    // Company 2 has two child rows: the flag and the secret differ, while the job number is never
    // compared.
    ASSERT_EQ(two->childCount(), 2);  // the flag and the secret
    // Column 2 shows the flag's new value as "Sim" for 1 and "Não" for 0.
    EXPECT_EQ(two->child(0)->text(2), network ? u("Sim") : u("Não"));
    EXPECT_EQ(three->text(1), u("nada a alterar"));
    EXPECT_EQ(three->childCount(), 0);
    // Neither the preview's texts nor its tool tips may show the secret in clear.
    for (const QString& text : textsOf(dialog.treResultado)) EXPECT_FALSE(text.contains(clear)) << text.toStdString();
    savePicture(dialog, QStringLiteral("copy_preview"));

    QTest::mouseClick(dialog.btnAplicar, Qt::LeftButton);
    // Applying asks a single confirmation, which covers all three ticked companies.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], u("Copiar 2 parâmetro(s) para 3 empresa(s)?"));
    ASSERT_EQ(dialog.report().results.size(), 3);
    EXPECT_EQ(companyRow(dialog.treResultado, 2)->text(1), u("gravada"));
    EXPECT_EQ(companyRow(dialog.treResultado, 3)->text(1), u("nada a alterar"));
    EXPECT_EQ(companyRow(dialog.treResultado, kRefused)->text(1), u("recusada"));
    EXPECT_TRUE(companyRow(dialog.treResultado, kRefused)->text(2).contains(u("Produtor Rural")));
    // The progress bar ends at 3, one step per target. After the run, Cancel is disabled and Apply
    // is enabled again.
    EXPECT_EQ(dialog.pbProgresso->value(), 3);
    EXPECT_FALSE(dialog.btnCancelar->isEnabled());
    EXPECT_TRUE(dialog.btnAplicar->isEnabled());
    for (const QString& text : textsOf(dialog.treResultado)) EXPECT_FALSE(text.contains(clear)) << text.toStdString();
    savePicture(dialog, QStringLiteral("copy_result"));
    // What "Exportar" hands to the report windows: the result as shown.
    EXPECT_TRUE(dialog.btnExportar->isEnabled());
    const platform::report::Report exported = dialog.reportOfResult();
    ASSERT_EQ(exported.columns.size(), 3);
    QStringList outcomes;
    for (const QVector<platform::report::Cell>& row : exported.rows)
        if (!row[0].text.startsWith(QLatin1Char(' '))) outcomes << row[1].text;
    EXPECT_EQ(outcomes, (QStringList{u("gravada"), u("nada a alterar"), u("recusada")}));

    // Company 2 now has the flag and the secret stored in clear, while refused company 4 keeps its
    // opposite flag.
    EXPECT_EQ(valueOf(2, u("BLOQUEIO_REDE")).toInt(), network);
    EXPECT_EQ(valueOf(2, secret).toString(), clear);
    EXPECT_EQ(valueOf(kRefused, u("BLOQUEIO_REDE")).toInt(), 1 - network);
}

}  // namespace copy_test

namespace copy_test {

// The window asks each company's question itself, naming the company; No there leaves that
// company as it was and the copy goes on with the next.
TEST_F(CopyTest, DialogAsksEachCompanysQuestionNamingIt)
{
    // 4.25 / 24 is 04:15 as a fraction of a day, set as the source value on company 2.
    setValue(2, u("HR_EXECUCAO_JOB_PONTUALIDADE"), 4.25 / 24);
    // Company 1's value is kept so that the test can later show that company 5's save changed it.
    const QVariant before = valueOf(1, u("HR_EXECUCAO_JOB_PONTUALIDADE"));
    parameters_ui::TF_CopiaParametros dialog(nullptr, connection(), 2, {u("HR_EXECUCAO_JOB_PONTUALIDADE")}, {5, 1});
    dialog.show();
    QApplication::processEvents();
    // The proposed targets {5, 1} come back in ascending order.
    ASSERT_EQ(dialog.checkedTargets(), (QList<qint64>{1, 5}));

    QStringList questions;
    // The overall "Copiar " confirmation gets Yes and is not recorded. Every other question is
    // recorded, answered No for company 1 and Yes for the rest.
    const platform::ui::MessageBoxHandler previous = platform::ui::setMessageBoxHandler([&](const platform::ui::MessageBoxRequest& r) {
        if (r.text.startsWith(u("Copiar "))) return int(platform::ui::mrYes);
        questions << r.text;
        return r.text.startsWith(u("Empresa 1 - ")) ? int(platform::ui::mrNo) : int(platform::ui::mrYes);
    });
    const auto restore = qScopeGuard([&] { platform::ui::setMessageBoxHandler(previous); });
    QTest::mouseClick(dialog.btnAplicar, Qt::LeftButton);

    // There is one question per company, asked in the order 1 then 5.
    ASSERT_EQ(questions.size(), 2) << questions.join(u("; ")).toStdString();
    EXPECT_TRUE(questions[0].startsWith(u("Empresa 1 - ")));
    EXPECT_TRUE(questions[1].startsWith(u("Empresa 5 - ")));
    EXPECT_TRUE(questions[1].contains(u("Atenção! Já existe um outro JOB cadastrado no horário: ")));
    // Answering No leaves company 1 "interrompida", and the copy still goes on to company 5.
    EXPECT_EQ(companyRow(dialog.treResultado, 1)->text(1), u("interrompida"));
    EXPECT_EQ(companyRow(dialog.treResultado, 5)->text(1), u("gravada"));
    // The value is compared in minutes: 4.25 / 24 * 1440 = 255 = 4.25 * 60. Rounding absorbs
    // floating-point error.
    EXPECT_DOUBLE_EQ(std::round(valueOf(5, u("HR_EXECUCAO_JOB_PONTUALIDADE")).toDouble() * 1440), std::round(4.25 * 60));
    // Company 5's save then gave the moved job's hour to company 1, as a save does.
    EXPECT_NE(valueOf(1, u("HR_EXECUCAO_JOB_PONTUALIDADE")), before);
}

}  // namespace copy_test
