#pragma once

#include "ui/kit/form.h"

class Adress;

/// The options' page on which the folder table is edited, one kind of file at a time.
void addFolderPage(Form page, Adress& folders);
