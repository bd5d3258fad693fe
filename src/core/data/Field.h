// For source files only: the body of a `Fields(Record& record)` whose keys are the fields' own names.
#pragma once

#include "engine/resources/Record.h"

#define FIELD(name) record(#name, name)
