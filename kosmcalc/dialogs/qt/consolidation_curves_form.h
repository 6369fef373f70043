#pragma once
// Dialog5 "土質定数の入力": the consolidation curves of the clay layers,
// opened by the block palette's button "土質定数編集" with the palette as
// owner. Every edit of the point table is stored at once; OK keeps the
// edits (once the curve loaded makes sense), Cancel, Escape and the close
// box put the three curve tables back.
// The button "砂のe-LogP曲線" opens the sand-curve dialog over this one.
#include <QObject>
#include <array>
#include <filesystem>
#include <optional>

#include "kosmcalc/dialogs/consolidation_curves.h"
#include "kosmcalc/dialogs/qt/curve_chart_form.h"
#include "kosmcalc/dialogs/qt/qel_grid_port.h"
#include "kosmcalc/dialogs/qt/selector_grid_view.h"
#include "kosmcalc/dialogs/qt/table_dialog_form.h"
#include "ports/message_box.h"

class QLabel;

namespace kosmcalc::dialogs::forms {

class Dialog5 : public TableDialogForm, private CurveEditorScreen {
 public:
  // folder: the program folder, where the sand-curve dialog keeps its
  // default curves; messages: that dialog's confirmations and failures.
  Dialog5(model::Project& project, std::filesystem::path folder, ports::MessageBoxPort& messages,
          QWidget* owner);

  void OKButton_Click() override;
  void CancelButton_Click() override;
  void cmd_dg5_Click();
  const ConsolidationCurves& logic() const { return *logic_; }

  std::array<QLabel*, 2> Label1{};
  SelectorGridView* Qflg_YD;
  platform::QelGrid* Qflg_GD;
  CurveChartBox* Picture1;
  QPushButton* cmd_dg5;

 protected:
  void Form_QueryUnload(int unload_mode) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // CurveEditorScreen
  void SetAxisTexts(std::string_view x, std::string_view y) override;
  void RedrawChart() override;
  void SetPointTableEditable(bool editable) override;

  CurveChartInput ChartInput() const;

  model::Project& project_;
  std::filesystem::path folder_;
  ports::MessageBoxPort& messages_;
  QelGridPort points_;
  std::optional<ConsolidationCurves> logic_;
};

// Shows Dialog5 modal over owner and returns when it has closed.
void ShowDialog5(model::Project& project, const std::filesystem::path& folder,
                 ports::MessageBoxPort& messages, QWidget* owner);

}  // namespace kosmcalc::dialogs::forms
