#include "ui/runs/co_run_editor.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/corun/co_run_editing.h"
#include "project/file/project_file.h"
#include "project/library/libraries.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/results/distribution/energy_distribution_window.h"
#include "ui/runs/co_run_session.h"
#include "ui/runs/zone_result_editor.h"

namespace {

/// The colour of each area zone's band, and of its part of the share bar.
QColor zoneColour(int zone) {
    static const QColor colours[] = {{255, 0, 0},     {0, 0, 255},  {0, 255, 0},     {255, 255, 0},
                                     {128, 128, 255}, {192, 64, 0}, {255, 255, 255}, {255, 0, 255},
                                     {0, 255, 255},   {64, 64, 0}};
    return colours[(zone - 1) % 10];
}

/// A bar of stacked parts, each a share of the whole, drawn from the top down or from the left.
class ShareBar : public QWidget {
public:
    struct Part {
        float share;
        QColor colour;
    };
    ShareBar(Qt::Orientation orientation, QWidget* parent = nullptr)
        : QWidget(parent), orientation_(orientation) {
        if (orientation == Qt::Vertical)
            setFixedWidth(28);
        else
            setFixedHeight(20);
        setMinimumHeight(20);
    }
    void setParts(QList<Part> parts) {
        parts_ = std::move(parts);
        update();
    }
    /// Leaves room beyond the whole for parts that add up to more, up to half as much again, and draws them
    /// into it rather than cutting them off.
    void spillOver() {
        spill_ = true;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QRectF whole = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (spill_) whole.setWidth(whole.width() / 1.5);
        painter.fillRect(whole, Qt::white);
        double from = 0;
        for (const Part& part : parts_) {
            const double to = from + part.share;
            const QRectF piece = orientation_ == Qt::Vertical
                                     ? QRectF(whole.left(), whole.top() + from * whole.height(),
                                              whole.width(), part.share * whole.height())
                                     : QRectF(whole.left() + from * whole.width(), whole.top(),
                                              part.share * whole.width(), whole.height());
            // Parts beyond the whole are cut off, unless they spill over.
            painter.fillRect(spill_ ? piece : piece.intersected(whole), part.colour);
            from = to;
        }
        painter.setPen(Qt::black);
        painter.drawRect(whole);
    }

private:
    bool spill_ = false;
    Qt::Orientation orientation_;
    QList<Part> parts_;
};

/// A cell button, which tells the editor about presses of the other mouse buttons too.
class CellButton : public QPushButton {
public:
    std::function<void()> secondary;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton && secondary) {
            secondary();
            return;
        }
        QPushButton::mousePressEvent(event);
    }
};

struct AreaDraft {
    int choice = 0;  ///< an AreaChoice
    double value = 0;
};

/// The share of one area zone; the editor that runs at OK shows its unit beside the value.
class AreaPanel : public DraftDialog<AreaDraft> {
public:
    AreaPanel(const CoRunLayout& layout, int zone, bool withUnit, QWidget* parent)
        : DraftDialog(Strings(23360).arg(zone),
                      {static_cast<int>(areaChoiceOf(layout, zone)), layout.areaZone(zone).Area}, parent) {
        setCaptions(Strings(24372), Strings(24581));  // ok, avbryt
        const Condition percent = [this] { return draft().choice == int(AreaChoice::Percent); };
        // % of a given merged area; m² of the building that the file stands for; each file's own area
        form()
            .radios(Strings(23361), draft().choice,
                    {{AreaChoice::Percent, Strings(23362)},
                     {AreaChoice::SquareMetres, Strings(23363)},
                     {AreaChoice::FileArea, Strings(23364)}})
            .help(Strings(298));
        form()
            .number(QString(), draft().value,  // the share, without a caption of its own
                    {.unit =
                         [this, withUnit] {
                             if (!withUnit) return QString();
                             return QString(draft().choice == int(AreaChoice::SquareMetres) ? "m²" : "%");
                         }})
            .visibleIf([this] { return draft().choice != int(AreaChoice::FileArea); });
        form()
            .button(Strings(23366),  // make the files add up to 100 %
                    [this, layout, zone] {
                        if (const std::optional<float> rest = completeTo100(layout, zone))
                            draft().value = *rest;
                        else
                            prompts().withoutIcon().warn(Strings(23367));  // the others exceed 100 %
                    })
            .visibleIf(percent);
    }
};

