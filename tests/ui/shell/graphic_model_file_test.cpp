#include <QFileDialog>
#include <QLineEdit>

#include "office_workspace.h"
#include "platform/files.h"
#include "project/envelope/graphic/default_model.h"
#include "project/envelope/graphic/graphic_model_file.h"
#include "support/common/sandbox.h"
#include "support/gui/user.h"
#include "ui/shell/dialogs/commands.h"

namespace {

// The project's drawing is saved as a file of its own after the question about the project's changes, in a
// dialog that says it saves, over a file that is there and without asking again.
TEST(GraphicModelFile, IsSavedOverAFileThatIsThereUnderTheTitleOfSaving) {
    TestWorkspace source;
    ProgramWorkspace& workspace = newOffice(source);
    Project drawn = workspace.project();
    NewSet(drawn.graphicModel, drawn.building);
    workspace.commit(drawn, "Drawn");
    const QString path = freshFolder() + "/ritning.qh5_graph";
    writeFile(path, "gammal");
    {
        User user;
        user.answers("Avbryt");  // Save the changes?
        EXPECT_FALSE(saveGraphicModelFile(nullptr, workspace));
        EXPECT_EQ(user.messages.size(), 1) << "no file dialog follows";
    }
    {
        User user;
        user.answers("Nej").inDialog([](QDialog& dialog) { dialog.reject(); });
        EXPECT_FALSE(saveGraphicModelFile(nullptr, workspace));
        EXPECT_EQ(readFile(path), "gammal") << "a cancel writes nothing";
    }
    User user;
    user.answers("Nej").inDialog([&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_TRUE(files);
        EXPECT_EQ(files->windowTitle(), "Spara grafisk modell");
        EXPECT_EQ(files->fileMode(), QFileDialog::ExistingFile) << "only a file that is there";
        EXPECT_TRUE(files->testOption(QFileDialog::DontConfirmOverwrite)) << "written over unasked";
        EXPECT_EQ(files->defaultSuffix(), "qh5_graph");
        control<QLineEdit>(dialog, "fileNameEdit").setText(path);
        dialog.accept();
    });
    EXPECT_TRUE(saveGraphicModelFile(nullptr, workspace));
    EXPECT_EQ(loadGraphicModel(path), workspace.project().graphicModel);
    EXPECT_EQ(workspace.project().graphicModel.Cube.size(), 1U);
}

}  // namespace
