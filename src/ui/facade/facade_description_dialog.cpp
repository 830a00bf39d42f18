#include "ui/facade/facade_description_dialog.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"

#include "ui/facade/facade_controls.h"
#include "ui/facade/facade_drawings.h"
#include "ui/facade/facade_element_dialog.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/list_view.h"

namespace {

/// The facade drawing, on which a click chooses the element under it.
class FacadeView : public CanvasView {
public:
    explicit FacadeView(FacadeDescriptionDialog& dialog) : CanvasView({}, {330, 170}), dialog_(dialog) {
        setDrawing([this](const Canvas& canvas) {
            W_Facade shown = dialog_.draft();
            scale_ = drawFacade(canvas, shown, dialog_.selected());
        });
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        const QPointF at = event->position();
        dialog_.selectAt({scale_.left + at.x() / width() * (scale_.right - scale_.left),
                          scale_.top + at.y() / height() * (scale_.bottom - scale_.top)});
    }

private:
    FacadeDescriptionDialog& dialog_;
    Scale scale_;
};

/// The four move buttons, with the circle that they stand round drawn behind them.
class MovesRose : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double diameter = std::min({57.0, width() - 1.0, height() - 1.0});  // 855 twips
        painter.drawEllipse(QRectF(rect()).center(), diameter / 2, diameter / 2);
    }
};

}  // namespace

QString ShortTypeName(int code) {
    return code >= 0 && code < 7 ? Strings(31528 + code) : QString();  // CAV, VAV, Water-borne cooling, …
}

QString facadeElementEntry(const W_Element& element) {
    QString entry = element.Name + " " + ShortTypeName(element.ElemetType);
    if (element.Enabled == 0) entry += " " + Strings(31535);  // (not in use!)
    return entry;
}

void moveFacadeElement(W_Facade& facade, int selected, bool left) {
    W_ElementValues& s = facade.Element(selected).values;
    for (int k = 0; k < facade.ElementNrOf; ++k) {
        if (k == selected) continue;
        W_ElementValues& n = facade.Element(k).values;
        if (left && std::abs(s.Left - n.Left - n.Width) < 0.1F) {
            s.Left = n.Left;
            n.Left = s.Left + s.Width;
            return;
        }
        if (!left && std::abs(s.Width + s.Left - n.Left) < 0.1F) {
            n.Left = s.Left;
            s.Left = n.Left + n.Width;
            return;
        }
    }
}

