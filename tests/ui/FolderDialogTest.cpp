// The folder window, driven through the modal seam as a user would: a folder chosen,
// typed, created inside the chosen one, or the window cancelled.

#include "platform/ui/Dialogs.h"
#include "platform/ui/FolderDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

namespace ui_test {
namespace {

using platform::ui::FolderDialog;

// The fixture gives each test a temporary root holding NFe/Empresa001. Message boxes and modal
// windows go through handlers instead of real event loops, and a test scripts the user by setting
// user and naming.
class FolderDialogTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    QStringList messages;
    // Text of the folder edit when the window opened, taken before user runs, so the start can be
    // checked even after the user types.
    QString startShown;
    std::function<void(FolderDialog&)> user;     // what the user does in the folder window
    std::function<void(QInputDialog&)> naming;   // and in the new folder's name box

    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("NFe/Empresa001")));
        // Each box is answered with OK at once, and its text is kept for assertions.
        platform::ui::setMessageBoxHandler([this](const platform::ui::MessageBoxRequest& r) {
            messages << r.text;
            return int(platform::ui::mrOk);
        });
        // Called instead of running a window modally. The folder window and the new-folder name
        // box are told apart with qobject_cast; any other window is passed over.
        platform::ui::setModalHandler([this](QDialog& window) {
            if (auto* folders = qobject_cast<FolderDialog*>(&window)) {
                startShown = folders->edtPasta->text();
                if (user) user(*folders);
            } else if (auto* name = qobject_cast<QInputDialog*>(&window)) {
                if (naming) naming(*name);
            }
        });
    }
    void TearDown() override
    {
        // The handlers capture this, so they are cleared before the fixture is destroyed.
        platform::ui::setModalHandler({});
        platform::ui::setMessageBoxHandler({});
    }
    // Absolute path under the root with native separators, e.g. "NFe" gives root/NFe, with
    // backslashes on Windows; the dialog's results are compared in that form.
    QString path(const QString& relative) const { return QDir::toNativeSeparators(QDir(root.path()).filePath(relative)); }
};

