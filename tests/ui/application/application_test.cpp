// A test program of its own, as the application object is what it tests.

#include "ui/shell/application.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "platform/error.h"
#include "support/gui/user.h"

namespace {

// Spins a nested event loop for a fixed 50 ms, so that posted keys, paints and the message boxes
// they lead to are handled before the test goes on.
void runUntilIdle() {
    QEventLoop loop;
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Presses a button from the keyboard, by way of the event loop.
void pressLater(QPushButton& button) {
    // A button clicks on the release of the space key, so both events are needed. postEvent takes
    // ownership of them, hence the plain new.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QApplication::postEvent(&button, new QKeyEvent(type, Qt::Key_Space, Qt::NoModifier));
}

class FailingPicture : public QWidget {
    void paintEvent(QPaintEvent*) override { throw Error("no ink"); }
};

}  // namespace

TEST(Application, ReportsWhatAHandlerThrowsAndGoesOn) {
    QPushButton button;
    int presses = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        if (++presses < 3) throw std::out_of_range("fault " + std::to_string(presses));
    });
    button.show();
    User user;
    user.acknowledges().acknowledges();
    // The first two presses throw and use up the two acknowledgements; the third returns normally,
    // which shows that the button still works after both faults.
    for (int press = 0; press < 3; ++press) {
        pressLater(button);
        runUntilIdle();
    }
    EXPECT_EQ(presses, 3);
    ASSERT_EQ(user.messages.size(), 2);
    EXPECT_TRUE(user.messages[0].contains("fault 1"));
    EXPECT_TRUE(user.messages[1].contains("fault 2"));
}

TEST(Application, OutlivesAWindowThatCannotPaint) {
    User user;
    user.acknowledges().cancelsTheRest();
    auto picture = std::make_unique<FailingPicture>();
    picture->show();
    runUntilIdle();
    picture.reset();
    runUntilIdle();
    EXPECT_TRUE(user.messages.value(0).contains("no ink"));
}

int main(int argc, char** argv) {
    // Declared before the application, the sandbox is there when it starts and is destroyed after
    // it.
    const Sandbox sandbox;
    const Application application(argc, argv);
    return runTests(argc, argv);
}
