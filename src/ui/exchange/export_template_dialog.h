#pragma once

#include <array>

#include "exchange/export_template.h"
#include "ui/kit/dialog.h"

class ExchangeSession;
class QStackedWidget;
class QTableWidget;
class QTabWidget;
class QToolButton;

/// The export template: which result blocks and items go to the workbook, in which order and layout, and the
/// series of runs that fill one workbook. It edits a copy, which only Ok, Spara, Copy for excel and the two
/// workbook buttons hand back.
class ExportTemplateDialog : public Dialog {
public:
    ExportTemplateDialog(ExchangeSession& session, QWidget* parent);

    const ExcelResults_Class& draft() const { return draft_; }

    void reject() override;

protected:
    bool confirm() override;
    /// The close box drops the draft without a question.
    void closeEvent(QCloseEvent* event) override;

private:
    void addOptions(Form form);
    void addProjectGroup(Form form);
    void addBlocks(Form form);
    void addItemTabs(Form form);
    void addMenus();

    QToolButton* browseButton(const Action& browse);
    QToolButton* orderButton(int group, int index, const std::function<int()>& order);
    void clickEntry(int group, int index, bool chosen);
    void moveToEnd(ExcelResults_Class& layout, int group, int index) const;
    void setAllOnTab(bool chosen);
    bool autoOn(int group) const { return autoOrder_[group]; }
    /// Whether the tab of `group` offers a box for its item `index`.
    bool offered(int group, int index) const;

    void handBack();
    void exportOnce();
    /// Says that no workbook is chosen.
    void noWorkbook();
    void browse(bool workbook);
    void newTemplate();
    void loadTemplate();
    void saveTemplate(bool askName);
    void rememberFolder(const QString& path);
    void togglePreview();
    void showPreview();
    QString explanation() const;

    ExchangeSession& session_;
    ExcelResults_Class draft_;
    /// Where the next file dialog opens: set by the two file buttons only, and kept for the other dialogs.
    QString startFolder_;
    std::array<bool, 7> autoOrder_{};  ///< the Auto boxes: the blocks', then each tab's
    QTabWidget* tabs_ = nullptr;
    int actualTab_ = 0;         ///< the tab on which an item's box or order was last clicked
    bool choosingTab_ = false;  ///< while the user's own choice of tab is shown
    QStackedWidget* pages_ = nullptr;
    QTableWidget* preview_ = nullptr;
    QAction* previewEntry_ = nullptr;
};
