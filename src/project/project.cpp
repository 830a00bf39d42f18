/*
 * Stops the build if Project loses default construction, copying or equality.
 */
#include "project/project.h"

#include <concepts>

static_assert(std::regular<Project>, "a project is a value that can be copied and compared");
