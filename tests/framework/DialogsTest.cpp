// Message boxes and modal windows: how a box is built, the numbers its answers
// become, and the seams through which tests answer them.

#include "platform/ui/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace platform::ui;

// Presses a button of the next message box as soon as it is shown.
class BoxPresser : public QObject {
public:
    // The filter goes on the whole application, so it sees the Show event of every object; the
    // destructor removes it, which limits the pressing to this object's lifetime.
    explicit BoxPresser(std::function<void(QMessageBox&)> press) : press_(std::move(press)) { qApp->installEventFilter(this); }
    ~BoxPresser() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every message box shown while the presser lives is pressed, not only the first one.
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                QMetaObject::invokeMethod(box, [this, box] { press_(*box); }, Qt::QueuedConnection);
        // Returning false lets the Show event go on to the box unchanged.
        return false;
    }

private:
    std::function<void(QMessageBox&)> press_;
};

// One row of the table below: the request given (kind, buttons, caption) and the icon, standard
// buttons and title the built box must have.
struct BoxCase {
    MessageKind kind;
    MessageButtons buttons;
    QString caption;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons standard;
    QString title;
};

TEST(Dialogs, BuildsEachBoxWithItsIconButtonsCaptionAndText)
{
    // An empty caption gives a title chosen by kind, as "Aviso" for a warning; a caption that is
    // given becomes the title as it stands.
    const BoxCase cases[] = {
        {MessageKind::Warning, MessageButtons::Ok, {}, QMessageBox::Warning, QMessageBox::Ok, QStringLiteral("Aviso")},
        {MessageKind::Error, MessageButtons::Ok, QStringLiteral(".:: Advertência ::."), QMessageBox::Critical,
         QMessageBox::Ok, QStringLiteral(".:: Advertência ::.")},
        {MessageKind::Information, MessageButtons::Ok, {}, QMessageBox::Information, QMessageBox::Ok,
         QStringLiteral("Informação")},
        {MessageKind::Confirmation, MessageButtons::YesNo, {}, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
         QStringLiteral("Confirmação")},
        {MessageKind::Confirmation, MessageButtons::YesNoCancel, QStringLiteral("Atenção"), QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QStringLiteral("Atenção")},
    };
    for (const BoxCase& c : cases) {
        // The text has a CRLF break and angle brackets, so the checks show that it is kept as
        // given and that the brackets are not read as markup.
        const auto box = buildMessageBox({c.kind, c.caption, QStringLiteral("Linha 1\r\nLinha <2>"), c.buttons});
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->standardButtons(), c.standard);
        EXPECT_EQ(box->windowTitle(), c.title);
        EXPECT_EQ(box->text(), QStringLiteral("Linha 1\r\nLinha <2>"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
    }
}

TEST(Dialogs, AnswersWithTheNumbersOfTheButtonsPressed)
{
    struct Case {
        MessageButtons buttons;
        std::function<void(QMessageBox&)> press;
        int answer;
    };
    // Turns a standard button into a press function that clicks that button on the box.
    auto pressing = [](QMessageBox::StandardButton b) { return [b](QMessageBox& box) { box.button(b)->click(); }; };
    const Case cases[] = {
        {MessageButtons::Ok, pressing(QMessageBox::Ok), mrOk},
        {MessageButtons::YesNo, pressing(QMessageBox::Yes), mrYes},
        {MessageButtons::YesNo, pressing(QMessageBox::No), mrNo},
        {MessageButtons::YesNoCancel, pressing(QMessageBox::Cancel), mrCancel},
        // Closed without a button: the box's escape answer.
        {MessageButtons::YesNo, [](QMessageBox& box) { box.close(); }, mrNo},
        {MessageButtons::YesNoCancel, [](QMessageBox& box) { box.close(); }, mrCancel},
    };
    // These checks fix the numbers behind the answers: Ok 1, Cancel 2, Yes 6, No 7.
    EXPECT_EQ(int(mrOk), 1);
    EXPECT_EQ(int(mrCancel), 2);
    EXPECT_EQ(int(mrYes), 6);
    EXPECT_EQ(int(mrNo), 7);
    for (const Case& c : cases) {
        // Each case makes its own presser, so the previous case's filter is removed before the
        // next box is shown.
        const BoxPresser presser(c.press);
        EXPECT_EQ(messageBox({MessageKind::Confirmation, {}, QStringLiteral("Pergunta?"), c.buttons}), c.answer);
    }
}

TEST(Dialogs, AHandlerAnswersInsteadOfTheBoxAndCanBeTakenBack)
{
    QVector<MessageBoxRequest> seen;
    // The handler answers in place of a real box; the call returns the handler it replaces, which
    // is empty here because none was set before.
    const MessageBoxHandler previous = setMessageBoxHandler([&seen](const MessageBoxRequest& r) {
        seen << r;
        return int(mrNo);
    });
    EXPECT_FALSE(previous);
    // Both helpers reach the handler, and each returns its mrNo instead of a button pressed by a
    // user.
    EXPECT_EQ(askYesNoCancel(QStringLiteral("Dados alterados. Deseja gravar o registro?")), mrNo);
    EXPECT_EQ(showWarning(QStringLiteral("Cuidado"), QStringLiteral("Atenção")), mrNo);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].kind, MessageKind::Confirmation);
    EXPECT_EQ(seen[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(seen[1].kind, MessageKind::Warning);
    EXPECT_EQ(seen[1].caption, QStringLiteral("Atenção"));
    // Clearing returns the lambda set above, which tests true; this also brings back real boxes
    // for the tests after this one.
    EXPECT_TRUE(setMessageBoxHandler({}));
}

TEST(Dialogs, ModalWindowsAnswerTheirResult)
{
    // The real loop: the window answers what it closed with.
    QDialog real;
    // The queued done(mrOk) runs only after showModal has entered the window's loop, which then
    // ends with that code.
    QMetaObject::invokeMethod(&real, [&real] { real.done(mrOk); }, Qt::QueuedConnection);
    EXPECT_EQ(showModal(real), mrOk);
    EXPECT_FALSE(real.isVisible());

    // Through a handler: the window is shown while the handler acts; one left open is cancelled.
    int shown = 0;
    // The handler counts a window only if it is both visible and modal at the time of the call.
    setModalHandler([&shown](QDialog& w) {
        shown += w.isVisible() && w.isModal();
        if (w.objectName() == QLatin1String("fecha")) w.done(mrYes);
    });
    QDialog closes;
    closes.setObjectName(QStringLiteral("fecha"));
    QDialog stays;
    EXPECT_EQ(showModal(closes), mrYes);
    // The handler leaves this window open, so showModal closes it with mrCancel.
    EXPECT_EQ(showModal(stays), mrCancel);
    EXPECT_FALSE(stays.isVisible());
    EXPECT_EQ(shown, 2);
    // Clearing the handler brings back the real modal loop for the tests that follow.
    setModalHandler({});
}

}  // namespace
