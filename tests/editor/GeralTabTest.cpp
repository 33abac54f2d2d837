// The "Parâmetros Gerais" tab in the editor: its lower pages, the load-list date rule,
// the permission lists driven through their buttons, and the search behind every code
// field of every tab.

#include "EditorFixture.h"

#include "editor/commercial/geral/TabGeral.h"
#include "editor/common/CompanyList.h"
#include "editor/shell/EditorTab.h"
#include "platform/ui/CodeLookupField.h"
#include "parameters/ColumnCatalogue.h"
#include "parameters/SaveRules.h"
#include "platform/ui/DBGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace editor_test {
namespace {

QStringList lowerPages(TF_ParametrosVendaDetalhe& e)
{
    QStringList pages;
    for (int i = 0; i < e.tabGeral->PGC_Bottom->count(); ++i) pages << e.tabGeral->PGC_Bottom->tabText(i);
    return pages;
}

}  // namespace

TEST_F(EditorTest, GeneralTabShowsItsLowerPagesAndPictures)
{
    const QString folder = QStringLiteral(KORVA_EDITOR_SNAPSHOT_DIR);
    QStringList pages, files;
    int shownPage = -1;
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        pages = lowerPages(e);
        shownPage = e.tabGeral->PGC_Bottom->currentIndex();
        for (int i = 0; i < e.tabGeral->PGC_Bottom->count(); ++i) {
            e.tabGeral->PGC_Bottom->setCurrentIndex(i);
            const QString file = folder + QStringLiteral("/geral_%1.png").arg(i);
            EXPECT_TRUE(e.grab().save(file));
            files << file;
        }
    };
    ASSERT_TRUE(select(kCompany));
    list->btnAltera->click();

    EXPECT_EQ(pages, (QStringList{u("Transferência"), u("Pré-Cadastro de Cliente"), u("Permissões")}));
    EXPECT_EQ(shownPage, 0);
    for (const QString& f : files) EXPECT_GT(QFileInfo(f).size(), 0) << f.toStdString();
}

// The days are typed only while the limit is on: as the row is loaded, and at each click.
TEST_F(EditorTest, LoadListDaysFollowTheirSwitch)
{
    asSuiteOwner(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET LIMITA_DATA_ROMANEIO = 1, DIAS_DATA_ROMANEIO = 3 WHERE CODIGO_EMPRESA = 2"));
    list->btnLocaliza->click();
    QList<bool> enabled;
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        auto* box = qobject_cast<QCheckBox*>(e.controlOf(QStringLiteral("LIMITA_DATA_ROMANEIO")));
        QWidget* days = e.controlOf(QStringLiteral("DIAS_DATA_ROMANEIO"));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(days, nullptr);
        enabled << days->isEnabled();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        enabled << days->isEnabled();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        enabled << days->isEnabled();
        e.B_Sair->click();
    };
    answers = {platform::ui::mrNo};
    ASSERT_TRUE(select(kCompany));
    list->btnAltera->click();
    EXPECT_EQ(enabled, (QList<bool>{true, false, true}));
}

// A user added through the button is stored at once, stays when the editor closes without
// saving, and is not offered again.
TEST_F(EditorTest, PermissionListsTakeUsersAtOnce)
{
    const auto stored = [this] {
        QStringList users;
        for (QSqlQuery q = connection().exec(QStringLiteral("SELECT USUARIO FROM KORVA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM "
                                                              "WHERE CODIGO_EMPRESA = 2 ORDER BY USUARIO"));
             q.next();)
            users << q.value(0).toString();
        return users;
    };
    const QStringList before = stored();
    QString picked;
    QStringList offeredAgain;
    int searchCalls = 0;
    search = [&](framework::TF_PesquisaGlobalXE& d) {
        ++searchCalls;
        if (searchCalls == 1) {
            picked = d.cdsMain->fieldByName(QStringLiteral("Usuário")).asString();
            d.B_OK->click();
            return;
        }
        for (d.cdsMain->first(); !d.cdsMain->eof(); d.cdsMain->next()) offeredAgain << d.cdsMain->fieldByName(QStringLiteral("Usuário")).asString();
        d.B_Cancela->click();
    };
    int shownRows = -1;
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        e.tabGeral->PGC_Bottom->setCurrentIndex(2);
        auto* add = e.findChild<QToolButton*>(QStringLiteral("btnIncluiRemocaoPedido"));
        ASSERT_NE(add, nullptr);
        QTest::mouseClick(add, Qt::LeftButton);
        shownRows = e.tabGeral->remocaoPedido->query()->recordCount();
        QTest::mouseClick(add, Qt::LeftButton);
        e.B_Sair->click();
    };
    ASSERT_TRUE(select(kCompany));
    list->btnAltera->click();

    ASSERT_FALSE(picked.isEmpty());
    EXPECT_FALSE(before.contains(picked));
    QStringList expected = before;
    expected << picked;
    expected.sort();
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(shownRows, expected.size());
    EXPECT_FALSE(offeredAgain.contains(picked));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// Every code field of every tab has a search behind its button.
