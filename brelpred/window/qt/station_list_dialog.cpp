#include "brelpred/window/qt/station_list_dialog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "brelpred/window/qt/twips.h"
#include "brelpred/window/station_list.h"
#include "platform/qel_grid.h"
#include "platform/qt_message_box.h"
#include "platform/typed_text.h"

namespace brelpred::window::qt {

F1::F1(ProjectData& data, QWidget* owner) : QDialog(owner), data_(data) {
  setObjectName("F1");
  setWindowTitle(QString::fromUtf8("観測所一覧・登録"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(TwipsRect(0, 0, 6315, 6480).size());

  auto* label1 = new QLabel(QString::fromUtf8("業務名称"), this);
  label1->setGeometry(TwipsRect(300, 180, 915, 255));
  Text1 = new QLineEdit(QString::fromUtf8("無題"), this);
  Text1->setGeometry(TwipsRect(1260, 180, 3135, 270));
  auto* label2 = new QLabel(QString::fromUtf8("沈下予測"), this);
  label2->setGeometry(TwipsRect(300, 780, 915, 255));
  QELFLG = new platform::QelGrid(this);
  QELFLG->setGeometry(TwipsRect(1260, 720, 3150, 4875));
  Command1 = new QPushButton("OK", this);
  Command1->setGeometry(TwipsRect(4740, 720, 1215, 375));
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(QELFLG, &platform::QelGrid::AfterEdit, this, [this] { QELFLG_AfterEdit(); });
  // Connected after the grid's own insertion, which has then taken place.
  connect(QELFLG->insertRowsAction(), &QAction::triggered, this, [this] { RowsInserted(); });
  Form_Load();
}

void F1::InitStationGrid() {
  QELFLG->SetRedraw(false);
  QELFLG->Clear();
  QELFLG->SetCols(2);
  QELFLG->SetRows(kMaxStations + 1);
  QELFLG->SetFixedCols(1);
  QELFLG->SetFixedRows(1);
  QELFLG->SetWidth(3150);
  QELFLG->SetRowHeight(0, 500);
  QELFLG->SetColWidth(0, 500);
  QELFLG->SetColWidth(1, 2500);
  QELFLG->SetTextMatrix(0, 0, "No");
  QELFLG->SetTextMatrix(0, 1, "観測所名称");
  QELFLG->SetStyle(4);
  QELFLG->SetColFormat(1, "");
  QELFLG->EndSetup(true, 0);
  QELFLG->SetLockRows(false);
  // A row is a station with its readings: a name emptied to be typed anew
  // leaves the station where it is.
  QELFLG->SetRedraw(true);
}

void F1::Form_Load() {
  Text1->setText(QString::fromStdString(data_.JobName));
  InitStationGrid();
  const int count = std::clamp<int>(data_.StationCount, 0, kMaxStations);
  for (int i = 1; i < count; ++i) {
    QELFLG->SetTextMatrix(i, 0, std::to_string(i));
    QELFLG->SetTextMatrix(i, 1, data_.Station[i].Name);
  }
  if (count > 0) {
    QELFLG->SetRowText(QELFLG->FixedRows() + count - 1,
                       std::to_string(count) + "\t" + data_.Station[count].Name);
  }
}

void F1::QELFLG_AfterEdit() {
  window::ApplyStationRowsChanged(data_, QELFLG->Row(), QELFLG->LastDataRow());
}

void F1::RowsInserted() {
  // The list's after-edit handler, which counts the stations anew, comes
  // later from the event loop: StationCount is still the count before.
  if (!window::StationListFull(data_.StationCount, QELFLG->LastDataRow())) return;
  ports::Message m;
  m.text = window::kStationListFullText;
  m.icon = ports::MessageIcon::Warning;
  platform::QtMessageBox(this).Show(m);
}

void F1::Command1_Click() {
  // Rows inserted or deleted just before the click move the stations first,
  // so that the names below land on the stations they stand beside. A name
  // or job title refused keeps the list open.
  if (!platform::CommitTyping(*this)) return;
  std::vector<std::string> names;
  for (int i = 1; i <= QELFLG->LastDataRow(); ++i) names.push_back(QELFLG->TextMatrix(i, 1));
  window::ApplyStationListOk(data_, Text1->text().toStdString(), QELFLG->LastDataRow(), names);
  first_name = QELFLG->TextMatrix(1, 1);
  stored = true;
  accept();
}

}  // namespace brelpred::window::qt
