#pragma once
// F1 "観測所一覧・登録": the job title and the station list. Rows inserted
// or deleted move whole station records at once; names and the job title
// are stored on OK only.
#include <QDialog>
#include <string>

#include "brelpred/core/project_data.h"

class QLineEdit;
class QPushButton;

namespace platform {
class QelGrid;
}

namespace brelpred::window::qt {

class F1 : public QDialog {
 public:
  F1(ProjectData& data, QWidget* owner = nullptr);

  void QELFLG_AfterEdit();
  void Command1_Click();

  // After OK: true, and the text of cell (1, 1) for the main window's Label1.
  bool stored = false;
  std::string first_name;

  QLineEdit* Text1 = nullptr;
  platform::QelGrid* QELFLG = nullptr;
  QPushButton* Command1 = nullptr;

 private:
  void InitStationGrid();
  // After the user asked to insert rows: says why when none fitted.
  void RowsInserted();
  void Form_Load();
  ProjectData& data_;
};

}  // namespace brelpred::window::qt
