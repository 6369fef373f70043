/*
 * Builds the modal dialog for point, line and strip loads: three labelled grids stacked top to
 * bottom, each wrapped in its own port, with OK and Cancel to their right. The constructor first
 * configures all three grids, then creates the SurfaceLoads logic over the three ports, and then
 * places every widget by hand in pixels converted from twips. OK closes only when the logic
 * accepts. Unloading is passed on to the logic.
 */
#include "kosmcalc/dialogs/qt/surface_loads_form.h"

#include <QLabel>
#include <QPushButton>

#include <array>
#include <tuple>

#include "kosmcalc/dialogs/qt/twips.h"

namespace kosmcalc::dialogs::forms {

namespace {

constexpr int kLeft = 180;  // twips
constexpr int kTop = 120;
constexpr int kLabelHeight = 240;
constexpr int kGap = 240;

QLabel* TableLabel(const char* name, const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

Dialog12::Dialog12(model::Project& project, ModeButtonsPort& mode_buttons,
                   ports::MessageBoxPort& messages, QWidget* owner)
    : TableDialogForm("Dialog12", QString::fromUtf8(kSurfaceLoadsCaption), owner),
      Qflg_SK(new platform::QelGrid(this)),
      Qflg_LK(new platform::QelGrid(this)),
      Qflg_OK(new platform::QelGrid(this)),
      messages_(messages),
      point_loads_(*Qflg_SK),
      line_loads_(*Qflg_LK),
      strip_loads_(*Qflg_OK) {
  Label1 = TableLabel("Label1", kPointLoadLabel, this);
  Label2 = TableLabel("Label2", kStripLoadLabel, this);
  Label3 = TableLabel("Label3", kLineLoadLabel, this);
  Qflg_SK->setObjectName("Qflg_SK");
  Qflg_LK->setObjectName("Qflg_LK");
  Qflg_OK->setObjectName("Qflg_OK");

  // Form_Load: the grids' own set-up items beside the frame's.
  const std::array<std::tuple<QLabel*, platform::QelGrid*, int>, 3> tables{{
      {Label1, Qflg_SK, kPointLoadTableWidth},
      {Label3, Qflg_LK, kPointLoadTableWidth},
      {Label2, Qflg_OK, kStripLoadTableWidth},
  }};
  // The array's order is the stacking order used below: point, line, then strip loads. Label3
  // therefore sits above the line grid, and the line grid takes the point table's width.
  for (const auto& [label, grid, width] : tables) {
    grid->SetWidth(width);
    grid->SetStyle(4);
    grid->SetTableName(kLoadTableName);
    grid->EndSetup(true, 0);
  }
  logic_.emplace(project, point_loads_, line_loads_, strip_loads_, mode_buttons);

  // Point, line and strip loads one below the other, each as high as its
  // five rows need; OK and Cancel right of the two narrower tables.
  int y = Px(kTop);
  // FullHeight is already in pixels, so only the twips constants pass through Px. For example, y
  // starts at Px(120) = 8, and each label takes Px(240) = 16 pixels, followed by its grid and a
  // 16-pixel gap.
  for (const auto& [label, grid, width] : tables) {
    label->setGeometry(Px(kLeft), y, Px(3000), Px(kLabelHeight));
    y += Px(kLabelHeight);
    const int height = grid->FullHeight();
    grid->setGeometry(Px(kLeft), y, Px(width), height);
    y += height + Px(kGap);
  }
  OKButton->setGeometry(TwipsRect(6600, kTop + kLabelHeight, 1215, 375));
  CancelButton->setGeometry(TwipsRect(6600, kTop + kLabelHeight + 480, 1215, 375));
  // The width is the strip table plus a kLeft margin on each side. The height is the final y,
  // which includes the gap after the last grid.
  setFixedSize(Px(kLeft + kStripLoadTableWidth + kLeft), y);
}

void Dialog12::OKButton_Click() {
  if (logic_->OKButton_Click(messages_)) CloseFromCode();
}

void Dialog12::Form_Unload() {
  logic_->Form_Unload();
}

}  // namespace kosmcalc::dialogs::forms
