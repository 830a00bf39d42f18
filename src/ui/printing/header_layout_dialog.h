#pragma once

#include <array>
#include <optional>

#include "core/settings/form_header.h"
#include "ui/kit/dialog.h"

class QFrame;
class QGroupBox;
class QLineEdit;
class Workspace;

/// Lays out the form header of every sheet: which of its thirty fields are printed, the heading of each,
/// and what it shows. The layout belongs to the program, not to the project.
class HeaderLayoutDialog : public DraftDialog<FormHeader> {
public:
    /// The preview shows the workspace's project where there is one. A confirmed reset goes into `stored`
    /// at once, whatever becomes of the window's other edits.
    HeaderLayoutDialog(FormHeader& stored, QWidget* parent, Workspace* workspace = nullptr);

protected:
    /// A press of any other button than the left on the preview button shows the stored layout. A right
    /// press on a field opens its heading editor, and Enter or a click on the editor's words closes it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* fieldCell(int row);
    QFrame* headingEditor();
    void editHeading(int row);
    void chooseInputValue(int row);
    void showPreview(const FormHeader& header);

    Workspace* workspace_;
    FormHeader& stored_;              ///< as the settings hold it
    bool settingVisibility_ = false;  ///< the "Visible" boxes are out, the rest of each field put away
    std::array<QGroupBox*, FormHeader::Rows::size> frames_{};  ///< each field, titled by its heading
    QFrame* headingEditor_ = nullptr;  ///< floats over the fields, below the one it edits
    QLineEdit* typed_ = nullptr;       ///< the editor's box
    std::optional<int> headingRow_;    ///< the field that the editor was last opened for
    bool editingHeading_ = false;      ///< the editor is out
    QString typedHeading_;             ///< what the editor's box holds, until Enter makes it the heading
    /// Shown with each field and never stored back.
    std::array<bool, FormHeader::Rows::size> multiline_{};
};
