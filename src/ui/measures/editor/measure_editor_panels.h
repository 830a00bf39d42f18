#pragma once

// The small windows that the measure editor opens.

#include <optional>

#include "ui/kit/dialog.h"
#include "ui/measures/editor/measure_editor_rules.h"

struct InternalLoads;

/// The name, set-up cost and cost basis of a group of element 0..2 (must, combination, exclusion).
class GroupChangeDialog : public DraftDialog<MeasureGroup> {
public:
    GroupChangeDialog(int element, MeasureGroup group, const TotalAnalysÅtgärdClass& measure,
                      const Project& project, const MeasureEditorServices& services, QWidget* parent);
};

/// Adds a lifetime class to the package, unless one of those years is there already.
class AddLifetimeDialog : public DraftDialog<LifetimeClass> {
public:
    AddLifetimeDialog(TotalAnalysClass& package, QWidget* parent);
    /// The number of the class that OK added.
    std::optional<int> added() const { return added_; }

protected:
    bool confirm() override;

private:
    TotalAnalysClass& package_;
    std::optional<int> added_;
};

/// Which room types of the internal loads a measure acts in.
class RoomChoiceDialog : public DraftDialog<Array<float, Range<1, 255>>> {
public:
    RoomChoiceDialog(Array<float, Range<1, 255>> rooms, const InternalLoads& loads, QWidget* parent);
};

using ZoneChoice = Array<float, Range<1, 10>, Range<1, 7>>;

/// Which zones of a co-run a measure acts in: area zones across, time zones down. Each click reaches
/// `zones` at once; OK and Cancel only close.
class ZoneChoiceDialog : public Dialog {
public:
    ZoneChoiceDialog(ZoneChoice& zones, int timeZones, int areaZones, const QStringList& zoneFiles,
                     QWidget* parent);
};

/// The further inputs of a solar measure.
class DetailsDialog : public DraftDialog<TotalAnalysÅtgärdClass> {
public:
    /// Edits a copy of `measure`; only the standard values go into `measure` itself, as they are chosen.
    DetailsDialog(TotalAnalysÅtgärdClass& measure, const MeasureEditorServices& services, QWidget* parent);
};

struct InformationTexts {
    QString information;
    QString reference;
};

/// The information and reference texts of a measure, with room to write.
class InformationDialog : public DraftDialog<InformationTexts> {
public:
    InformationDialog(InformationTexts texts, QWidget* parent);
};

/// The name and description of a measure, each with a button that copies it.
class MeasureTextsDialog : public Dialog {
public:
    MeasureTextsDialog(const QString& name, const QString& description, QWidget* parent);
};
