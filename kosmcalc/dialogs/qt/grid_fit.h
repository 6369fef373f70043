#pragma once
// Dialogs laid out in twips: a grid whose columns grew to hold their texts
// gets the room it needs instead of a sideways scroll bar.
class QWidget;

namespace platform {
class QelGrid;
}

namespace kosmcalc::dialogs::forms {

// Widens grid to show all its columns; the controls right of it move along
// and the dialog grows by as much.
void WidenToFit(QWidget& dialog, platform::QelGrid& grid);

}  // namespace kosmcalc::dialogs::forms
