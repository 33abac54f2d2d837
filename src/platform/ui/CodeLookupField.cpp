/*
 * Combines a code edit, a search button and a description edit, each bound to a field of the same
 * data source. The button, or a plain F3 in the code edit, runs search. search asks onSearch for a
 * value, writes it through the bound field or into the text, and then runs the code edit's exit
 * step.
 */
#include "platform/ui/CodeLookupField.h"

#include "platform/ui/Glyphs.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

namespace platform::ui {

CodeLookupField::CodeLookupField(QWidget* parent)
    : QWidget(parent), code_(new DBEdit(this)), button_(new QToolButton(this)), description_(new DBEdit(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(code_);
    layout->addWidget(button_);
    layout->addWidget(description_, 1);

    setCodeWidth(80);
    button_->setIcon(searchGlyph());
    button_->setToolTip(QStringLiteral("Pesquisar (F3)"));
    // The button never takes focus, so Tab goes from the code straight on; the description takes
    // focus only by a click unless it is made editable.
    button_->setFocusPolicy(Qt::NoFocus);
    const int h = code_->sizeHint().height();
    // A square button as tall as the code edit, with its icon 4 pixels inside each side.
    button_->setFixedSize(h, h);
    button_->setIconSize(QSize(h - 8, h - 8));
    description_->setReadOnly(true);
    description_->setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(code_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    code_->installEventFilter(this);
    connect(button_, &QToolButton::clicked, this, &CodeLookupField::buttonClicked);
}

CodeLookupField::CodeLookupField(platform::data::DataSource* source, const QString& codeField,
                                 const QString& descriptionField, QWidget* parent)
    : CodeLookupField(parent)
{
    bind(source, codeField, descriptionField);
}

void CodeLookupField::bind(platform::data::DataSource* source, const QString& codeField, const QString& descriptionField)
{
    code_->bind(source, codeField);
    description_->bind(source, descriptionField);
}

void CodeLookupField::setNames(const QString& codeEdit, const QString& searchButton, const QString& descriptionEdit)
{
    code_->setObjectName(codeEdit);
    button_->setObjectName(searchButton);
    description_->setObjectName(descriptionEdit);
}

void CodeLookupField::setCodeWidth(int pixels)
{
    code_->setFixedWidth(pixels);
}

void CodeLookupField::setDescriptionEditable(bool editable)
{
    description_->setReadOnly(!editable);
    description_->setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
}

void CodeLookupField::setDescriptionVisible(bool visible)
{
    description_->setVisible(visible);
}

void CodeLookupField::setReadOnly(bool readOnly)
{
    code_->setReadOnly(readOnly);
    button_->setEnabled(!readOnly);
}

bool CodeLookupField::isReadOnly() const
{
    return code_->isReadOnly();
}

bool CodeLookupField::search()
{
    if (code_->isReadOnly() || !code_->isEnabled() || !button_->isEnabled()) return false;
    // Moving the focus here first makes the control being left run its own exit. If the window is
    // active and the focus did not arrive, that control refused and the search is abandoned.
    code_->setFocus(Qt::OtherFocusReason);
    // The control that had the focus refused to let it go (its exit check failed).
    if (code_->isActiveWindow() && !code_->hasFocus()) return false;
    if (!onSearch) return false;
    const QVariant chosen = onSearch();
    // An invalid or null answer means the search was cancelled, and nothing changes.
    if (!chosen.isValid() || chosen.isNull()) return false;
    if (code_->link().isBound()) {
        platform::data::Field* f = code_->field();
        // The record must be put into editing first; if that fails, the value is not written.
        if (!f || !code_->link().edit()) return false;
        f->setValue(chosen);
    } else {
        code_->setText(chosen.toString());
    }
    // Runs after the value is set, so the exit handling sees the chosen code.
    code_->runExit();
    return true;
}

void CodeLookupField::buttonClicked()
{
    // Exceptions must not leave a slot, so any failure of the search is reported here and the
    // focus goes back to the code edit when it can take it.
    try {
        search();
    } catch (...) {
        reportCurrentException(code_);
        if (code_->isVisible() && code_->isEnabled()) code_->setFocus(Qt::OtherFocusReason);
    }
}

bool CodeLookupField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == code_ && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3 &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        // Clicking the button instead of calling search means a disabled button ignores F3; the
        // key is consumed either way.
        button_->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace platform::ui
