#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>

#include "support/gui/beside.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"

#include "core/binary_filing.h"
#include "platform/files.h"
#include "project/envelope/graphic/graphic_model_file.h"
#include "project/project.h"
#include "ui/envelope/graphic/building_editor.h"

// GCC 12 takes the side references that a body is made with for unset when it inlines their copy.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace {

QH5ArchFile modelOf(const QStringList& names) {
    QH5ArchFile model;
    float x = 15;
    for (const QString& name : names) {
        CubeClass body;
        body.MyNr = static_cast<std::int16_t>(model.Cube.size() + 1);
        body.Name = name;
        body.Xo = x;
        x += 20;
        model.Cube.push_back(body);
    }
    return model;
}

}  // namespace

TEST(BuildingEditorFiles, LoadPutsTheFilesModelInPlaceOfTheDrawing) {
    TestWorkspace workspace;
    const QH5ArchFile stored = modelOf({"Hus A", "Hus B"});
    const QString path = freshFolder() + "/hus.qh5_graph";
    saveGraphicModel(stored, path);
    {
        BuildingEditor editor(modelOf({"Kontor"}), nullptr, {}, &workspace);
        editor.calculate();
        User user;
        user.picksFile(path);
        editor.loadModel();
        EXPECT_EQ(editor.draft(), stored);
        EXPECT_FALSE(editor.figures());  // the areas of the drawing that it replaced are gone with it
    }

    // The editor works on the drawing itself: Avbryt, Escape and the close box all take it into the project.
    for (const int close : {0, 1, 2}) {
        workspace.change([](Project& project) { project.graphicModel = modelOf({"Kontor"}); });
        User user;
        user.inDialog([&](QDialog& editor) {
                dynamic_cast<BuildingEditor&>(editor).loadModel();
                if (close == 0)
                    editor.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
                if (close == 1) pressCancel(editor);
                if (close == 2) {
                    QCloseEvent box;
                    QCoreApplication::sendEvent(&editor, &box);
                }
            })
            .picksFile(path);
        editGraphicModel(nullptr, workspace);
        user.handleShownBeside();
        EXPECT_EQ(workspace.project().graphicModel, stored) << close;
        EXPECT_FALSE(workspace.project().BL_ArchFileUsed) << "nothing is transferred";
    }
}

TEST(BuildingEditorFiles, AFileThatCannotBeReadChangesNothing) {
    TestWorkspace workspace;
    const QString folder = freshFolder();
    BinaryWriter valid;
    write(valid, modelOf({"Hus A", "Hus B"}));
    const struct {
        const char* name;
        QByteArray bytes;
        const char* said;
    } cases[] = {{"project.qh5_graph", QByteArray("QH5 projekt 2016").append('\0'), "Detta är ej en giltig"},
                 {"cut.qh5_graph", valid.bytes().left(valid.bytes().size() / 2), ""},
                 {"empty.qh5_graph", {}, ""}};
    for (const auto& [name, bytes, said] : cases) {
        SCOPED_TRACE(name);
        writeFile(folder + '/' + name, bytes);
        BuildingEditor editor(modelOf({"Kontor"}), nullptr, {}, &workspace);
        User user;
        user.picksFile(folder + '/' + name).acknowledges();
        editor.loadModel();
        EXPECT_EQ(editor.draft(), modelOf({"Kontor"}));
        ASSERT_EQ(user.messages.size(), 1);
        EXPECT_TRUE(user.messages[0].contains(said)) << user.messages[0].toStdString();
    }
}

TEST(BuildingEditorFiles, CancellingTheFileDialogChangesNothing) {
    TestWorkspace workspace;
    BuildingEditor editor(modelOf({"Kontor"}), nullptr, {}, &workspace);
    User user;
    user.inDialog([](QDialog& dialog) { dialog.reject(); });
    editor.loadModel();
    EXPECT_EQ(editor.draft(), modelOf({"Kontor"}));
    EXPECT_TRUE(user.messages.isEmpty());
}

TEST(BuildingEditorFiles, PrintsTheDrawingAsItStands) {
    TestWorkspace workspace;
    BuildingEditor editor(modelOf({"Hus A"}), nullptr, {}, &workspace);
    editor.addBody();
    const QString path = freshFolder() + "/ritning.pdf";
    User user;  // without a printer the printout becomes a PDF file
    user.picksFile(path).cancelsTheRest();
    click(editor, "Skriv ut");
    const QString printed = textOfPdf(path);
    EXPECT_TRUE(printed.contains("Grafisk indata"));
    EXPECT_TRUE(printed.contains("Byggnadskropp 1: Hus A"));
    EXPECT_TRUE(printed.contains("Grafisk modell") == false);  // the summing-up line is not printed
    EXPECT_TRUE(printed.contains("Byggnadskropp 2: "));
}

// The building menu's editor opens on the drawing while one is started; until then it draws the building
// afresh as one body, also over a drawing kept after the model was let go.
TEST(BuildingEditorFiles, OpensOnTheDrawingOnlyWhileOneIsStarted) {
    for (const bool started : {true, false}) {
        TestWorkspace workspace;
        workspace.change([started](Project& project) {
            project.graphicModel = modelOf({"Hus A", "Hus B"});
            project.BL_ArchFileUsed = true;
            project.BL_GraphmenuStarted = started;
        });
        QWidget main;
        auto* editor = openedOnceBeside<BuildingEditor>(main, [&] { editGraphicModel(&main, workspace); });
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->draft().Cube.size(), started ? 2U : 1U) << started;
        if (started) {
            EXPECT_EQ(editor->draft().Cube[1].Name, "Hus B");
        }
        editor->close();
    }
}
