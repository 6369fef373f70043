#pragma once
// The observation table QELFLG: where it sits, its empty layout and the
// readings of one station.
#include <functional>

#include "brelpred/core/project_data.h"
#include "platform/qel_grid.h"

class QObject;
class QWidget;

namespace brelpred::window::qt {

// Puts the grid on the client area. owner filters the cells' focus events
// and holds the connection through which after_edit runs when the user has
// edited a cell.
void PlaceObservationGrid(platform::QelGrid& grid, QWidget* client, QObject* owner,
                          std::function<void()> after_edit);

// InitObservationGrid: the headers and column layout over empty rows, row 1
// in view and current.
void InitObservationGrid(platform::QelGrid& grid);

// The first part of showing a station: the grid cleared to its headers and
// number formats, redrawing held off until ShowStationRows.
void ClearStationGrid(platform::QelGrid& grid);
// The station's readings in the rows below the headers, row 1 in view and
// current; redraws the grid.
void ShowStationRows(platform::QelGrid& grid, const StationRec& station);

}  // namespace brelpred::window::qt
