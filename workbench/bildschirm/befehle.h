// The file and series commands of the main menu, defined with the instance
// files (dateien.cpp, serie.cpp). The main menu loop only dispatches to them.
#pragma once

namespace tsp {

// "Speichern": asks for a file name and saves the instance.
void DATEI_SPEICHERN();
// "Laden": asks for a file name and loads an instance.
void DATEI_LADEN();
// "Serie": asks for the load and save name patterns of a series.
void SERIE_STARTEN();
// A series is running (its load pattern is set).
bool SERIE_AKTIV();
// One step of the running series: saves the previous result, loads the next
// instance and answers like the compute entry (true: the method may run).
bool SERIENTEIL();

}  // namespace tsp