struct TimeDraft {
    int kind = 0;  ///< a TimeKind
    double value = 0;
};

/// The share of one time zone, with a bar of all the time zones as they are stored.
class TimePanel : public DraftDialog<TimeDraft> {
public:
    TimePanel(const CoRunLayout& layout, int zone, QWidget* parent)
        : DraftDialog(Strings(23368).arg(zone),
                      {layout.timeZone(zone).TimeSort == 1 ? 1 : 0, layout.timeZone(zone).Time}, parent) {
        setCaptions(Strings(24372), Strings(24581));  // ok, avbryt
        auto* bar = new ShareBar(Qt::Horizontal);
        QList<ShareBar::Part> parts;
        // The one time zone there is fills the week, whatever share it holds.
        if (layout.timeZones() == 1) parts << ShareBar::Part{1, QColor(255, 0, 0)};
        for (int t = 1; layout.timeZones() > 1 && t <= layout.timeZones(); ++t)
            parts << ShareBar::Part{timeSharePercent(layout.timeZone(t)) / 100,
                                    t == zone ? QColor(255, 0, 0) : QColor(255, 255, 255)};
        bar->setParts(parts);
        bar->spillOver();  // shares of more than the whole week draw past its end
        bar->setMinimumWidth(450);
        bar->setObjectName("TSg");
        form().add(bar);
        // Share of the time that this file's data stands for; unit
        form().number(Strings(23369), draft().value).help(Strings(299));
        form()
            .group(Strings(23309))
            .radios(Strings(23370), draft().kind, {{0, Strings(23371)}, {1, "%"}},
                    Qt::Horizontal);  // TIME: the unit
    }
};

/// The file of one zone cell.
class FileBox : public DraftDialog<QString> {
public:
    FileBox(const QString& caption, QString path, Adress& folders, QWidget* parent)
        : DraftDialog(Strings(23307), std::move(path), parent) {
        setCaptions(Strings(24372), Strings(24581));  // ok, avbryt
        form().note(caption);
        form().text(Strings(23372), draft());             // File name
        form().button(Strings(23373), [this, &folders] {  // Choose file
            // The project folder follows the file's folder, or its drive where the path names no folder.
            FileChoice(this, folders, {Strings(214), "qh5", FileKind::Project, false}, Strings(220))
                .load([this, &folders](const QString& chosen) {
                    if (folders(FileKind::Project).Update)
                        folders(FileKind::Project).Dir = DriveOrFolderOfPath(chosen);
                    draft() = chosen;
                });
        });
    }
};

}  // namespace

