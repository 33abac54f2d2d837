#pragma once
// A code field with its look-up: the code edit, a search button beside it and the
// description edit (read-only unless made editable), as one control.
//
// F3 in the code edit clicks the button. The button puts the focus into the code edit
// and asks onSearch for a value (null when the user cancelled); a chosen value is
// written into the code field and the code edit's exit handler (codeEdit()->onExit)
// runs at once. The three parts keep their own object names so that a screen can
// address them as it always did.

#include "platform/ui/DBEdit.h"

#include <QVariant>
#include <QWidget>

#include <functional>

class QToolButton;

namespace platform::ui {

class CodeLookupField : public QWidget {
    Q_OBJECT

public:
    explicit CodeLookupField(QWidget* parent = nullptr);
    CodeLookupField(platform::data::DataSource* source, const QString& codeField, const QString& descriptionField,
                    QWidget* parent = nullptr);

    // The description field may be empty (a code edit with its button only).
    void bind(platform::data::DataSource* source, const QString& codeField, const QString& descriptionField);
    void setNames(const QString& codeEdit, const QString& searchButton, const QString& descriptionEdit);

    DBEdit* codeEdit() const { return code_; }
    QToolButton* searchButton() const { return button_; }
    DBEdit* descriptionEdit() const { return description_; }

    // Asks the user for a value; null when nothing was chosen.
    std::function<QVariant()> onSearch;

    // What the button does (see above). Answers whether a value was chosen; errors of
    // the search and of the exit handler pass on.
    bool search();

    void setCodeWidth(int pixels);
    void setDescriptionEditable(bool editable);
    void setDescriptionVisible(bool visible);
    // The code cannot be typed nor searched; the description stays as it is.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buttonClicked();

    DBEdit* code_;
    QToolButton* button_;
    DBEdit* description_;
};

}  // namespace platform::ui
