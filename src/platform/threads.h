#pragma once

/// From now on the calling thread gives way to the program's windows: every background worker calls it
/// first, so that a series of calculations on all cores leaves the user interface responsive.
void runBelowNormalPriority();
