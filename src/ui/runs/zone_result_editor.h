#pragma once

#include <functional>
#include <optional>

#include "results/result_set.h"
#include "ui/kit/dialog.h"

/// A result set with the floor area that goes with it, as the zone result editor edits it.
struct EditedResults {
    ResultatClass set;  ///< per m²
    float area = 0;     ///< m²
};

class Adress;
struct Project;

/// What "Save as" writes: the project that the results belong to, with the total area typed in the editor.
struct ResultSaving {
    Adress& folders;  ///< where project files are chosen, and the folder kept
    std::function<Project()> project;
};

/// The main terms of a result set, energies and peak powers by day part, to be overwritten by hand. OK
/// takes the figures back only in the per-m² view. With `saving`, "Save as" writes a copy of that project
/// with the area typed here: a name ending in ".qh5" as a project, any other as a template.
class ZoneResultEditor : public DraftDialog<EditedResults> {
public:
    ZoneResultEditor(EditedResults results, QWidget* parent, std::optional<ResultSaving> saving = {});

    /// "Save as"; in the whole-house view it is refused as OK is.
    void saveAs();

protected:
    bool confirm() override;

private:
    bool wholeHouse_ = false;  ///< "Visa total för hela huset"
    std::optional<ResultSaving> saving_;
};
