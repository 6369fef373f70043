#pragma once
// What the main window's panels share: UTF-8 text for Qt, labels and
// buttons placed by the design's twips, and the hook through which a control
// gets its status-bar help.
#include <QRect>
#include <QString>
#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QWidget;

namespace brelpred::window::qt {

QString U(const std::string& text);
QString U(const char* text);

QLabel* MakeLabel(QWidget* parent, const char* text, QRect r, bool boxed = false);
QPushButton* MakeButton(QWidget* parent, const char* text, QRect r);

// Gives a control the help text that panel 1 of the status bar shows while
// the mouse is over it.
using StatusHelp = std::function<void(QWidget* control, const char* text)>;

}  // namespace brelpred::window::qt
