#pragma once
// The folder-selection window: the folders of the computer as a tree, the chosen folder's
// path (which the user may also type), a button that creates a folder inside the chosen
// one, OK and Cancel. It is shown through showModal (Dialogs.h), so tests drive it as
// they drive any modal window; the name of a new folder is asked the same way.

#include <QDialog>
#include <QString>

class QFileSystemModel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace platform::ui {

class FolderDialog : public QDialog {
    Q_OBJECT

public:
    explicit FolderDialog(QWidget* parent = nullptr);

    // Shows the folder (selected in the tree when it exists); the path is kept as given.
    void setFolder(const QString& path);
    // The chosen folder, with the system's separators.
    QString folder() const;

    // Creates a folder of that name inside the chosen one and chooses it; false (after an
    // error box) when it cannot be made.
    bool createFolder(const QString& name);

    QLineEdit* edtPasta = nullptr;
    QTreeView* tvPastas = nullptr;
    QPushButton* btnCriarPasta = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancela = nullptr;

    void accept() override;

private:
    void btnCriarPastaClick();

    QFileSystemModel* model_ = nullptr;
};

// Opens the window on `start` (the user's home folder when it is blank); the folder chosen,
// or a null text when the user cancelled.
QString selectFolder(const QString& start, const QString& caption = {}, QWidget* parent = nullptr);

}  // namespace platform::ui
