#include "ui/kit/appearance.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

/// Paints a dialog of the usual controls once, as a user's opening of it would, and throws it away.
void openAndClose() {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* group = new QGroupBox("Grupp");
    auto* inGroup = new QVBoxLayout(group);
    for (int row = 0; row < 8; ++row) {
        inGroup->addWidget(new QPushButton(QString("Knapp %1").arg(row)));
        inGroup->addWidget(new QLineEdit("12,5"));
        inGroup->addWidget(new QCheckBox("Val"));
    }
    auto* choice = new QComboBox;
    choice->addItems({"Ett", "Två"});
    layout->addWidget(group);
    layout->addWidget(choice);
    dialog.resize(dialog.sizeHint());
    dialog.grab();
}

std::size_t heapInUse() { return mallinfo2().uordblks; }

}  // namespace

// Each new widget has a palette of its own. If the style's cache of drawn controls were kept under those,
// every dialog opened would leave some memory behind for as long as the program runs.
TEST(Appearance, OpeningDialogsLeavesNoMemoryBehind) {
    for (int warmUp = 0; warmUp < 20; ++warmUp) openAndClose();
    const std::size_t before = heapInUse();
    for (int opening = 0; opening < 300; ++opening) openAndClose();
    const double grown = static_cast<double>(heapInUse()) - static_cast<double>(before);
    EXPECT_LT(grown, 1'000'000) << "bytes";  // without sharing, some 10 MB
}

TEST(CaptionToolTips, ShowTheCaptionWithoutItsAmpersandUnlessItIsANumber) {
    const std::pair<QString, QString> cases[] = {{"&Ok", "Ok"}, {"Värme", "Värme"}, {"12,5", ""},
                                                 {" -3.0", ""}, {"1+1", ""},        {"12 kW", "12 kW"},
                                                 {"", ""},      {"&1", "1"}};
    for (const auto& [caption, tip] : cases) EXPECT_EQ(captionToolTip(caption), tip) << caption.toStdString();

    // Each window's labels, buttons, check boxes, option buttons and groups get their tips as it is shown; a
    // tip of the window's own stands, and other controls keep theirs.
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    auto* supplied = new QLabel("Tillförd &energi");
    auto* figure = new QLabel("12,5");
    auto* ok = new QPushButton("&Ok");
    auto* group = new QGroupBox("Värme");
    auto* own = new QCheckBox("Kyla");
    own->setToolTip("Egen");
    auto* field = new QLineEdit("Text");
    for (QWidget* each : std::initializer_list<QWidget*>{supplied, figure, ok, group, own, field})
        layout->addWidget(each);
    window.show();
    EXPECT_EQ(supplied->toolTip(), "Tillförd energi");
    EXPECT_EQ(figure->toolTip(), "");
    EXPECT_EQ(ok->toolTip(), "Ok");
    EXPECT_EQ(group->toolTip(), "Värme");
    EXPECT_EQ(own->toolTip(), "Egen");
    EXPECT_EQ(field->toolTip(), "");

    // A new language gives the new captions as tips, and so does a caption that changes while it is open.
    supplied->setText("Supplied &energy");
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(supplied, &change);
    EXPECT_EQ(supplied->toolTip(), "Supplied energy");
    ok->setText("&Cancel");
    QHelpEvent hover(QEvent::ToolTip, {1, 1}, ok->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(ok, &hover);
    EXPECT_EQ(QToolTip::text(), "Cancel");
    QToolTip::hideText();
    QApplication::sendEvent(own, &change);
    EXPECT_EQ(own->toolTip(), "Egen");
}
