// The screen API of the workbench module for the main program: start-up and
// main menu loop, messages, drawing, the stopwatch with its message, city
// picking and the solve check.
#pragma once

#include "workbench/bildschirm/anzeige.h"
#include "workbench/bildschirm/entfernungen.h"
#include "workbench/kern/model.h"
#include "workbench/bildschirm/staedte.h"
#include "workbench/bildschirm/start.h"
#include "workbench/kern/stoppuhr.h"
#include "workbench/bildschirm/verfahrenwahl.h"
#include "workbench/bildschirm/wege.h"
