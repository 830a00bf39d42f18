#pragma once

#include "ui/kit/form.h"

class Messages;
struct Building;
struct Leakage;

/// The two air changes, each with what it comes to per m² of `building`. Both must outlive the form.
void addLeakageFields(Form form, Leakage& leakage, const Building& building);

/// Where the leakage would fall in cold weather, asks whether that is meant, and levels it if not.
void confirmLeakage(Messages& messages, Leakage& leakage);
