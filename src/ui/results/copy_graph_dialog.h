#pragma once

#include "core/settings/presentation_settings.h"
#include "printing/diagrams/duration_diagram.h"
#include "ui/kit/dialog.h"

struct Chart;
class Workspace;

/// Takes the results window's bar chart or duration diagram out of the program, at a size and in a font of
/// the user's choice. It opens as it was last closed, and leaves the results window as it is.
class CopyGraphForm : public Dialog {
public:
    CopyGraphForm(Workspace& workspace, QWidget* parent);
    void done(int result) override;
    /// The picture that a copy takes, on a canvas of its size.
    void draw(const Canvas& canvas) const;

private:
    void addContentChoices(Form form);
    void addLookChoices(Form column);
    void addSizeSetButtons(Form form);
    void addSizeSetPanel(Form form);
    void chooseFont();

    bool showsDuration() const;
    QSize pictureSize() const;
    Chart barChart() const;
    void drawPreview(const Canvas& canvas) const;
    QImage picture() const;

    void copy(bool withFigures);
    void saveAsFile();

    /// What the panel of the size sets does with the set chosen in it.
    enum class SetMode { Closed, Save, Load, Delete };
    std::vector<CopySizeClass>& sets() const;
    void openSets(SetMode mode);
    void carryOutSets();
    /// Each asks first, and says whether it was done.
    bool saveSet();
    bool loadSet();
    bool deleteSet();

    Workspace& workspace_;
    CopySizeClass look_;
    /// The size in the boxes, twips, which the picture takes at the properties' OK.
    float typedWidth_ = 0, typedHeight_ = 0;
    DiagramKind kind_;
    DiagramLayout layout_ = DiagramLayout::Day;
    int chosenSet_ = 0;          ///< its slot; 0 for a new one
    bool optionsShown_ = false;  ///< the properties beside the picture
    bool pictureHidden_ = false;
    SetMode setMode_ = SetMode::Closed;
    int panelOpenings_ = 0;
    QString setName_;
};

void copyGraph(QWidget* parent, Workspace& workspace);