TEST_F(EditorTest, EverySearchButtonOpensASearch)
{
    int fields = 0;
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        for (editor::EditorTab* tab : e.tabs()) {
            e.PageControl1->setCurrentWidget(tab);
            for (platform::ui::CodeLookupField* f : tab->findChildren<platform::ui::CodeLookupField*>()) {
                // A field a rule keeps out of reach counts, but has no search to open.
                ++fields;
                if (!f->searchButton()->isEnabled()) continue;
                const int before = searchesShown;
                f->searchButton()->click();
                EXPECT_EQ(searchesShown, before + 1) << f->objectName().toStdString();
            }
        }
        e.B_Sair->click();
    };
    answers = {platform::ui::mrNo};
    ASSERT_TRUE(select(kCompany));
    list->btnAltera->click();
    EXPECT_GT(fields, 100);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

}  // namespace editor_test

namespace editor_test {

// Every place a save rule or the editor's own checks may send the user reaches a control
// that shows, can take the focus and sits on its column's tab.
TEST_F(EditorTest, EveryFocusTargetReachesAVisibleControlOnItsTab)
{
    QStringList targets;
    for (const parameters::FocusTarget& t : parameters::focusTargets()) targets << t.target;
    // The editor's own checks before the save.
    targets << QStringLiteral("MULTICTE_CATEGORIA") << QStringLiteral("MULTICTE_COMP_CATEGORIA") << QStringLiteral("LAYOUT_ETQ_CLIENTE_EXPEDICAO")
            << QStringLiteral("ID_CAMARA_SEPARACAO") << QStringLiteral("ID_ETIQUETA_PESAGEM_PALLET") << QStringLiteral("PERCENTUAL_LIMITE_TROCA");
    // The returns-block sector and reason are refused (and typed) only while the block is on,
    // the returns' settlement type only while titles are abated.
    asSuiteOwner(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET ATIVA_BLOQUEIO_DEVOLUCAO = 1, ABATIMENTO_TITULO_DEVOLUCAO = 1 "
                                "WHERE CODIGO_EMPRESA = 2"));
    list->btnLocaliza->click();
    QStringList failures;
    drive = [&](TF_ParametrosVendaDetalhe& e) {
        for (const QString& target : targets) {
            e.PageControl1->setCurrentIndex(0);
            const parameters::FocusTarget* t = nullptr;
            for (const parameters::FocusTarget& k : parameters::focusTargets())
                if (k.target == target) t = &k;
            e.focusControl(t ? t->tab : QString(), t ? t->subPage : QString(), target);
            QWidget* expected = parameters::findColumn(target) ? e.controlOf(target) : e.findChild<QWidget*>(target);
            editor::EditorTab* tab = parameters::findColumn(target) ? e.tabOf(target) : nullptr;
            QWidget* focused = QApplication::focusWidget();
            if (!expected) failures << target + QStringLiteral(": no control");
            else if (!expected->isVisible()) failures << target + QStringLiteral(": not visible");
            else if (focused != expected && !expected->isAncestorOf(focused)) failures << target + QStringLiteral(": not focused");
            else if (tab && e.PageControl1->currentWidget() != tab) failures << target + QStringLiteral(": on another tab");
        }
        e.B_Sair->click();
    };
    answers = {platform::ui::mrNo};
    ASSERT_TRUE(select(kCompany));
    list->btnAltera->click();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

}  // namespace editor_test
