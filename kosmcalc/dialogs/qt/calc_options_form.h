#pragma once
// Dialog13 "沈下量・沈下時間の予測": the calculation options, shown modal over
// the main window by the calculation run. "計算" stores the options; "ｷｬﾝｾﾙ",
// Escape and the close box store nothing and set cmd_mode to CMD_CANCELLED.
#include <QDialog>
#include <array>

#include "kosmcalc/dialogs/calc_options.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kosmcalc::dialogs::forms {

class Dialog13 : public QDialog {
 public:
  // conditions: the project's Conditions; modes: the main window's cmd_mode.
  Dialog13(model::CalcConditions& conditions, model::PickModePort& modes, QWidget* owner);

  void Form_Load();
  void OKButton_Click();
  void CancelButton_Click();
  // "ｷｬﾝｾﾙ", Escape and the close box.
  void reject() override;
  // What the controls hold now.
  CalcOptionsView View() const;

  QPushButton* OKButton;
  QPushButton* CancelButton;
  QGroupBox* Frame1;
  QGroupBox* Frame2;
  QGroupBox* Frame3;
  std::array<QCheckBox*, 7> chk_dg12{};  // 0, 1, 2, 5 and 6 exist
  std::array<QRadioButton*, 2> kirido{};
  std::array<QRadioButton*, 2> opt_dg12{};
  std::array<QLineEdit*, 2> txt_dg12{};
  std::array<QComboBox*, 2> cmb_dg12{};
  std::array<QLabel*, 5> lbl_dg12{};  // 3 and 4 exist

 private:
  model::CalcConditions& conditions_;
  model::PickModePort& modes_;
};

// The calculation run's way to show Dialog13 over the main window.
class CalcOptionsDialog : public CalcOptionsDialogPort {
 public:
  CalcOptionsDialog(model::CalcConditions& conditions, model::PickModePort& modes, QWidget* owner)
      : conditions_(conditions), modes_(modes), owner_(owner) {}
  void ShowModal() override;

 private:
  model::CalcConditions& conditions_;
  model::PickModePort& modes_;
  QWidget* owner_;
};

}  // namespace kosmcalc::dialogs::forms
