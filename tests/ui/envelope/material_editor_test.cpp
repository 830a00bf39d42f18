#include <QMessageBox>
#include <QShortcut>
#include <QTreeWidget>

#include "core/texts.h"
#include "project/envelope/layers/material_table.h"
#include "project/library/libraries.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/envelope/materials/material_editor.h"

namespace {

// A full list and F1 are told in plain boxes with OK alone.
TEST(MaterialEditor, AFullListAndF1AreToldInPlainBoxes) {
    TestWorkspace workspace;
    MaterialEditor editor(workspace, nullptr);
    editor.show();
    while (editor.draft().entries.size() < MaterialTable::mostAfterAdding) click(editor, "Addera");
    struct Told {
        QString text;
        QMessageBox::Icon icon;
    };
    QList<Told> told;
    User user;
    for (int times = 0; times < 2; ++times)
        user.inDialog([&told](QDialog& dialog) {
            auto& box = dynamic_cast<QMessageBox&>(dialog);
            told << Told{box.text(), box.icon()};
            box.accept();
        });
    click(editor, "Addera");
    EXPECT_EQ(editor.draft().entries.size(), MaterialTable::mostAfterAdding) << "nothing added";
    auto& list = control<QTreeWidget>(editor, "lmaterial");
    for (QShortcut* shortcut : list.findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::Key_F1)) emit shortcut->activated();  // F1 on the list
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[0].text, Strings(677));
    EXPECT_EQ(told[1].text, "HELP FILE ?");
    for (const Told& box : told) EXPECT_EQ(box.icon, QMessageBox::NoIcon) << box.text.toStdString();
}

// Removing asks in a plain Yes/No box; restoring the built-in list asks on the red-framed box, which has no
// icon either. Answering No changes nothing.
TEST(MaterialEditor, AsksPlainlyBeforeRemovingOrRestoring) {
    TestWorkspace workspace;
    MaterialEditor editor(workspace, nullptr);
    editor.show();
    const auto count = editor.draft().entries.size();
    ASSERT_GT(count, 0);
    User user;
    user.answers("Nej");
    click(editor, "takeaway");
    user.answers("NEJ (Återgå)");
    click(editor, "ater");
    ASSERT_EQ(user.icons.size(), 2);
    EXPECT_TRUE(user.messages[0].startsWith(Strings(21453).section('%', 0, 0)))
        << user.messages[0].toStdString();
    EXPECT_EQ(user.messages[1], Strings(678));
    for (const QMessageBox::Icon icon : user.icons) EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(editor.draft().entries.size(), count);
}

// Restoring the built-in list is part of what Avbryt drops: the library keeps the materials the user added.
TEST(MaterialEditor, ARestoredListIsKeptOnlyByOk) {
    TestWorkspace workspace;
    const auto store = [&workspace](const MaterialTable& table) {
        workspace.libraries().MaterialLibrary.materials = table.materials();
    };
    const int before = workspace.libraries().MaterialLibrary.NrOfMaterial();
    MaterialTable builtIn(workspace.libraries().MaterialLibrary);
    builtIn.restoreBuiltIn();
    {
        MaterialEditor editor(workspace, nullptr, store);
        editor.show();
        click(editor, "Addera");
        pressOk(editor);
    }
    ASSERT_EQ(workspace.libraries().MaterialLibrary.NrOfMaterial(), before + 1);
    MaterialEditor editor(workspace, nullptr, store);
    editor.show();
    User user;
    user.answers("JA ");  // on the red-framed box, as its caption stands
    click(editor, "ater");
    ASSERT_EQ(editor.draft().entries.size(), builtIn.entries.size()) << "the built-in list shown";
    pressCancel(editor);
    EXPECT_EQ(workspace.libraries().MaterialLibrary.NrOfMaterial(), before + 1) << "the added material kept";
}

}  // namespace