// Facade description
FacadeDescriptionDialog::FacadeDescriptionDialog(W_Facade facade, QWidget* parent,
                                                 StdMaterial_Class materials)
    : DraftDialog(Strings(32462), std::move(facade), parent), materials_(std::move(materials)) {
    setObjectName("Wall");
    setCaptions(Strings(23226), Strings(23227));  // "Ok", "Avbryt" in every language
    draft().Calc_MaxMin();
    bindings().afterEdit([this] { draft().Calc_MaxMin(); });  // the drawing packs the elements from the left
    form().figure({}, [this] { return QString::number(selected_); }).named("ActIndex");
    form().heading(Strings(23229)).named("ValAvPeriod_Text");  // Facade
    QList<Form> top = form().columns({1, 1});
    top[0]
        .add(listBox(boundList(
            bindings(), {{}},
            [this] {
                QList<QStringList> rows;
                for (int k = 0; k < draft().ElementNrOf; ++k)
                    rows.append({facadeElementEntry(draft().Element(k))});
                return rows;
            },
            Bound<int>([this] { return selected_; },
                       [this](int row) {
                           if (row >= 0) selected_ = row;
                       }))))
        .named("FasadSelection_List");
    top[0]
        .button(Strings(32463),  // Add a facade part
                [this] { addElement(); })
        // A facade has places for 256 parts: with all in use, a press would make one beyond them.
        .enabledIf([this] { return draft().ElementNrOf < FacadeSlots<W_Element>::size; })
        .named("Add_Command");
    auto* view = new FacadeView(*this);
    bindings().watch(view, [view] { view->update(); });
    top[1].add(view, 1).named("SegmentPlace");
    // The four moves round a circle; up and down have no move to make yet.
    auto* moves = new MovesRose;
    moves->setObjectName("Shape1");
    QPushButton* up = bindings().button("^", [] {});
    up->setObjectName("UpMove");
    QPushButton* down = bindings().button("v", [] {});
    down->setObjectName("DownMove");
    auto* rose = new QGridLayout(moves);
    rose->addWidget(up, 0, 1);
    rose->addWidget(bindings().button("<", [this] { moveFacadeElement(draft(), selected_, true); }), 1, 0);
    rose->addWidget(bindings().button(">", [this] { moveFacadeElement(draft(), selected_, false); }), 1, 2);
    rose->addWidget(down, 2, 1);
    top[1].add(moves);
    // Removing a facade part has no action yet, so its button is not shown.
    top[1].button("Ta bort fasaddel", [] {}).visibleIf([] { return false; }).named("Del_Command");

    Form element = form().group(Strings(25041));  // FasadDel
    element.widget()->setObjectName("FasadType_Frame");
    // The name is taken when Enter is pressed; until then the box is yellow and says so.
    auto* name = new EnterEndsTyping([this] {
        if (naming_) chosen().Name = typedName_;
        naming_ = false;
        refresh();
    });
    connect(name, &QLineEdit::textEdited, this, [this](const QString& text) {
        typedName_ = text;
        naming_ = true;
        refresh();
    });
    bindings().watch(name, [this, name] {
        if (!naming_ && name->text() != chosen().Name) name->setText(chosen().Name);
        name->setStyleSheet(nameBoxStyle(naming_));
    });
    element.add(name).named("FasadType_Text");
    element.note(Strings(31513)).visibleIf([this] { return naming_; });  // Press Enter to take the text
    element
        .check(Strings(32464),  // Use this facade part
               [this]() -> std::int16_t& { return chosen().Enabled; })
        .named("FasadType_Check");
    auto value = [this](float W_ElementValues::*field) {
        return Bound<double>([this, field]() -> float& { return chosen().values.*field; });
    };
    QList<Form> columns = element.columns({1, 1}, 0);
    columns[0]
        .number(Strings(23230),  // Width
                value(&W_ElementValues::Width), {.unit = "m"})
        .named("Text1_0");
    columns[0]
        .number(Strings(23231),  // Height
                value(&W_ElementValues::Height), {.unit = "m"})
        .named("Text1_1");
    // The area stands in a box of its own, but what is typed there is kept by nothing: the facade is drawn
    // again as it was.
    columns[0]
        .number(Strings(2490),  // Area
                Bound<double>([this] { return static_cast<double>(chosen().values.Area); }, [](double) {}),
                {.unit = "m²"})
        .named("Text1_2");
    columns[1]
        .number(Strings(32465),  // Lowest point
                value(&W_ElementValues::Bottom), {.unit = "m"})
        .named("Text1_3");
    columns[1]
        .number(Strings(32466),  // Distance from the left
                value(&W_ElementValues::Left), {.unit = "m"})
        .named("Text1_4");
    // The direction of the normal and the elevation take what is typed, and nothing keeps it.
    columns[1].text(Strings(23073), direction_).append(bindings().label("°")).named("Text1_5");
    columns[1].text(Strings(32740), elevation_).append(bindings().label("°")).named("Text1_6");
    element
        .button(Strings(32517),  // Properties
                [this] {  // beside this dialog, which stays in use: its OK stores the element it opened on
                    const int index = selected_;
                    editBesideOpener<FacadeElementDialog>(
                        this,
                        [this, index] {
                            W_Facade thumbnail = draft();
                            return new FacadeElementDialog(
                                chosen(), elementTitle(draft(), index),
                                [thumbnail, index](const Canvas& canvas) {
                                    W_Facade shown = thumbnail;
                                    drawFacade(canvas, shown, index);
                                },
                                this, materials_);
                        },
                        [this, index](const FacadeElementDialog& dialog) {
                            draft().Element(index) = dialog.draft();
                        });
                })
        .named("FasadType_Command");
}

void FacadeDescriptionDialog::selectAt(QPointF point) {
    const int found = elementAt(draft(), point);
    if (found < 0) return;
    selected_ = found;
    refresh();
}

void FacadeDescriptionDialog::addElement() {
    ++draft().ElementNrOf;
    selected_ = draft().ElementNrOf - 1;
    draft().Element(selected_);
}
