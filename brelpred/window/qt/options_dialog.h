#pragma once
// Dialog1 "グラフオプション": the prediction target, the end of the
// predicted curve and the time axis of the charts, stored on OK.
#include <QDialog>
#include <array>

#include "brelpred/core/project_data.h"

class QLineEdit;
class QRadioButton;
class QPushButton;

namespace brelpred::window::qt {

class Dialog1 : public QDialog {
 public:
  Dialog1(ProjectData& data, QWidget* owner);

  void OKButton_Click();
  void CancelButton_Click();

  std::array<QRadioButton*, 4> O2{};
  std::array<QRadioButton*, 2> O3{};
  std::array<QLineEdit*, 3> T1{};
  QLineEdit* T2 = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  ProjectData& data_;
};

}  // namespace brelpred::window::qt
