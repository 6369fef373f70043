#include "tools/report_viewer/qt/print_dialog_limits.h"

#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QPrintDialog>
#include <QTabWidget>
#include <QWidget>

namespace report_viewer::qt {
namespace {

// Qt's print dialog names its widgets; these are the options the viewer
// never applies: reverse order, a list of pages, odd or even pages, and
// pages per sheet (of the printer properties).
constexpr const char* kNeverApplied[] = {
    "reverse",      "pagesRadioButton", "pagesLineEdit",
    "pageSetLabel", "pageSetCombo",     "pagesPerSheetButtonGroup",
};
// The choice of pages, of which print-all has none.
constexpr const char* kPageChoice = "gbPrintRange";
// A margin of the printer properties' page set-up: the sheet has its own.
constexpr const char* kMargin = "topMargin";
// The page set-up of the printer properties, the only part of them applied.
constexpr const char* kPageSetup = "pageSetup";

void Hide(QWidget* widget) {
  if (widget) widget->hide();
}

// Hides in window (the print dialog, or its printer properties) what the
// viewer does not apply.
void Limit(QWidget& window, bool every_report) {
  for (const char* name : kNeverApplied) Hide(window.findChild<QWidget*>(name));
  if (every_report) Hide(window.findChild<QWidget*>(kPageChoice));
  if (QWidget* margin = window.findChild<QWidget*>(kMargin)) Hide(margin->parentWidget());
  // The printer properties: their page set-up only, not the print system's
  // job options nor the printer's own.
  if (window.findChild<QWidget*>(kPageSetup)) {
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
      for (int t = 0; t < tabs->count(); ++t) {
        tabs->setTabVisible(t, tabs->widget(t)->findChild<QWidget*>(kPageSetup) != nullptr);
      }
    }
  }
}

// Limits the print dialog when it shows and when another printer is chosen
// (Qt sets the options up anew then), and its printer properties, a dialog
// made when they are first opened, when they show.
class Limiter : public QObject {
 public:
  Limiter(QPrintDialog& dialog, bool every_report)
      : QObject(&dialog), dialog_(dialog), every_report_(every_report) {
    dialog.installEventFilter(this);
    // After Qt's own handling of the choice, which was connected first.
    if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"))) {
      connect(printers, &QComboBox::currentIndexChanged, this,
              [this] { Limit(dialog_, every_report_); });
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_ && event->type() == QEvent::ChildAdded) {
      // A dialog in the making: its widgets are there once it shows.
      QObject* child = static_cast<QChildEvent*>(event)->child();
      if (child->isWidgetType()) child->installEventFilter(this);
    }
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      Limit(*static_cast<QWidget*>(watched), every_report_);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPrintDialog& dialog_;
  bool every_report_;
};

}  // namespace

void LimitPrintDialog(QPrintDialog& dialog, bool every_report) {
  new Limiter(dialog, every_report);
}

}  // namespace report_viewer::qt
