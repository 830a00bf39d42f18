#pragma once

#include <functional>

#include "printing/canvas/canvas.h"
#include "project/envelope/facade/facade_tree.h"
#include "project/library/standard_materials.h"
#include "ui/kit/dialog.h"

/// One facade element: the areas, U-values and leakage of its wall, doors and windows, with a sketch of the
/// openings on the wall and a warning where they do not fit. OK gives the edited element.
class FacadeElementDialog : public DraftDialog<W_Element> {
public:
    /// `title` names the element, or its facade where the element is the facade's only one; `facade` draws
    /// the facade with the element marked. The wall's layers may take their materials from `materials`.
    FacadeElementDialog(W_Element element, const QString& title, Drawing facade, QWidget* parent,
                        StdMaterial_Class materials = {});
};

/// What the facade parts window edits: all the facades, with the facade and element chosen.
struct FacadePartsDraft {
    W_Facades facades;
    int facade = 0;
    int element = 0;
};

/// The elements of every facade: a facade, then one of its elements, and that element's figures.
class FacadePartsDialog : public DraftDialog<FacadePartsDraft> {
public:
    FacadePartsDialog(const W_Facades& facades, QWidget* parent, StdMaterial_Class materials = {});
};

/// The figures of an element with its sketch and warning, and the button to its construction, whose layers
/// may take their materials from `materials`.
void addElementFields(Dialog& dialog, Form form, const std::function<W_Element&()>& element,
                      const std::function<QString()>& title, const StdMaterial_Class& materials);

/// The title of an element's window: its facade's name where it is the facade's only element.
QString elementTitle(const W_Facade& facade, int index);
