/*
 * Builds the objects that connect the main window to its dialogs and installs them. The window's
 * calc-options and DXF-scale slots point into a Connections object. The mode-form opener is a
 * lambda that, by button index, opens either a modal dialog or a modeless palette. Palettes share
 * a PaletteContext whose open_table callback opens the table dialogs modally, with the palette as
 * owner. The lambdas capture the form, project and picks by reference and the Connections by raw
 * pointer, so all of these must outlive any use of the opener.
 */
#include "kosmcalc/mode_form_opener.h"

#include "kosmcalc/dialogs/mode_buttons.h"
#include "kosmcalc/dialogs/qt/block_tables_form.h"
#include "kosmcalc/dialogs/qt/calc_options_form.h"
#include "kosmcalc/dialogs/qt/consolidation_curves_form.h"
#include "kosmcalc/dialogs/qt/drain_table_form.h"
#include "kosmcalc/dialogs/qt/dxf_scale_form.h"
#include "kosmcalc/dialogs/qt/edit_palette_form.h"
#include "kosmcalc/dialogs/qt/job_positions_form.h"
#include "kosmcalc/dialogs/qt/pile_table_form.h"
#include "kosmcalc/dialogs/qt/point_table_form.h"
#include "kosmcalc/dialogs/qt/soil_layer_table_form.h"
#include "kosmcalc/dialogs/qt/stage_table_form.h"
#include "kosmcalc/dialogs/qt/surface_loads_form.h"
#include "platform/qt_message_box.h"

namespace kosmcalc {

namespace {

// The palettes select the window's hidden mode button when they close.
class FormModeButtons : public dialogs::ModeButtonsPort {
 public:
  explicit FormModeButtons(mainwin::qt::Form1& form) : form_(form) {}
  void SelectModeButton(int index) override { form_.SelectModeButton(index); }

 private:
  mainwin::qt::Form1& form_;
};

// What the point table repaints: points typed outside the part of the
// section the picture shows first refit the view, so they come into sight.
class PointTableDrawing : public model::RepaintPort {
 public:
  explicit PointTableDrawing(mainwin::qt::Form1& form) : form_(form) {}
  // Fitting first makes the repaint that follows use the refitted view.
  void Refresh() override {
    form_.frame().FitWhenPointsOutsideView();
    form_.Refresh();
  }

 private:
  mainwin::qt::Form1& form_;
};

// Dialog13 as the calculation run asks for it.
class CalcOptionsBridge : public mainwin::CalcOptionsDialogPort {
 public:
  CalcOptionsBridge(model::CalcConditions& conditions, model::PickModePort& modes, QWidget* owner)
      : dialog_(conditions, modes, owner) {}
  void ShowModal() override { dialog_.ShowModal(); }

 private:
  dialogs::forms::CalcOptionsDialog dialog_;
};

// Owns the bridge objects whose addresses the form's dialog slots and the opener lambdas keep;
// those addresses are valid only while this object lives.
class Connections : public DialogConnections {
 public:
  Connections(mainwin::qt::Form1& form, model::Project& project)
      : mode_buttons(form),
        point_table_drawing(form),
        calc_options(project.Conditions, form.modes(), &form) {}
  FormModeButtons mode_buttons;
  PointTableDrawing point_table_drawing;
  CalcOptionsBridge calc_options;
  dialogs::forms::DxfScaleDialog dxf_scale;
};

}  // namespace

std::unique_ptr<DialogConnections> ConnectDialogs(mainwin::qt::Form1& form,
                                                  model::Project& project,
                                                  model::PickState& picks) {
  auto connections = std::make_unique<Connections>(form, project);
  form.calc_options.dialog = &connections->calc_options;
  form.dxf_scale.dialog = &connections->dxf_scale;
  // The table dialogs the palettes open, modal with the palette as owner.
  Connections* links = connections.get();
  // open_table is copied into the opener's lambda, so both depend on the same Connections and the
  // same references.
  auto open_table = [&form, &project, &picks, links](dialogs::TableDialog which, QWidget* owner) {
    using dialogs::TableDialog;
    switch (which) {
      case TableDialog::Dialog0:
        dialogs::forms::Dialog0(project, links->point_table_drawing, owner).exec();
        break;
      case TableDialog::Dialog1: {
        // Each case that needs messages builds a QtMessageBox on owner that lives only for that
        // dialog's call.
        platform::QtMessageBox messages(owner);
        dialogs::forms::Dialog1(project, messages, owner).exec();
        break;
      }
      case TableDialog::Dialog4: dialogs::forms::ShowDialog4(project, owner); break;
      case TableDialog::Dialog5: {
        platform::QtMessageBox messages(owner);
        // The sand-curve dialog it opens keeps its defaults in the program folder.
        dialogs::forms::ShowDialog5(project, form.files().AppDir, messages, owner);
        break;
      }
      case TableDialog::Dialog10: {
        platform::QtMessageBox messages(owner);
        dialogs::forms::Dialog10(project, form.modes(), picks, messages, owner).exec();
        break;
      }
      case TableDialog::Dialog11: {
        platform::QtMessageBox messages(owner);
        dialogs::forms::ShowDialog11(project, messages, owner);
        break;
      }
      // Other TableDialog values open nothing.
      default: break;
    }
  };
  form.mode_forms().SetOpener([&form, &project, &picks, links, open_table](int index,
                                                                            QWidget* owner) {
    // The context is rebuilt from the same references each time a form is opened.
    const dialogs::forms::PaletteContext context{
        project, picks, form.modes(), form, form, links->mode_buttons, open_table};
    // Only the modeless palettes (indexes 1, 2, 3 and 5) set this. The other indexes run a modal
    // dialog with exec() and return when it closes.
    dialogs::forms::EditPaletteForm* palette = nullptr;
    switch (index) {
      case 0: dialogs::forms::Dialog7(project, form, links->mode_buttons, owner).exec(); break;
      case 1: palette = new dialogs::forms::Dialog14(context, owner); break;
      case 2: palette = new dialogs::forms::Dialog2(context, owner); break;
      case 3: palette = new dialogs::forms::Dialog3(context, owner); break;
      case 4: {
        platform::QtMessageBox messages(owner);
        dialogs::forms::Dialog12(project, links->mode_buttons, messages, owner).exec();
        break;
      }
      case 5: palette = new dialogs::forms::Dialog9(context, owner); break;
      case 6: dialogs::forms::Dialog6(project, links->mode_buttons, owner).exec(); break;
      case 8: dialogs::forms::Dialog15(project, links->mode_buttons, owner).exec(); break;
      default: break;  // 7 opens nothing
    }
    // The palette is created with new on owner and shown without waiting; the opener keeps no
    // pointer to it after this call.
    if (palette != nullptr) palette->show();
  });
  return connections;
}

}  // namespace kosmcalc