TEST_F(FolderDialogTest, ChoosesTheFolderShownTypedOrCancelled)
{
    const struct {
        const char* name;
        const char* typed;  // nullptr: the start is kept
        bool ok;
        const char* expected;  // relative to the root; nullptr: cancelled
    } cases[] = {
        {"start kept", nullptr, true, "NFe/Empresa001"},
        {"typed", "NFe", true, "NFe"},
        {"cancelled", "NFe", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Capturing c by reference is enough, because selectFolder runs the window to its end
        // within this iteration.
        user = [&](FolderDialog& d) {
            if (c.typed) d.edtPasta->setText(path(QString::fromLatin1(c.typed)));
            (c.ok ? d.btnOK : d.btnCancela)->click();
        };
        const QString chosen = platform::ui::selectFolder(path(QStringLiteral("NFe/Empresa001")));
        // Checked in every case: the edit shows the start before any typing.
        EXPECT_EQ(startShown, path(QStringLiteral("NFe/Empresa001")));
        // A cancelled window must give a null QString, not just an empty one.
        if (c.expected) EXPECT_EQ(chosen, path(QString::fromLatin1(c.expected)));
        else EXPECT_TRUE(chosen.isNull());
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// The tree opens on the start folder; moving its current index to the parent updates the edit, and
// OK returns the edit's folder.
TEST_F(FolderDialogTest, TheTreeShowsTheStartAndAClickedFolder)
{
    QString selected, afterClick;
    user = [&](FolderDialog& d) {
        selected = QDir::toNativeSeparators(static_cast<QFileSystemModel*>(d.tvPastas->model())->filePath(d.tvPastas->currentIndex()));
        // Stands in for a click on the parent folder; the edit is read straight afterwards, so it
        // must update during this call.
        d.tvPastas->setCurrentIndex(d.tvPastas->currentIndex().parent());
        afterClick = d.edtPasta->text();
        d.btnOK->click();
    };
    EXPECT_EQ(platform::ui::selectFolder(path(QStringLiteral("NFe/Empresa001"))), path(QStringLiteral("NFe")));
    EXPECT_EQ(selected, path(QStringLiteral("NFe/Empresa001")));
    EXPECT_EQ(afterClick, path(QStringLiteral("NFe")));
}

// Each case starts in NFe, clicks the create button and then OK. A new name is created and chosen.
// An existing name raises a message and leaves NFe chosen, and a cancelled name box also leaves
// NFe.
TEST_F(FolderDialogTest, CreatesAFolderInsideTheChosenOne)
{
    const struct {
        const char* name;
        const char* folder;  // nullptr: the name box is cancelled
        QStringList messages;
        const char* chosen;
    } cases[] = {
        {"new", "Empresa002", {}, "NFe/Empresa002"},
        {"existing", "Empresa001", {QStringLiteral("Não foi possível criar a pasta \"%1\".")}, "NFe"},
        {"cancelled", nullptr, {}, "NFe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        naming = [&](QInputDialog& box) {
            // Returning without accept leaves the name box unanswered, which the "cancelled" case
            // expects to act as a cancel.
            if (!c.folder) return;
            box.setTextValue(QString::fromLatin1(c.folder));
            box.accept();
        };
        user = [&](FolderDialog& d) {
            d.btnCriarPasta->click();
            d.btnOK->click();
        };
        EXPECT_EQ(platform::ui::selectFolder(path(QStringLiteral("NFe"))), path(QString::fromLatin1(c.chosen)));
        QStringList expected;
        // %1 gets the full path of the folder asked for; when messages is empty the loop never
        // runs, so the null folder of "cancelled" is never read.
        for (const QString& m : c.messages) expected << m.arg(path(QStringLiteral("NFe/") + QString::fromLatin1(c.folder)));
        EXPECT_EQ(messages, expected);
    }
    // Checked after the loop, because only the "new" case should have made Empresa002 on disk.
    EXPECT_TRUE(QDir(path(QStringLiteral("NFe/Empresa002"))).exists());
}

TEST_F(FolderDialogTest, AFolderThatDoesNotExistIsNotChosen)
{
    int oks = 0;
    user = [&](FolderDialog& d) {
        d.edtPasta->setText(path(QStringLiteral("Nenhuma")));
        d.btnOK->click();
        // Counts 1 only if OK on a missing folder left the window open; Cancel then closes it, so
        // the result is null.
        oks += d.isVisible() ? 1 : 0;
        d.btnCancela->click();
    };
    EXPECT_TRUE(platform::ui::selectFolder(path(QStringLiteral("NFe"))).isNull());
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(messages, QStringList{QStringLiteral("A pasta \"%1\" não existe.").arg(path(QStringLiteral("Nenhuma")))});
}

TEST_F(FolderDialogTest, ABlankStartIsTheHomeFolder)
{
    // The start is only spaces, which the dialog is expected to treat as blank and open at the
    // home folder; the result is not used.
    user = [](FolderDialog& d) { d.btnCancela->click(); };
    platform::ui::selectFolder(QStringLiteral("  "));
    EXPECT_EQ(startShown, QDir::toNativeSeparators(QDir::homePath()));
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

// The window as the user sees it, written as a picture to be looked at.
TEST_F(FolderDialogTest, Picture)
{
    const QString file = QStringLiteral(KORVA_UI_SNAPSHOT_DIR) + QStringLiteral("/folder_dialog.png");
    user = [&](FolderDialog& d) {
        // The folders are read in the background.
        QTest::qWait(400);
        // grab renders the window as it is now, and save reports whether the PNG was written.
        EXPECT_TRUE(d.grab().save(file));
        d.btnCancela->click();
    };
    platform::ui::selectFolder(path(QStringLiteral("NFe/Empresa001")));
    // A missing file has size 0, so this also checks that the file exists.
    EXPECT_TRUE(QFileInfo(file).size() > 0);
}

}  // namespace
}  // namespace ui_test
