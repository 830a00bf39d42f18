#pragma once

#include "ui/kit/form.h"

struct Building;
struct Leakage;

/// The two air changes, each with what it comes to per m² of `building`. Both must outlive the form.
void addLeakageFields(Form form, Leakage& leakage, const Building& building);
