// The screen API of the workbench module for the main program: start-up and
// main menu loop, messages, drawing, the stopwatch with its message, city
// picking and the solve check.
#pragma once

#include "workbench/anzeige.h"
#include "workbench/entfernungen.h"
#include "workbench/model.h"
#include "workbench/staedte.h"
#include "workbench/start.h"
#include "workbench/stoppuhr.h"
#include "workbench/verfahrenwahl.h"
#include "workbench/wege.h"
