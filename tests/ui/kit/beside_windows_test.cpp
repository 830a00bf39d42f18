#include "ui/kit/beside_windows.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "platform/error.h"
#include "support/gui/test_workspace.h"

namespace {

/// Notes which window each change is said to be made by; the first change fails.
class NamingWorkspace : public TestWorkspace {
public:
    void amend(const Project& edited) override {
        madeBy << changingWindow();
        if (madeBy.size() == 1) throw Error("Disken är full");
        TestWorkspace::amend(edited);
    }
    QStringList madeBy;
};

}  // namespace

// An OK that fails on the way leaves no window named for the changes after it.
TEST(WindowsBeside, AChangeIsNamedForTheWindowWhoseOkMakesItAndNoOther) {
    NamingWorkspace workspace;
    QWidget window;
    window.setWindowTitle("Dörrar");
    const Opening opening = openingOf(workspace);
    Project edited = opening.project;
    edited.notes.Ps_Notes = "dörrarna bytta";
    EXPECT_THROW(takeEdits(workspace, opening, edited, {}, &window, Taking::Amend), Error);
    Project noted = workspace.project();
    noted.notes.Ps_Notes = "en annan ändring";
    workspace.amend(noted);
    EXPECT_EQ(workspace.madeBy, (QStringList{"Dörrar", ""}));
}