CoRunEditor::CoRunEditor(CoRunSession& session, Mode mode, QWidget* parent)
    : Dialog(Strings(23307), parent), session_(session), mode_(mode), draft_(session.layout) {
    // A layout never defined gets one zone of each kind; the editor offers no fewer.
    if (draft_.areaZones() < 1) draft_.Bv_ZonAntalArea = 1;
    if (draft_.timeZones() < 1) draft_.Bv_ZonAntalTime = 1;
    typedTotal_ = draft_.totalArea();
    areaCount_ = draft_.areaZones();
    timeCount_ = draft_.timeZones();

    if (mode_ == Mode::RunAtOk) {
        // Layout files, from the menu bar and from buttons alike
        const auto save = [this] {
            closeEnergyDistributions(&session_.mainWindow());
            FileChoice(this, session_.workspace().settings().folders, CoRunSession::layoutFiles(),
                       Strings(7487))
                .save([this](const QString& path) { WriteCoRunLayout(draft_, path); });
        };
        const auto load = [this] {
            closeEnergyDistributions(&session_.mainWindow());
            FileChoice(this, session_.workspace().settings().folders, CoRunSession::layoutFiles(),
                       Strings(7491))
                .load([this](const QString& path) { loadFrom(path); });
        };
        addEntry(Strings(23375), save);  // Save as a file
        addEntry(Strings(23376), load);  // Load from a file
        addButton(Strings(23375), save);
        addButton(Strings(23376), load);
        // Mind that the heating systems of the files must be the same for the bought energy to be right.
        Form warning = form().group(Strings(23377));
        warning.note(Strings(23378));
        warning.button(Strings(22902), [this] { warningHidden_ = true; });  // hide
        warning.visibleIf([this] { return !warningHidden_; });
    } else {
        typedTotal_ = 0;  // this editor's total area starts empty; the grid then applies its own rule
    }

    // With one zone of a kind, a button that makes two stands in place of the kind's frame.
    form()
        .button(Strings(22903), [this] { chooseAreaZones(2); })  // change the area shares
        .visibleIf([this] { return draft_.areaZones() <= 1; });
    Form area = form().group(Strings(23308));  // AREA
    area.visibleIf([this] { return draft_.areaZones() > 1; });
    // A row of options for a zone count, each with its number "1" to `most` in a label beside it. One zone of
    // a kind is offered only beside several of the other kind, so the first option is enabled only while
    // `severalOfTheOther` holds.
    const auto countOptions = [this](Form& frame, int prompt, int help, const QString& name, int most,
                                     const Bound<int>& count, const Condition& severalOfTheOther) {
        auto* holder = new QWidget;
        auto* line = new QHBoxLayout(holder);
        line->setContentsMargins({});
        for (int n = 1; n <= most; ++n) {
            QRadioButton* option = bindings().radio(Option(n, QString()), count);
            option->setObjectName(name + QString::number(n - 1));
            auto* number = new QLabel(QString::number(n));
            number->setBuddy(option);
            line->addWidget(option);
            line->addWidget(number);
            line->addSpacing(6);
            if (n > 1) continue;
            bindings().enableIf(option, severalOfTheOther);
            bindings().enableIf(number, severalOfTheOther);
        }
        line->addStretch();
        frame.add(Strings(prompt), holder).help(Strings(help));
    };
    countOptions(area, 23380, 300, "aran", mostAreaZones,
                 {[this] { return areaCount_; }, [this](int n) { chooseAreaZones(n); }},
                 [this] { return draft_.timeZones() > 1; });
    const Bound<double> total{[this] { return grid_.totalEditable ? typedTotal_ : double(grid_.total); },
                              [this](double area) {
                                  typedTotal_ = area;
                                  redraw();
                              }};
    area.number(Strings(23381), total, {.unit = "[m²]", .applyOnLeave = true})  // Total area
        .help(Strings(302))
        .enabledIf([this] { return grid_.totalEditable; })
        .visibleIf([this] { return draft_.areaZones() > 1 && grid_.zoneWithoutArea == 0; })
        .named("SumArea");
    // In file-area mode the box names the zone whose files give no area, in place of the sum.
    auto* noArea = new QLineEdit;
    noArea->setEnabled(false);
    noArea->setObjectName("SumAreaText");
    bindings().watch(noArea, [this, noArea] { noArea->setText(grid_.totalText); });
    area.add(Strings(23381), noArea).visibleIf([this] {
        return draft_.areaZones() > 1 && grid_.zoneWithoutArea > 0;
    });
    form()
        .button(Strings(22904), [this] { chooseTimeZones(2); })  // change the time shares
        .visibleIf([this] { return draft_.timeZones() <= 1; });
    Form time = form().group(Strings(23309));  // TIME
    time.visibleIf([this] { return draft_.timeZones() > 1; });
    countOptions(time, 23382, 301, "tran", mostTimeZones,
                 {[this] { return timeCount_; }, [this](int n) { chooseTimeZones(n); }},
                 [this] { return draft_.areaZones() > 1; });
    time.button(Strings(23383), [this] { checkTime(); })  // Check the time shares
        .visibleIf([this] { return draft_.timeZones() > 1; });

    cellHost_ = new QWidget;
    cells_ = new QGridLayout(cellHost_);
    cells_->setHorizontalSpacing(4);
    cells_->setVerticalSpacing(2);
    // Seventy cells do not fit every screen.
    auto* scroll = new QScrollArea;
    scroll->setWidget(cellHost_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMinimumSize(640, 120);
    scroll->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    form().add(scroll, 1);
    form().add(warningNotice(Strings(23384))).visibleIf([this] {
        return missingFileProblem(draft_).has_value();
    });
    form()
        .add(warningNotice(Strings(23385)))  // The times do not add up to 100 %
        .visibleIf(
            [this] { return !missingFileProblem(draft_) && timeSharesOff(draft_) && !timeNoticeAnswered_; })
        .named("Timeno");

    form().add(statusPanel()).visibleIf([this] { return statusShown_; });
    addButton(Strings(23386), [this] { statusShown_ = true; });                       // Status
    if (mode_ == Mode::ZoneByZone) addButton(Strings(22905), [this] { combine(); });  // RUN
    redraw();
}

void CoRunEditor::redraw() {
    timeNoticeAnswered_ = false;
    if (typedTotal_ < 0.001) typedTotal_ = 1;  // no total area is taken as 1 m², and shown so
    grid_ = updateGrid(draft_, static_cast<float>(typedTotal_));
    if (grid_.unknownKind) prompts().withoutIcon().warn(Strings(23387));  // This kind of area is not handled
    fillGrid();
    fillStatus();
    refresh();
}

void CoRunEditor::chooseAreaZones(int count) {
    areaCount_ = count;
    setAreaZoneCount(draft_, count);
    redraw();
}

void CoRunEditor::chooseTimeZones(int count) {
    timeCount_ = count;
    setTimeZoneCount(draft_, count);
    redraw();
}

void CoRunEditor::editAreaZone(int zone) {
    if (const std::optional<AreaDraft> edited =
            AreaPanel(draft_, zone, mode_ == Mode::RunAtOk, this).edit()) {
        confirmAreaZone(draft_, zone, static_cast<AreaChoice>(edited->choice),
                        static_cast<float>(edited->value));
        redraw();
    }
}

void CoRunEditor::editTimeZone(int zone) {
    if (const std::optional<TimeDraft> edited = TimePanel(draft_, zone, this).edit()) {
        confirmTimeZone(draft_, zone, static_cast<TimeKind>(edited->kind), static_cast<float>(edited->value));
        redraw();
    }
}

void CoRunEditor::editCell(int t, int a) {
    if (const std::optional<QString> path = FileBox(fileBoxCaption(draft_, t, a), draft_.entry(t, a).Filname,
                                                    session_.workspace().settings().folders, this)
                                                .edit())
        confirmCell(t, a, *path);
}

void CoRunEditor::confirmCell(int t, int a, const QString& path) {
    draft_.entry(t, a).Filname = path;
    if (!path.isEmpty()) {
        if (mode_ == Mode::RunAtOk) {
            Prompts messages = prompts();
            // A file whose area cannot be read weighs as much as the open project.
            const float area =
                GetProjectFileArea(path, session_.workspace().project().building.Bv_Totalyta, messages);
            draft_.areaZone(a).TotArea = draft_.entry(t, a).TotArea = area;
        } else {
            const BusyCursor busy;
            try {
                ZoneResult zone = calculateZone(path, session_.inputs());
                draft_.areaZone(a).TotArea = draft_.entry(t, a).TotArea = zone.fileArea;
                draft_.entry(t, a).FileId = zone.FileId;
                zoneResults_(t, a) = std::move(zone);
            } catch (const Error& error) {
                // A file that cannot be calculated gets no results.
                zoneResults_(t, a).reset();
                prompts().warn(error.message());
            }
        }
    }
    redraw();
}

void CoRunEditor::checkTime() {
    const int T = draft_.timeZones();
    if (T <= 1) return;
    if (cellAreasDiffer(draft_)) {
        prompts().warn(Strings(23388));  // Different areas give wrong figures
        return;
    }
    const float sum = timeShareSum(draft_);
    if (std::abs(sum - 1) <= 0.005f) return;
    QStringList answers;
    for (int t = 1; t <= T; ++t) {
        const CoRunEntry& zone = draft_.timeZone(t);
        const QString unit = zone.TimeSort == 1 ? QString("%") : Strings(290);
        answers << Strings(307) + QString::number(t) + Strings(304) + QString::number(std::round(zone.Time)) +
                       unit + Strings(305) + formatFixed(correctedTimeShare(draft_, t, sum), 1) + unit;
    }
    answers << Strings(306);  // No change
    // The whole time is not represented by the input
    const std::optional<int> chosen = prompts().choose(Strings(23389), answers, T);
    if (chosen && *chosen < T) {
        CoRunEntry& zone = draft_.timeZone(*chosen + 1);
        zone.Time = correctedTimeShare(draft_, *chosen + 1, sum);
    }
    // The grid and the status are not drawn anew: until they are, the corrected zone's button alone tells
    // its share, with one decimal.
    if (chosen && *chosen < T)
        if (QLayoutItem* item = cells_->itemAtPosition(1, *chosen + 2))
            if (auto* button = qobject_cast<QPushButton*>(item->widget())) {
                const CoRunEntry& zone = draft_.timeZone(*chosen + 1);
                button->setText(formatFixed(zone.Time, 1) +
                                (zone.TimeSort == 1 ? QString("%") : Strings(255)));
            }
    // Any answer, "No change" too, takes the notice away until the grid is drawn anew; a question closed
    // without an answer is one of no change.
    timeNoticeAnswered_ = true;
    refresh();
}

void CoRunEditor::combine() {
    session_.workspace().settings().coRun.Batch_minne = true;  // the co-run's table is kept
    try {
        const CoRunResult combined = combineZones(draft_, zoneResults_, QDateTime::currentDateTime());
        // "Save as" there writes the open project: the zones' own projects stay with their cells.
        const ResultSaving saving{session_.workspace().settings().folders,
                                  [this] { return session_.workspace().project(); }};
        // Beside this window, which stays in use. The combined set lives there alone: its OK takes nothing
        // back, so the co-run's results and the open project stay as they were.
        showResultsBeside({combined.RunResult, combined.Bv_Totalyta}, saving, [](const EditedResults&) {});
    } catch (const Error& error) {
        prompts().warn(error.message());
    }
}

void CoRunEditor::showCellResults(int t, int a) {
    if (!zoneResults_(t, a)) return editCell(t, a);
    // "Save as" there writes the zone's project as it was calculated: the zone ran in a project of its own,
    // which the open project never becomes, so that is the project of its figures.
    const ResultSaving saving{session_.workspace().settings().folders, [this, t, a] {
                                  const std::optional<ZoneResult>& zone = zoneResults_(t, a);
                                  return zone && zone->project ? *zone->project
                                                               : session_.workspace().project();
                              }};
    // Beside this window, which stays in use; its OK gives the cell, if it still holds a result, the figures
    // and the area typed there.
    showResultsBeside({zoneResults_(t, a)->RunResult, draft_.entry(t, a).TotArea}, saving,
                      [this, t, a](const EditedResults& edited) {
                          if (!zoneResults_(t, a)) return;
                          zoneResults_(t, a)->RunResult = edited.set;
                          draft_.entry(t, a).TotArea = edited.area;
                          redraw();
                      });
}

void CoRunEditor::showResultsBeside(EditedResults results, const ResultSaving& saving,
                                    std::function<void(const EditedResults&)> take) {
    // One result window at a time: asked for another set, the open one closes, taking nothing back, and a new
    // one opens on that set. Left open with its rows, its OK would write the first set's figures into the
    // second cell.
    for (ZoneResultEditor* open : childrenOfKind<ZoneResultEditor>(this, Qt::FindDirectChildrenOnly))
        if (open->isVisible()) open->reject();
    editBesideOpener<ZoneResultEditor>(
        this, [&] { return new ZoneResultEditor(std::move(results), this, saving); },
        [take = std::move(take)](const ZoneResultEditor& editor) { take(editor.draft()); });
}

void CoRunEditor::loadFrom(const QString& path) {
    draft_ = ReadCoRunLayout(path, draft_);
    typedTotal_ = draft_.totalArea();
    areaCount_ = draft_.areaZones();
    timeCount_ = draft_.timeZones();
    redraw();
}

bool CoRunEditor::confirm() {
    if (mode_ == Mode::ZoneByZone) return true;
    // The checks of the OK tell in plain boxes.
    if (const auto problem = missingFileProblem(draft_)) {
        prompts().withoutIcon().warn(*problem);
        return false;
    }
    draft_.entry(0, 0).TotArea = static_cast<float>(grid_.totalEditable ? typedTotal_ : grid_.total);
    if (const auto problem = zoneAreaProblem(draft_)) {
        prompts().withoutIcon().warn(*problem);
        return false;
    }
    if (draft_.timeZones() > 1 && cellAreasDiffer(draft_)) prompts().warn(Strings(23388));
    return true;
}

void CoRunEditor::fillGrid() {
    while (QLayoutItem* item = cells_->takeAt(0)) {
        // A button may be the one whose click led here.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    const int A = draft_.areaZones();
    const int T = draft_.timeZones();
    // A heading of the zone buttons with its help
    const auto headed = [](const QString& heading, int help) {
        auto* host = new QWidget;
        auto* row = new QHBoxLayout(host);
        row->setContentsMargins({});
        row->addWidget(headingLabel(heading));
        row->addWidget(helpButton(Strings(help)));
        row->addStretch();
        return host;
    };
    if (T > 1) cells_->addWidget(headed(Strings(23390), 296), 0, 2, 1, T);  // Time shares
    if (A > 1) {
        cells_->addWidget(helpButton(Strings(297)), 0, 0, Qt::AlignLeft | Qt::AlignBottom);
        cells_->addWidget(headingLabel(Strings(23391)), 1, 0);  // Area shares
    }
    for (int t = 1; t <= T && T > 1; ++t) {
        auto* zone = new QPushButton(timeZoneCaption(draft_.timeZone(t)));
        connect(zone, &QPushButton::clicked, this, [this, t] { editTimeZone(t); });
        cells_->addWidget(zone, 1, t + 1);
    }
    QList<ShareBar::Part> parts;
    for (int a = 1; a <= A; ++a) {
        if (A > 1) {
            auto* zone = new QPushButton(areaZoneCaption(draft_.areaZone(a)));
            connect(zone, &QPushButton::clicked, this, [this, a] { editAreaZone(a); });
            cells_->addWidget(zone, a + 1, 0);
            // The zone's band lies behind its row of cells and reaches past the last used column.
            auto* band = new QLabel;
            band->setMinimumWidth(10);
            band->setAutoFillBackground(true);
            setColours(band, Qt::black, zoneColour(a));
            cells_->addWidget(band, a + 1, 1, 1, T + 1);
            parts << ShareBar::Part{grid_.shares(a), zoneColour(a)};
        }
        for (int t = 1; t <= T; ++t) {
            auto* cell = new CellButton;
            const CoRunEntry& entry = draft_.entry(t, a);
            cell->setText(entry.Filname.isEmpty() ? QString() : Strings(289));
            cell->setMinimumWidth(90);
            connect(cell, &QPushButton::clicked, this, [this, t, a] { editCell(t, a); });
            // The older editor opens the file box for any mouse button.
            if (mode_ == Mode::RunAtOk) cell->secondary = [this, t, a] { editCell(t, a); };
            if (mode_ == Mode::ZoneByZone) cell->secondary = [this, t, a] { showCellResults(t, a); };
            cells_->addWidget(cell, a + 1, t + 1);
        }
        if (A > 1 && T == 1) {
            const CoRunEntry& cell = draft_.entry(1, a);
            const bool exists = !cell.Filname.isEmpty() && QFileInfo::exists(cell.Filname);
            // Area share = …%, file name = … (area = … m²), or no file: the zone-by-zone editor words it in
            // Swedish whatever the language.
            const bool swedish = mode_ == Mode::ZoneByZone;
            const QString share = QString::number(std::round(grid_.shares(a) * 100)) + "%";
            QString text = swedish ? "Areaandel = " + share : Strings(6997) + " = " + share;
            if (exists)
                text += (swedish ? " Filnamn = " : " " + Strings(6995) + " = ") +
                        QFileInfo(cell.Filname).fileName() +
                        (swedish ? QString(" (area=") : " (" + Strings(2496) + "=") +
                        numberText(cell.TotArea) + " m²)";
            else
                text += swedish ? QString(" Ingen fil!") : " " + Strings(6996);
            QLabel* label = plainLabel(text);
            setColours(label, Qt::black, Qt::white);
            cells_->addWidget(label, a + 1, T + 3);
        }
    }
    if (A > 1) {
        auto* bar = new ShareBar(Qt::Vertical);
        bar->setParts(parts);
        cells_->addWidget(bar, 2, T + 2, A, 1);
    }
    for (int row = 0; row <= mostAreaZones + 2; ++row) cells_->setRowStretch(row, row == A + 2 ? 1 : 0);
    cells_->setColumnStretch(T + 4, 1);
}

QWidget* CoRunEditor::statusPanel() {
    auto* panel = new QGroupBox(Strings(23386));  // Status
    auto* layout = new QVBoxLayout(panel);
    // The time zones in the left column and the area zones beside them, then the part calculations. Both
    // scroll: ten area zones or seven time zones would otherwise push the editor's buttons off the smallest
    // screen.
    auto* zones = new QWidget;
    zones_ = new QGridLayout(zones);
    zones_->setContentsMargins({});
    zones_->setVerticalSpacing(0);
    zones_->setHorizontalSpacing(24);
    auto* scroll = new QScrollArea;
    scroll->setWidget(zones);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->viewport()->setAutoFillBackground(false);
    zones->setAutoFillBackground(false);
    scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    scroll->setMinimumHeight(60);
    layout->addWidget(scroll, 1);
    // The heading of the part calculations, with the button that hides the panel at its right
    auto* heading = new QHBoxLayout;
    heading->addWidget(plainLabel("Delberäkningar"));
    heading->addStretch();
    layout->addLayout(heading);
    status_ = new QListWidget;
    status_->setObjectName("status");
    status_->setMinimumHeight(90);
    status_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    layout->addWidget(status_, 1);
    auto* hide = new QPushButton(Strings(23379));  // Hide
    connect(hide, &QPushButton::clicked, this, [this] {
        statusShown_ = false;
        refresh();
    });
    heading->addWidget(hide);
    return panel;
}

void CoRunEditor::fillStatus() {
    const CoRunSummary summary = summarise(draft_);
    while (QLayoutItem* item = zones_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // A column of zones: its heading, then a line for each zone.
    const auto column = [this](int at, const QString& heading, const QStringList& lines) {
        zones_->addWidget(plainLabel(heading), 0, at);
        for (qsizetype i = 0; i < lines.size(); ++i) zones_->addWidget(plainLabel(lines[i]), int(i) + 1, at);
    };
    if (!summary.timeLines.isEmpty()) column(0, summary.timeHeading, summary.timeLines);
    if (!summary.areaLines.isEmpty())
        column(summary.timeLines.isEmpty() ? 0 : 1, summary.areaHeading, summary.areaLines);
    zones_->setColumnStretch(2, 1);
    zones_->setRowStretch(int(std::max(summary.timeLines.size(), summary.areaLines.size())) + 1, 1);

    status_->clear();
    for (qsizetype i = 0; i < summary.cellLines.size(); ++i) {
        auto* item = new QListWidgetItem(summary.cellLines[i], status_);
        if (!summary.cellHasFile[i])
            item->setForeground(QColor(255, 0, 0));  // a cell without a file stands out
    }
    // Each entry is gone through in turn, so the last one stays selected.
    status_->setCurrentRow(status_->count() - 1);
}

Dialog* coRunStatusWindow(const CoRunLayout& layout, QWidget* parent) {
    // Co-run status; it closes by its close box
    auto* window = new Dialog("Samkörnings-Status", parent, Dialog::Buttons::None);
    const CoRunSummary summary = summarise(layout, " Ingen Fil:");
    Form column = window->form();
    if (!summary.timeLines.isEmpty()) {
        column.note(summary.timeHeading);
        for (const QString& line : summary.timeLines) column.note(line);
    }
    if (!summary.areaLines.isEmpty()) {
        column.note(summary.areaHeading);
        for (const QString& line : summary.areaLines) column.note(line);
    }
    // Its headings are plain lines like those under them.
    column.note("Delberäkningar");
    // Seventy cells make a long column.
    auto* cells = new QWidget;
    Form cellColumn(window->bindings(), cells);
    for (const QString& line : summary.cellLines) cellColumn.note(line);
    auto* scroll = new QScrollArea;
    scroll->setWidget(cells);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    column.add(scroll, 1);
    return window;
}
