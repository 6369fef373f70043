#pragma once
// Dialog "倍率指定": scale and offsets for the points of a DXF import, shown
// modal without an owner. It only answers; the import moves the points.
#include <QDialog>
#include <optional>

#include "kosmcalc/dialogs/dxf_scale.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

namespace kosmcalc::dialogs::forms {

class Dialog : public QDialog {
 public:
  explicit Dialog(const model::DxfExtentLabels& extents, QWidget* owner = nullptr);

  void Form_Load();
  void Command1_Click();
  void OKButton_Click();
  void CancelButton_Click();
  // The scaling OK asked for; nothing after Cancel or the close box.
  const std::optional<model::DxfScaling>& answer() const { return answer_; }

  QLabel* Label25;
  QLabel* Label1;
  QLabel* Label4;
  QLabel* Label2;  // largest X
  QLabel* Label3;  // largest Y
  QLabel* Label5;  // smallest X
  QLabel* Label6;  // smallest Y
  QLabel* Label7;
  QLineEdit* Text1;  // scale
  QLabel* Label12;
  QLabel* Label13;
  QLabel* Label14;
  QLineEdit* Text2;  // X offset
  QLineEdit* Text3;  // Y offset
  QLabel* Label26;
  QLabel* Label24;
  QLabel* Label21;
  QLabel* Label23;  // converted largest X
  QLabel* Label22;  // converted largest Y
  QLabel* Label20;  // converted smallest X
  QLabel* Label19;  // converted smallest Y
  QPushButton* Command1;
  QPushButton* OKButton;
  QPushButton* CancelButton;
  QFrame* Shape1;
  QFrame* Shape2;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ToView();
  void FromView();
  void Refuse(const DxfScaleReading& reading);

  DxfScaleView view_;
  std::optional<model::DxfScaling> answer_;
};

// The DXF import's scale dialog on screen.
class DxfScaleDialog : public model::DxfScaleDialogPort {
 public:
  std::optional<model::DxfScaling> Show(const model::DxfExtentLabels& extents) override;
};

}  // namespace kosmcalc::dialogs::forms
